#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tools/showcase/DemoScene.h"

using namespace platform;

namespace {

bool Red(Color c) { return c.r > 0.55f && c.g < 0.35f && c.b < 0.35f; }
bool Gold(Color c) { return c.r > 0.6f && c.g > 0.45f && c.b < 0.45f * c.r; }

// The demonstration screen drawn at 1280x720 with the software renderer, a second in.
class DemoRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.target().ok());
    Showcase::DemoScene::Register(world.engine().scenes());
    world.Load(Showcase::DemoScene::kName);
    world.Frames(60);
  }

  // The mean brightness of a node's rectangle, sampled on a grid.
  float MeanLuma(const std::string& path) {
    Node* n = world.Find(path);
    const Rect r = n->LocalRect();
    float sum = 0;
    int count = 0;
    for (int i = 1; i < 10; ++i)
      for (int j = 1; j < 10; ++j) {
        sum += Luma(world.PixelOf(path, {r.x + r.w * i / 10, r.y + r.h * j / 10}));
        ++count;
      }
    return sum / count;
  }

  // How many pixels of a node's rectangle differ between two pictures.
  static int Differences(const SDL_Surface* a, const SDL_Surface* b, SDL_Rect area) {
    int n = 0;
    for (int y = std::max(0, area.y); y < std::min(a->h, area.y + area.h); ++y)
      for (int x = std::max(0, area.x); x < std::min(a->w, area.x + area.w); ++x) {
        const auto* pa =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* pb =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        if (pa[x] != pb[x]) ++n;
      }
    return n;
  }

  SDL_Rect PixelRect(const std::string& path) {
    Node* n = world.Find(path);
    const Rect r = n->LocalRect();
    const Vec2 a = world.renderer().CanvasToPixel(n->WorldMatrix().Apply({r.x, r.y + r.h}));
    const Vec2 b = world.renderer().CanvasToPixel(n->WorldMatrix().Apply({r.x + r.w, r.y}));
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
            static_cast<int>(b.y - a.y)};
  }

  SoftwareWorld world;
};

TEST_F(DemoRenderTest, WritesThePictureAndDrawsImagesFromBothSheets) {
  const auto file = world.Save("demo_1280x720.png");
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << file;
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  SDL_FreeSurface(png);

  // The one-pip die has a red pip in its middle; the four-pip die has none there.
  EXPECT_TRUE(Red(world.PixelOf("Demo/Pieces/Dice_0")));
  EXPECT_FALSE(Red(world.PixelOf("Demo/Pieces/Dice_3")));
  // The chips are drawn: the blue and white 1K chip is much brighter than the dark panel between
  // the rows.
  EXPECT_GT(MeanLuma("Demo/Pieces/Chip_2"), 0.3f);
  EXPECT_LT(Luma(world.PixelOf("Demo/Pieces", {0, -42})), 0.15f);
}

TEST_F(DemoRenderTest, LitDoorIsBrighterThanUnlitDoors) {
  const float lit = MeanLuma("Demo/Doors/Door_11");
  EXPECT_GT(lit, 1.6f * MeanLuma("Demo/Doors/Door_4"));
  EXPECT_GT(lit, 1.6f * MeanLuma("Demo/Doors/Door_17"));
}

TEST_F(DemoRenderTest, TintAndTransparencyChangeTheColours) {
  // The same die drawn white and tinted red: the red one loses green and blue, keeps red.
  const Color white = world.PixelOf("Demo/Colours/Tint_0", {0, 18});
  const Color red = world.PixelOf("Demo/Colours/Tint_1", {0, 18});
  EXPECT_NEAR(red.r, white.r, 0.05f);
  EXPECT_LT(red.g, white.g * 0.65f);
  // A chip at 15% shows mostly the panel through it; at 100% it covers the panel.
  const Color panel = world.PixelOf("Demo/Colours", {-140, -2});
  const Color opaque = world.PixelOf("Demo/Colours/Alpha_0", {0, 20});
  const Color faint = world.PixelOf("Demo/Colours/Alpha_3", {0, 20});
  EXPECT_LT(std::fabs(Luma(faint) - Luma(panel)), 0.35f * std::fabs(Luma(opaque) - Luma(panel)));
}

