#include "platform/sdl/SpriteCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Resources.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SoftwareTarget.h"

namespace fs = std::filesystem;
using namespace platform;
using sdl::SpriteCache;

namespace {

// The image cache on its own, drawing into memory, with a raster folder of its own.
class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.ok());
    folder = fs::temp_directory_path() /
             ("taixiu-sprites-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  const Sprite& Gui(const char* name) {
    const Sprite* s = resources.LoadSheet("GUI")->Find(name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  // One frame of an upright image drawn at w x h, as the renderer asks for it: its settled copy
  // when there is one, else a texture for the general way.
  static SpriteCache::Texture Draw(SpriteCache& cache, const Sprite& s, int w, int h) {
    cache.NextFrame();
    const SpriteCache::Texture settled = cache.Settled(s, w, h, 0xffffffffu);
    if (settled.texture) return settled;
    const float scale = std::max(w / s.nativeSize.x, h / s.nativeSize.y);
    return cache.Get(s, scale, w, h, true);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().string());
    return names;
  }

  sdl::SdlLibraries libraries{0};
  sdl::SoftwareTarget target{64, 64};
  ResourceCache resources{TAIXIU_ASSET_DIR};
  fs::path folder;
};

TEST_F(SpriteCacheTest, ALaterRunReadsItsPicturesFromTheFolderInsteadOfRasterising) {
  const Sprite& bar = Gui("bar_bg");
  {
    SpriteCache first(target.renderer(), folder);
    Draw(first, bar, 300, 24);
    EXPECT_EQ(first.drawRasters(), 1);
  }
  ASSERT_EQ(Files().size(), 1u);
  SpriteCache later(target.renderer(), folder);
  EXPECT_NE(Draw(later, bar, 300, 24).texture, nullptr);
  EXPECT_EQ(later.drawRasters(), 0);
}

