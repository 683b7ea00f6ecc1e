#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

bool Lit(Color c) { return Luma(c) > 0.5f; }

// A black screen with one white square of 200 units at the centre.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.target().ok());
    world.engine().clearColor = {0, 0, 0, 1};
    world.Build([this](Node* root) {
      Node* n = root->AddChild("Square");
      n->size = {200, 200};
      square = n->AddComponent<Image>();
    });
  }

  SoftwareWorld world;
  Image* square = nullptr;
};

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Which quarters are drawn: upper left, upper right, lower left, lower right.
  bool ul, ur, ll, lr;
};

TEST_F(SdlRendererTest, FillsCoverTheRightPartOfTheRectangle) {
  const FillCase cases[] = {
      {"left half", FillMethod::Horizontal, 0, true, 0.5f, true, false, true, false},
      {"right half", FillMethod::Horizontal, 1, true, 0.5f, false, true, false, true},
      {"bottom half", FillMethod::Vertical, 0, true, 0.5f, false, false, true, true},
      {"top half", FillMethod::Vertical, 1, true, 0.5f, true, true, false, false},
      {"quarter from the top, clockwise", FillMethod::Radial360, 0, true, 0.25f, false, true, false,
       false},
      {"quarter from the top, anticlockwise", FillMethod::Radial360, 0, false, 0.25f, true, false,
       false, false},
      {"three quarters from the top", FillMethod::Radial360, 0, true, 0.75f, false, true, true,
       true},
      {"quarter from the right, clockwise", FillMethod::Radial360, 1, true, 0.25f, false, false,
       false, true},
      {"half from the bottom, clockwise", FillMethod::Radial360, 2, true, 0.5f, true, false, true,
       false},
      {"full", FillMethod::Radial360, 0, true, 1.f, true, true, true, true},
      {"nothing", FillMethod::Horizontal, 0, true, 0.f, false, false, false, false},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    square->fillMethod = c.method;
    square->fillOrigin = c.origin;
    square->fillClockwise = c.clockwise;
    square->fillAmount = c.amount;
    world.Draw();
    EXPECT_EQ(Lit(world.PixelAt({-50, 50})), c.ul);
    EXPECT_EQ(Lit(world.PixelAt({50, 50})), c.ur);
    EXPECT_EQ(Lit(world.PixelAt({-50, -50})), c.ll);
    EXPECT_EQ(Lit(world.PixelAt({50, -50})), c.lr);
  }
}

TEST_F(SdlRendererTest, RadialFillFollowsTheAmountAroundTheCircle) {
  // A sweep of 30% from the top clockwise covers the point at 100 degrees and not at 115.
  square->fillMethod = FillMethod::Radial360;
  square->fillAmount = 0.3f;
  world.Draw();
  auto onRay = [&](float degrees) {
    const float a = degrees * 3.14159265f / 180;
    return world.PixelAt({80 * std::sin(a), 80 * std::cos(a)});
  };
  EXPECT_TRUE(Lit(onRay(5)));
  EXPECT_TRUE(Lit(onRay(100)));
  EXPECT_FALSE(Lit(onRay(115)));
  EXPECT_FALSE(Lit(onRay(355)));
}

// A radial fill drawn as a fan of triangles (turned, as here, or by a window's renderer, which
// draws every radial fill so) is there in every frame of the betting clock's 15-second drain,
// also when its sweep passes a corner of the image.
TEST_F(SdlRendererTest, ARadialFillDrawnAsAFanNeverDropsOutWhileItDrains) {
  const Sprite* ring = world.engine().resources().LoadSheet("GUI")->Find("white");
  ASSERT_NE(ring, nullptr);
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Ring");
    n->size = {104, 104};
    n->localPosition = {-330, 272, 0};
    n->localRotation = 0.5f;
    square = n->AddComponent<Image>();
    square->sprite = ring;
    square->fillMethod = FillMethod::Radial360;
  });
  int blank = 0, drawn = 0;
  // Down to the last few degrees: the probe lies 6 degrees clockwise of the top, in the part of
  // the ring that drains last.
  for (int frame = 1; 360 * square->fillAmount > 10; ++frame, ++drawn) {
    square->fillAmount = 1 - static_cast<float>(frame) / (15 * 60);
    world.Draw();
    if (!Lit(world.PixelAt({-330 + 30 * std::sin(0.1f), 272 + 30 * std::cos(0.1f)}))) ++blank;
  }
  EXPECT_GT(drawn, 800);
  EXPECT_EQ(blank, 0);
}