TEST_F(DemoRenderTest, VietnameseLabelDrawsEveryDiacritic) {
  auto* label = world.Find("Demo/Diacritics")->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  // Every letter is in the font (no empty boxes)...
  TTF_Font* font = world.renderer().texts().Font(26, false);
  ASSERT_NE(font, nullptr);
  const std::u32string letters = U"Tài Xỉu — Đặt cược, Xúc xắc Ỉ ỷ ỹ ạ ặ ậ ệ ộ ợ ụ ự";
  for (char32_t c : letters) EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << std::hex << int(c);

  // ...and the label puts pixels on the screen that are not there without it.
  SDL_Surface* with = SDL_DuplicateSurface(world.target().surface());
  label->enabled = false;
  world.Draw();
  const int changed = Differences(with, world.target().surface(), PixelRect("Demo/Diacritics"));
  SDL_FreeSurface(with);
  EXPECT_GT(changed, 400);

  // Marks above the letters are drawn too: "ỹ" differs from "y" in its upper part.
  label->enabled = true;
  label->text = "y";
  world.Draw();
  SDL_Surface* plain = SDL_DuplicateSurface(world.target().surface());
  label->text = "ỹ";
  world.Draw();
  SDL_Rect top = PixelRect("Demo/Diacritics");
  top.h /= 2;
  EXPECT_GT(Differences(plain, world.target().surface(), top), 10);
  SDL_FreeSurface(plain);
}

TEST_F(DemoRenderTest, RadialFillOfAQuarterLeavesThreeQuartersEmpty) {
  Tweens::Kill("demo.pie");
  auto* pie = world.Find("Demo/Fills/Pie")->GetComponent<Image>();
  pie->fillAmount = 0.25f;
  world.Draw();
  // From the top, clockwise: only the upper right quarter is gold.
  const float d = 20;
  EXPECT_TRUE(Gold(world.PixelOf("Demo/Fills/Pie", {d, d})));
  EXPECT_FALSE(Gold(world.PixelOf("Demo/Fills/Pie", {-d, d})));
  EXPECT_FALSE(Gold(world.PixelOf("Demo/Fills/Pie", {-d, -d})));
  EXPECT_FALSE(Gold(world.PixelOf("Demo/Fills/Pie", {d, -d})));
}

TEST_F(DemoRenderTest, RotatingAndScalingAGroupMovesItsPixels) {
  Node* spinner = world.Find("Demo/Motion/Spinner");
  ASSERT_NE(spinner, nullptr);
  Tweens::Kill(spinner);
  // Points in the panel's units, where the group's centre is (-80, -8).
  auto at = [&](float x, float y) { return world.PixelOf("Demo/Motion", {-80 + x, -8 + y}); };

  spinner->localRotation = 0;
  spinner->localScale = {1, 1, 1};
  world.Draw();
  EXPECT_TRUE(Red(at(-31, 31)));  // the one-pip die, upper left
  EXPECT_FALSE(Red(at(-31, -31)));

  spinner->localRotation = 90;  // a quarter turn to the left takes it to the lower left
  world.Draw();
  EXPECT_TRUE(Red(at(-31, -31)));
  EXPECT_FALSE(Red(at(-31, 31)));

  spinner->localRotation = 0;
  spinner->localScale = {1.5f, 1.5f, 1};  // half as large again takes it outwards
  world.Draw();
  EXPECT_TRUE(Red(at(-46.5f, 46.5f)));
  EXPECT_FALSE(Red(at(-31, 31)));
}

TEST_F(DemoRenderTest, AnUnchangedScreenRendersNoTextAndRasterisesNothing) {
  // The countdown and the bar's percentage change; freeze them so nothing on screen changes.
  Tweens::Kill("demo.clock");
  Tweens::Kill("demo.bar");
  world.Frames(1);
  const int texts = world.renderer().texts().renderCount();
  const int rasters = world.renderer().sprites().drawRasters();
  world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(world.renderer().texts().renderCount(), texts);
  EXPECT_EQ(world.renderer().sprites().drawRasters(), rasters);
}

}  // namespace
