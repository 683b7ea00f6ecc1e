/*
 * Stores images as raw files, a 32-byte header followed by tightly packed rows of 4-byte pixels,
 * and reads them back after checking them. Store and Load must agree on that layout, while Has
 * looks at the length alone. Store also keeps a running total in bytes_, and calls Trim to measure
 * the folder and delete old files when the total is unknown or over budget. The mutex guards that
 * total and the trimming, not the reading and writing of pictures.
 */
#include "platform/sdl/RasterCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform::sdl {
namespace fs = std::filesystem;
namespace {
// Load rejects files that start differently, so a change to the layout or the checksum needs a new
// value here.
constexpr char kMagic[8] = {'T', 'X', 'R', 'A', 'S', 'T', 'R', '1'};
// The largest image kept: larger ones are rasterised each run rather than fill the folder.
constexpr int kLargestSide = 4096;

struct Header {
  char magic[8];
  uint32_t width;
  uint32_t height;
  uint64_t art;
  uint64_t checksum;
};
// The struct goes to disk as it lies in memory: 8 + 4 + 4 + 8 + 8 bytes, without padding. The
// length checks count on this size.
static_assert(sizeof(Header) == 32);

// A quick checksum of the pixels, word by word: catches a truncated or scribbled file.
uint64_t Checksum(const SDL_Surface& s) {
  // The size is mixed in first, so the same pixels in another shape give another sum.
  uint64_t h = 0x9e3779b97f4a7c15ull ^ (uint64_t(s.w) << 32 | uint32_t(s.h));
  for (int y = 0; y < s.h; ++y) {
    // Steps by pitch but reads only w pixels, so padding at the end of a row, which may differ
    // between surfaces, does not affect the sum.
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      h = (h ^ p) * 0x100000001b3ull;
      // Multiplying carries changes only towards the high bits; the shift brings them back down.
      h ^= h >> 29;
    }
  }
  return h;
}
}  // namespace

RasterCache::RasterCache(fs::path folder, size_t byteBudget)
    : folder_(std::move(folder)), budget_(byteBudget) {}

uint64_t RasterCache::Hash(const void* data, size_t size) {
  uint64_t h = 0xcbf29ce484222325ull;
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

fs::path RasterCache::FileFor(uint64_t art, int w, int h) const {
  // Art 0x2a at 64x32 becomes 000000000000002a-64x32.argb. The longest possible name is 45
  // characters, so the buffer is large enough.
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.argb", static_cast<unsigned long long>(art), w,
                h);
  return folder_ / name;
}

bool RasterCache::Has(uint64_t art, int w, int h) const {
  // For a missing file, file_size sets `ec` and returns the largest value, which matches no
  // picture. A 64x32 picture takes 32 + 8192 = 8224 bytes.
  std::error_code ec;
  return enabled() &&
         fs::file_size(FileFor(art, w, h), ec) ==
             sizeof(Header) + static_cast<uintmax_t>(w) * static_cast<uintmax_t>(h) * 4;
}

SurfacePtr RasterCache::Load(uint64_t art, int w, int h) {
  // Checked before the sizes are multiplied, and with the same upper limit as Store.
  if (!enabled() || w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return nullptr;
  const fs::path file = FileFor(art, w, h);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  auto reject = [&](const char* why) {
    // Closed first, because Windows does not remove a file that is still open.
    in.close();
    Log::Debug("Cached picture " + file.string() + " " + why + ": rasterising again");
    std::error_code ec;
    fs::remove(file, ec);
    return nullptr;
  };
  Header header{};
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  std::error_code ec;
  if (fs::file_size(file, ec) != sizeof header + bytes) return reject("has the wrong length");
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != uint32_t(w) ||
      header.height != uint32_t(h) || header.art != art)
    return reject("has a wrong header");
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Failing to get memory says nothing against the file, so it stays.
  if (!surface) return nullptr;
  // Read row by row, since the surface's pitch may be wider than w * 4.
  for (int y = 0; y < h; ++y)
    if (!in.read(static_cast<char*>(surface->pixels) + y * surface->pitch, w * 4))
      return reject("is cut short");
  if (Checksum(*surface) != header.checksum) return reject("is damaged");
  // Read pictures count as new, so that trimming lets go of the ones no run reads any more.
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
  return surface;
}

void RasterCache::Store(uint64_t art, const SDL_Surface& pixels) {
  if (!enabled() || pixels.w > kLargestSide || pixels.h > kLargestSide ||
      pixels.format->format != SDL_PIXELFORMAT_ARGB8888)
    return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path file = FileFor(art, pixels.w, pixels.h);
  // Written aside and renamed into place, so that a run stopped half way leaves no half file
  // under the real name (and a half file elsewhere fails its length check).
  const fs::path part = file.string() + ".part";
  {
    // The stream ends with this block, so the file is closed before it is renamed.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = uint32_t(pixels.w);
    header.height = uint32_t(pixels.h);
    header.art = art;
    header.checksum = Checksum(pixels);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < pixels.h; ++y)
      out.write(static_cast<const char*>(pixels.pixels) + y * pixels.pitch, pixels.w * 4);
    if (!out) {
      out.close();
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    fs::remove(part, ec);
    return;
  }
  // Taken only now, so threads do not wait for each other's file writing. Trim relies on it being
  // held.
  std::lock_guard lock(mutex_);
  // Replacing a picture counts it a second time; the total is an estimate until Trim measures
  // again.
  bytes_ += sizeof(Header) + static_cast<size_t>(pixels.w) * static_cast<size_t>(pixels.h) * 4;
  // The first picture stored always leads to a Trim, as files from earlier runs are not in the
  // total yet.
  if (!counted_ || bytes_ > budget_) Trim();
}

void RasterCache::Trim() {
  struct Entry {
    fs::path path;
    fs::file_time_type time;
    uintmax_t size;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  size_t total = 0;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    std::error_code fe;
    const uintmax_t size = e.file_size(fe);
    // Entries without a readable size, such as a file removed meanwhile, are passed over.
    if (fe) continue;
    entries.push_back({e.path(), e.last_write_time(fe), size});
    total += size;
  }
  counted_ = true;
  bytes_ = total;
  if (bytes_ <= budget_) return;
  // The oldest go first, down to three quarters of the budget, so that trimming is rare.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.time < b.time; });
  for (const Entry& e : entries) {
    // With a budget of 48 MiB, removal stops at 36 MiB.
    if (bytes_ <= budget_ / 4 * 3) break;
    // Only files really removed are subtracted.
    if (fs::remove(e.path, ec)) bytes_ -= std::min<size_t>(bytes_, e.size);
  }
}

}  // namespace platform::sdl