TEST_F(SdlRendererTest, ColourAndAlphaTintTheSquare) {
  square->color = {1, 0, 0, 0.5f};
  world.Draw();
  const Color c = world.PixelAt({0, 0});
  EXPECT_NEAR(c.r, 0.5f, 0.03f);
  EXPECT_NEAR(c.g, 0, 0.02f);

  // A white image tinted green is green.
  square->sprite = world.engine().resources().LoadSheet("GUI")->Find("circle");
  square->color = {0, 1, 0, 1};
  world.Draw();
  const Color g = world.PixelAt({0, 0});
  EXPECT_GT(g.g, 0.9f);
  EXPECT_LT(g.r, 0.1f);
  // The circle leaves the square's corners empty.
  EXPECT_FALSE(Lit(world.PixelAt({95, 95})));
}

TEST_F(SdlRendererTest, RotatedAndShearedSquaresAreDrawnTransformed) {
  const Sprite* white = world.engine().resources().LoadSheet("GUI")->Find("white");
  ASSERT_NE(white, nullptr);
  // A solid square and a white image take different paths through the renderer.
  for (const Sprite* sprite : {static_cast<const Sprite*>(nullptr), white}) {
    SCOPED_TRACE(sprite ? "image" : "solid");
    world.Build([&](Node* root) {
      Node* n = root->AddChild("Square");
      n->size = {200, 200};
      n->localRotation = 45;
      n->AddComponent<Image>()->sprite = sprite;
    });
    world.Draw();
    // A diamond: its tips reach out along the axes, its former corners are empty.
    EXPECT_TRUE(Lit(world.PixelAt({0, 135})));
    EXPECT_TRUE(Lit(world.PixelAt({135, 0})));
    EXPECT_FALSE(Lit(world.PixelAt({90, 90})));

    // A turned square inside a parent stretched sideways is sheared into a wide rhombus with
    // its tips at (+-141, 0) and (0, +-71).
    world.Build([&](Node* root) {
      Node* parent = root->AddChild("Parent");
      parent->localScale = {2, 1, 1};
      Node* child = parent->AddChild("Square");
      child->size = {100, 100};
      child->localRotation = 45;
      child->AddComponent<Image>()->sprite = sprite;
    });
    world.Draw();
    EXPECT_TRUE(Lit(world.PixelAt({0, 0})));
    EXPECT_TRUE(Lit(world.PixelAt({120, 0})));
    EXPECT_TRUE(Lit(world.PixelAt({0, 60})));
    EXPECT_FALSE(Lit(world.PixelAt({0, 80})));
    EXPECT_FALSE(Lit(world.PixelAt({60, 60})));
  }
}

TEST_F(SdlRendererTest, MissingImagesAreDrawnMagentaAndReportedOnce) {
  Sprite missing;
  missing.name = "ghost";
  missing.file = "/nonexistent/ghost.svg";
  int lines = 0;
  auto previous = Log::SetSink([&](Log::Level, std::string_view line) {
    if (line.find("ghost.svg") != std::string_view::npos) ++lines;
  });
  square->sprite = &missing;
  world.Draw();
  world.Draw();
  Log::SetSink(previous);
  const Color c = world.PixelAt({0, 0});
  EXPECT_GT(c.r, 0.9f);
  EXPECT_LT(c.g, 0.1f);
  EXPECT_GT(c.b, 0.9f);
  EXPECT_EQ(lines, 1);
}

TEST_F(SdlRendererTest, ImagesAreRasterisedOncePerSizeStep) {
  const Sprite* circle = world.engine().resources().LoadSheet("GUI")->Find("circle");
  square->sprite = circle;
  square->node()->size = circle->nativeSize;
  auto& cache = world.renderer().sprites();
  const int before = cache.drawRasters();
  // Smaller sizes reuse the texture made for the largest so far, within one octave.
  for (float scale : {1.f, 0.9f, 0.75f, 0.6f}) {
    square->node()->localScale = {scale, scale, 1};
    world.Draw();
  }
  EXPECT_EQ(cache.drawRasters(), before + 1);
  // Growing past the step rasterises once more, and then that size is reused.
  square->node()->localScale = {1.3f, 1.3f, 1};
  world.Draw();
  world.Draw();
  EXPECT_EQ(cache.drawRasters(), before + 2);
}