TEST_F(SpriteCacheTest, ADamagedPictureIsRasterisedAgainAndReplaced) {
  const Sprite& bar = Gui("bar_bg");
  std::vector<uint8_t> fresh;
  {
    SpriteCache first(target.renderer(), folder);
    const SDL_Surface* p = first.Pixels(bar, 300, 24);
    ASSERT_NE(p, nullptr);
    fresh.assign(static_cast<const uint8_t*>(p->pixels),
                 static_cast<const uint8_t*>(p->pixels) + p->pitch * p->h);
  }
  ASSERT_EQ(Files().size(), 1u);
  {
    std::fstream f(Files().front(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(32 + 4 * 150 + 4 * 300 * 12);
    f.write("\x01\x02\x03\x04", 4);
  }
  SpriteCache later(target.renderer(), folder);
  const SDL_Surface* p = later.Pixels(bar, 300, 24);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(later.drawRasters(), 1);
  EXPECT_EQ(std::memcmp(p->pixels, fresh.data(), fresh.size()), 0);
  // The folder holds a sound copy again.
  SpriteCache third(target.renderer(), folder);
  third.Pixels(bar, 300, 24);
  EXPECT_EQ(third.drawRasters(), 0);
}

TEST_F(SpriteCacheTest, AStretchedStripSettlesAtItsDrawnSizeAndALaterRunRasterisesNothing) {
  const Sprite& white = Gui("white");  // 8 x 8
  for (int run = 0; run < 2; ++run) {
    SpriteCache cache(target.renderer(), folder);
    for (int frame = 0; frame < 3; ++frame) {
      const SpriteCache::Texture t = Draw(cache, white, 648, 76);
      ASSERT_NE(t.texture, nullptr) << run << " " << frame;
    }
    const SpriteCache::Texture settled = cache.Settled(white, 648, 76, 0xffffffffu);
    EXPECT_EQ(settled.width, 648) << run;
    EXPECT_EQ(settled.height, 76) << run;
    // Never as a square of the strip's width: a step for the first frame, then its own size.
    EXPECT_LE(cache.rasterCount(), run == 0 ? 2 : 0) << run;
    EXPECT_LE(cache.pictureBytes(), size_t{648} * 76 * 4 + 128 * 128 * 4) << run;
  }
  bool exact = false;
  for (const std::string& file : Files())
    exact = exact || file.find("-648x76.") != std::string::npos;
  EXPECT_TRUE(exact);
}

TEST_F(SpriteCacheTest, AnImageThatKeepsChangingSizeKeepsFewTexturesAndRasterisesLittle) {
  const Sprite& logo = Gui("logo");
  SpriteCache cache(target.renderer(), {});
  // A title breathing by 4% over 1.2 s each way, for half a minute.
  for (int frame = 0; frame < 1800; ++frame) {
    const float scale = 1.02f - 0.02f * std::cos(static_cast<float>(frame) / 72.f * 3.14159265f);
    const int w = static_cast<int>(std::lround(570 * scale));
    const int h = static_cast<int>(std::lround(190 * scale));
    ASSERT_NE(Draw(cache, logo, w, h).texture, nullptr) << frame;
    // A few sizes settled, the one drawn now among them.
    ASSERT_LE(cache.settledBytes(), size_t{6} * 593 * 198 * 4) << frame;
    ASSERT_LE(cache.textureCount(), 3u) << frame;
  }
  EXPECT_LE(cache.rasterCount(), 4);
}

// The pixels a texture shows, copied onto the target at its top left corner.
std::vector<Uint32> Shown(sdl::SoftwareTarget& target, const SpriteCache::Texture& t) {
  SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(target.renderer());
  const SDL_Rect at{0, 0, t.width, t.height};
  SDL_RenderCopy(target.renderer(), t.texture, nullptr, &at);
  std::vector<Uint32> pixels;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const Color c = target.PixelAt(x, y);
      pixels.push_back(static_cast<Uint32>(std::lround(c.r * 255)) << 16 |
                       static_cast<Uint32>(std::lround(c.g * 255)) << 8 |
                       static_cast<Uint32>(std::lround(c.b * 255)));
    }
  return pixels;
}

// Settling with its pictures rasterised on a thread of their own: no frame rasterises one, the
// image is drawn the general way meanwhile, and it settles at the very picture it settles at
// when each frame makes its own, tint and all.
TEST_F(SpriteCacheTest, PicturesMadeOnTheirOwnThreadSettleAsThoseMadeInTheFrame) {
  struct Case {
    const char* name;
    int w, h;
    uint32_t tint;
  };
  for (const Case c : {Case{"coin", 40, 40, 0xffffffffu}, Case{"white", 60, 7, 0xff336699u},
                       Case{"CHIP_2", 30, 30, 0xffffffffu}, Case{"circle", 48, 48, 0x80f7d670u}}) {
    const Sprite* sprite = resources.LoadSheet("GUI")->Find(c.name);
    if (!sprite) sprite = resources.LoadSheet("CHIP")->Find(c.name);
    ASSERT_NE(sprite, nullptr) << c.name;
    auto settle = [&](SpriteCache& cache) {
      SpriteCache::Texture settled;
      for (int frame = 0; frame < 400 && !settled.texture; ++frame) {
        cache.NextFrame();
        settled = cache.Settled(*sprite, c.w, c.h, c.tint);
        if (settled.texture) break;
        const float scale = std::max(c.w / sprite->nativeSize.x, c.h / sprite->nativeSize.y);
        EXPECT_NE(cache.Get(*sprite, scale, c.w, c.h, true).texture, nullptr) << c.name;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      return settled;
    };
    SpriteCache inFrame(target.renderer(), {});
    const SpriteCache::Texture expected = settle(inFrame);
    ASSERT_NE(expected.texture, nullptr) << c.name;
    SpriteCache onThread(target.renderer(), {});
    onThread.SetRasteriseOnThread(true);
    const SpriteCache::Texture settled = settle(onThread);
    ASSERT_NE(settled.texture, nullptr) << c.name;
    EXPECT_EQ(onThread.drawRasters(), inFrame.drawRasters()) << c.name;
    EXPECT_EQ(onThread.rasterCount(), inFrame.rasterCount()) << c.name;
    EXPECT_EQ(settled.width, c.w);
    EXPECT_EQ(settled.height, c.h);
    EXPECT_EQ(Shown(target, settled), Shown(target, expected)) << c.name;
  }
}

TEST_F(SpriteCacheTest, WhatIsNoLongerDrawnIsLetGo) {
  SpriteCache cache(target.renderer(), {});
  for (const char* name : {"lobby_bg", "logo", "bar_bg", "btn_gold", "felt"})
    for (int frame = 0; frame < 3; ++frame) Draw(cache, Gui(name), 200, 100);
  // A popup's opening: one image at many sizes.
  for (int size = 50; size < 150; size += 5) Draw(cache, Gui("btn_blue"), size, size);
  EXPECT_GT(cache.settledCount(), 0u);
  EXPECT_GT(cache.pictureBytes(), 0u);
  for (int frame = 0; frame < 200; ++frame) cache.NextFrame();
  EXPECT_EQ(cache.settledCount(), 0u);
  EXPECT_EQ(cache.textureCount(), 0u);
  EXPECT_EQ(cache.pictureBytes(), 0u);
}

}  // namespace
