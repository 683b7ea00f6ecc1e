/*
 * Checks a cache that keeps drawn pictures as files in a folder, found again by art number, width
 * and height. Pictures are stored and read back, also through a second cache object on the same
 * folder. Files are then damaged on disk to see them refused and deleted, and the folder's total
 * size is held against a budget.
 */
#include "platform/sdl/RasterCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using platform::sdl::RasterCache;
using platform::sdl::SurfacePtr;

namespace {

constexpr uint64_t kArt = 0x1234abcd;

// A folder of its own for each test, gone afterwards.
class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folder.
    folder = fs::temp_directory_path() /
             ("taixiu-rasters-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers but does not create the folder, so the cache has to cope with one that
    // isn't there yet.
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A picture whose every pixel differs from its neighbours.
  static SurfacePtr Picture(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // Neighbours differ by 7919 across and 104729 down. The largest sum here, 7096824 for 64x64,
    // stays below 2^24, so the colour never spills into the alpha byte.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
            0xff000000u | static_cast<Uint32>(x * 7919 + y * 104729);
    return s;
  }
  static bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    // Compares row by row, leaving out any padding, as the two surfaces may differ in pitch.
    for (int y = 0; y < a.h; ++y)
      if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                      static_cast<const Uint8*>(b.pixels) + y * b.pitch, a.w * 4) != 0)
        return false;
    return true;
  }

  fs::path folder;
};

TEST_F(RasterCacheTest, APictureComesBackAsItWasStored) {
  RasterCache cache(folder);
  EXPECT_EQ(cache.Load(kArt, 37, 21), nullptr);
  const SurfacePtr picture = Picture(37, 21);
  cache.Store(kArt, *picture);
  EXPECT_TRUE(cache.Has(kArt, 37, 21));
  // Another run reads it; another size or other art is not there.
  RasterCache later(folder);
  const SurfacePtr back = later.Load(kArt, 37, 21);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SamePixels(*picture, *back));
  EXPECT_EQ(later.Load(kArt, 38, 21), nullptr);
  EXPECT_EQ(later.Load(kArt + 1, 37, 21), nullptr);
}

TEST_F(RasterCacheTest, ADamagedFileIsNeverUsedAndIsRemoved) {
  struct Damage {
    const char* name;
    long offset;  // where a byte is changed; negative: the file is cut to that many bytes less
  };
  // A 37x21 file is a 32-byte header and 37 * 21 * 4 = 3108 bytes of pixels, so "emptied" cuts all
  // 3140 bytes. Offsets below 32 hit the header; 32 + 400 hits the pixel with index 100.
  const Damage cases[] = {
      {"cut short", -100},          {"emptied", -(32 + 37 * 21 * 4)}, {"a pixel changed", 32 + 400},
      {"its magic changed", 0},     {"its width changed", 8},         {"its art changed", 16},
      {"its checksum changed", 24},
  };
  for (const Damage& d : cases) {
    RasterCache cache(folder);
    // The case before ended with its file removed, so this writes an undamaged one.
    cache.Store(kArt, *Picture(37, 21));
    const fs::path file = cache.FileFor(kArt, 37, 21);
    ASSERT_TRUE(fs::exists(file)) << d.name;
    if (d.offset < 0) {
      fs::resize_file(file, fs::file_size(file) - static_cast<uintmax_t>(-d.offset));
    } else {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekg(d.offset);
      // XOR with a nonzero value changes the byte whatever it held.
      const char byte = static_cast<char>(f.get() ^ 0x5a);
      // Reading moved the position on by one, so go back to the same byte. A file stream also
      // needs a seek between reading and writing.
      f.seekp(d.offset);
      f.put(byte);
    }
    EXPECT_EQ(cache.Load(kArt, 37, 21), nullptr) << d.name;
    EXPECT_FALSE(fs::exists(file)) << d.name;
  }
}

TEST_F(RasterCacheTest, TheFolderStaysWithinItsBudget) {
  const size_t onePicture = 32 + 64 * 64 * 4;
  RasterCache cache(folder, 10 * onePicture);
  // Forty pictures of 16416 bytes would take 656640, four times the budget of 164160, so older
  // ones have to go.
  for (uint64_t art = 0; art < 40; ++art) cache.Store(art, *Picture(64, 64));
  size_t bytes = 0;
  for (const auto& e : fs::directory_iterator(folder)) bytes += e.file_size();
  EXPECT_LE(bytes, 10 * onePicture);
  // The newest is kept.
  EXPECT_NE(cache.Load(39, 64, 64), nullptr);
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsKept) {
  RasterCache cache({});
  cache.Store(kArt, *Picture(8, 8));
  EXPECT_FALSE(cache.enabled());
  EXPECT_EQ(cache.Load(kArt, 8, 8), nullptr);
}

}  // namespace