TEST_F(SdlRendererTest, AStillImageSettlesAtItsOwnSizeAndLooksTheSameTintedAndFaded) {
  const Sprite* circle = world.engine().resources().LoadSheet("GUI")->Find("circle");
  ASSERT_NE(circle, nullptr);
  square->sprite = circle;
  square->node()->size = {203, 141};  // no size step, and not the image's own proportions
  square->color = {1, 0.2f, 0.2f, 0.5f};
  world.Draw();
  const Color before = world.PixelAt({0, 0});
  auto& cache = world.renderer().sprites();
  const int made = cache.settledRasters();
  world.Draw();
  world.Draw();
  EXPECT_EQ(cache.settledRasters(), made + 1);
  // The tint and the fade are baked in: the centre is the same dim red either way.
  const Color after = world.PixelAt({0, 0});
  EXPECT_NEAR(after.r, before.r, 0.03f);
  EXPECT_NEAR(after.g, before.g, 0.03f);
  EXPECT_NEAR(after.r, 0.5f, 0.05f);
  EXPECT_LT(after.g, 0.15f);
  // The edges stay where the node says, the stretch included.
  EXPECT_GT(Luma(world.PixelAt({0, 68})), 0.05f);
  EXPECT_LT(Luma(world.PixelAt({0, 73})), 0.01f);
  EXPECT_GT(Luma(world.PixelAt({99, 0})), 0.05f);
  EXPECT_LT(Luma(world.PixelAt({104, 0})), 0.01f);

  // An image that grows every frame never settles: it would rasterise at every size.
  const int still = cache.settledRasters();
  for (int i = 1; i <= 10; ++i) {
    square->node()->localScale = {1 + 0.05f * static_cast<float>(i), 1, 1};
    world.Draw();
  }
  EXPECT_EQ(cache.settledRasters(), still);
}

TEST_F(SdlRendererTest, SettledTexturesStayWithinTheirByteBudget) {
  const Sprite* circle = world.engine().resources().LoadSheet("GUI")->Find("circle");
  square->sprite = circle;
  auto& cache = world.renderer().sprites();
  // Room for about two squares of 200 pixels: a window resized through many sizes.
  const size_t budget = 2 * 210 * 210 * 4;
  cache.SetSettledByteBudget(budget);
  for (int i = 0; i < 12; ++i) {
    square->node()->size = {180.f + 2 * static_cast<float>(i), 180.f + 2 * static_cast<float>(i)};
    world.Draw();
    world.Draw();
    EXPECT_LE(cache.settledBytes(), budget) << i;
    // The newest size is settled: what was let go belonged to sizes no longer drawn.
    EXPECT_GT(cache.settledBytes(), 0u) << i;
  }
  EXPECT_GE(cache.settledRasters(), 12);
  EXPECT_GT(Luma(world.PixelAt({0, 0})), 0.9f);
}

TEST(SpriteCacheSteps, EveryScaleRoundsUpToAtMostAQuarterOctave) {
  for (float scale = 0.07f; scale < 15.f; scale *= 1.037f) {
    const float stepped = sdl::SpriteCache::StepScale(sdl::SpriteCache::StepFor(scale));
    EXPECT_GE(stepped, scale * 0.999f) << scale;
    EXPECT_LT(stepped, scale * 1.19f * 1.001f) << scale;
  }
  EXPECT_EQ(sdl::SpriteCache::StepFor(1), 0);
}

TEST_F(SdlRendererTest, PreloadedImagesNeedNoRasterisingWhenFirstDrawn) {
  const SpriteSheet* chips = world.engine().resources().LoadSheet("CHIP");
  ASSERT_FALSE(chips->sprites.empty());
  const Sprite* chip = chips->sprites.front().get();
  // The loading thread decodes at the window's scale (one pixel a unit at 1280x720).
  std::thread loader([&] { world.renderer().Preload(*chip); });
  loader.join();
  square->sprite = chip;
  square->node()->size = chip->nativeSize;
  const int before = world.renderer().sprites().drawRasters();
  world.Draw();
  EXPECT_EQ(world.renderer().sprites().drawRasters(), before);
  EXPECT_GT(Luma(world.PixelAt({0, 0})), 0.05f);
}

}  // namespace
