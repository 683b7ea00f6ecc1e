#include "platform/sdl/FontPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

using namespace platform;

namespace {

const std::string kFonts = std::string(TAIXIU_ASSET_DIR) + "/fonts/";

// Whether two rendered texts are the same picture, pixel for pixel.
bool SamePicture(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}

// A face kept in reserve and sized for a label draws the same glyphs as one opened at that size.
TEST(FontPool, AFaceFromTheReserveDrawsTheSameTextAsOneOpenedAtItsSize) {
  sdl::SdlLibraries libraries(0);
  ASSERT_TRUE(libraries.ok());
  sdl::FontPool pool(kFonts + "DejaVuSans.ttf", kFonts + "DejaVuSans-Bold.ttf");
  struct Case {
    int size;
    bool bold;
    int outline;
  };
  for (const Case c : {Case{11, false, 0}, Case{14, true, 2}, Case{17, true, 2}, Case{25, false, 0},
                       Case{12, true, 0}, Case{42, true, 3}}) {
    // The reserve is refilled on a loading thread: wait until a face comes from it.
    sdl::PooledFont font;
    const int before = pool.fromReserve();
    for (int tries = 0; tries < 500 && pool.fromReserve() == before; ++tries) {
      font = pool.Open(c.size, c.bold, c.outline);
      if (pool.fromReserve() == before) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(pool.fromReserve(), before) << c.size;
    ASSERT_NE(font, nullptr);
    sdl::FontPtr fresh(TTF_OpenFont(
        (kFonts + (c.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).c_str(), c.size));
    ASSERT_NE(fresh, nullptr);
    TTF_SetFontHinting(fresh.get(), TTF_HINTING_LIGHT);
    if (c.outline > 0) TTF_SetFontOutline(fresh.get(), c.outline);
    const SDL_Color white{255, 255, 255, 255};
    for (const char* text : {"1.01M", "-17.01K", "Tài Xỉu", "Bạn không đủ vàng"}) {
      sdl::SurfacePtr pooled(TTF_RenderUTF8_Blended(font.get(), text, white));
      sdl::SurfacePtr opened(TTF_RenderUTF8_Blended(fresh.get(), text, white));
      EXPECT_TRUE(SamePicture(pooled.get(), opened.get()))
          << text << " at " << c.size << (c.bold ? " bold" : "") << " outline " << c.outline;
    }
  }
}

// A font file that cannot be read gives no font, from the reserve or otherwise, and no crash.
TEST(FontPool, AMissingFontFileGivesNoFont) {
  sdl::SdlLibraries libraries(0);
  ASSERT_TRUE(libraries.ok());
  sdl::FontPool pool(kFonts + "missing.ttf", kFonts + "missing-bold.ttf");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pool.Open(14, i % 2 == 1, 0), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(pool.fromReserve(), 0);
}

}  // namespace
