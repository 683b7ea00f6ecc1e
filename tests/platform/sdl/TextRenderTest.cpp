/*
 * Draws a label into memory and checks which pixels it lights and how often its text is rendered.
 * Most checks change the one shared label, draw, and then read the lit box or the cache's counter,
 * since a change reaches the pixels only with the next draw. The last test leaves the label alone
 * and fills a small text cache of its own to see which entries stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// One white label in a 600x200 box at the centre of a black screen.
class TextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.target().ok());
    // LitBox and the brightness checks take black as unlit, so the background has to be exactly
    // that.
    world.engine().clearColor = {0, 0, 0, 1};
    world.Build([this](Node* root) {
      Node* n = root->AddChild("Label");
      n->size = {600, 200};
      label = n->AddComponent<Label>();
      label->text = "Xúc xắc";
      label->fontSize = 40;
    });
  }

  // The canvas box of the lit pixels: left, right, top, bottom (canvas units, y up).
  struct Box {
    // The limits start inside out, so the first lit pixel replaces all four. With no lit pixel
    // left stays at 1e9, above right at -1e9, and the box is empty.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    bool empty() const { return left > right; }
  };
  // A pixel counts as lit when at least one of red, green and blue reaches its minimum; the alpha
  // of `min` is not looked at. A lower minimum takes in the faint pixels at the glyphs' edges.
  Box LitBox(Color min = {0.5f, 0.5f, 0.5f, 0}) {
    Box b;
    const SoftwareTarget& t = world.target();
    const float ppu = world.renderer().pixelsPerUnit();
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        const Color c = t.PixelAt(x, y);
        if (c.r < min.r && c.g < min.g && c.b < min.b) continue;
        // Moves the origin from the top left pixel to the centre of the screen and turns y up. On
        // 1280x720 with one pixel to the unit, pixel (340, 260) becomes (-300, 100), the top left
        // corner of the label's box.
        const float cx = (x - t.width() / 2.f) / ppu, cy = (t.height() / 2.f - y) / ppu;
        b.left = std::min(b.left, cx);
        b.right = std::max(b.right, cx);
        b.top = std::max(b.top, cy);
        b.bottom = std::min(b.bottom, cy);
      }
    return b;
  }
  using SoftwareTarget = platform::sdl::SoftwareTarget;

  SoftwareWorld world;
  Label* label = nullptr;
};

TEST_F(TextRenderTest, AnUnchangedLabelIsRenderedOnce) {
  auto& cache = world.renderer().texts();
  // The checks count from here, so renders made before the test's first draw do not matter.
  const int before = cache.renderCount();
  world.Draw();
  world.Draw();
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 1);
  label->text = "Tài Xỉu";
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 2);
  label->text = "Xúc xắc";  // still cached
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 2);
  // The software renderer renders colours in; a fade is applied when drawing.
  label->color = {1, 0, 0, 1};
  world.Draw();
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 3);
  label->color = {1, 0, 0, 0.5f};
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 3);
  label->node()->localScale = {2, 2, 1};  // twice the pixels: rendered again, sharp
  world.Draw();
  EXPECT_EQ(cache.renderCount(), before + 4);
}

TEST_F(TextRenderTest, AlignmentPlacesTheTextInItsBox) {
  struct Case {
    HAlign h;
    VAlign v;
  };
  // Three pairs try each horizontal and each vertical alignment once, without running all nine
  // combinations.
  for (Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                 Case{HAlign::Right, VAlign::Bottom}}) {
    label->hAlign = c.h;
    label->vAlign = c.v;
    world.Draw();
    const Box b = LitBox();
    ASSERT_FALSE(b.empty());
    const float width = b.right - b.left;
    // The text must be much narrower than the 600 unit box, or it would touch both sides and the
    // checks below could not tell the alignments apart.
    EXPECT_GT(width, 80);
    EXPECT_LT(width, 300);
    switch (c.h) {
      case HAlign::Left:
        EXPECT_NEAR(b.left, -300, 8);
        break;
      case HAlign::Center:
        // A centred box has opposite edges: -70 and 72 add up to 2, within the 8 allowed.
        EXPECT_NEAR(b.left + b.right, 0, 8);
        break;
      case HAlign::Right:
        EXPECT_NEAR(b.right, 300, 8);
        break;
    }
    switch (c.v) {
      case VAlign::Top:
        // Glyphs may start up to 16 units under the box's top edge at 100, as a line has room
        // above its letters; the half unit over it allows for rounding.
        EXPECT_GT(b.top, 100 - 16);
        EXPECT_LE(b.top, 100.5f);
        break;
      case VAlign::Middle:
        EXPECT_NEAR(b.top + b.bottom, 0, 16);
        break;
      case VAlign::Bottom:
        EXPECT_LT(b.bottom, -100 + 16);
        EXPECT_GE(b.bottom, -100.5f);
        break;
    }
  }
}

TEST_F(TextRenderTest, WrappedTextBreaksIntoLinesInsideTheBox) {
  label->text = "Đặt cược vào cửa Tài hoặc cửa Xỉu trước khi hết giờ";
  label->fontSize = 30;
  world.Draw();
  const Box line = LitBox();
  EXPECT_GT(line.right - line.left, 600);  // one line runs out of the box

  label->wrap = true;
  world.Draw();
  const Box wrapped = LitBox();
  EXPECT_LE(wrapped.right - wrapped.left, 601);
  // Two lines or more must stand clearly taller than the single line measured before.
  EXPECT_GT(wrapped.top - wrapped.bottom, 1.8f * (line.top - line.bottom));
}

TEST_F(TextRenderTest, OutlineIsDrawnInItsOwnColourAroundTheGlyphs) {
  label->color = {1, 1, 1, 1};
  world.Draw();
  const Box plain = LitBox({0.05f, 0.05f, 0.05f, 0});
  label->outlineWidth = 3;
  label->outlineColor = {1, 0, 0, 1};
  world.Draw();
  const Box outlined = LitBox({0.05f, 0.05f, 0.05f, 0});
  // A 3 unit outline adds up to 6 to the width, 3 on each side; asking for more than 4 leaves room
  // for soft edges.
  EXPECT_GT(outlined.right - outlined.left, plain.right - plain.left + 4);
  // The glyphs stay white inside their red outline.
  const Box white = LitBox({0.9f, 0.9f, 0.9f, 0});
  EXPECT_NEAR(white.left, plain.left, 2);
  EXPECT_NEAR(white.right, plain.right, 2);
}

TEST_F(TextRenderTest, ASeeThroughOutlineAndAFadedLabelKeepTheirTransparency) {
  // The brightest outline red (red with no green) and the brightest glyph white on the screen.
  auto brightest = [&] {
    float red = 0, white = 0;
    const SoftwareTarget& t = world.target();
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        const Color c = t.PixelAt(x, y);
        // White glyphs have green in them and the outline has none, so low green picks out the
        // outline; the black background passes too but adds no red. Blue comes from the glyphs
        // alone. Taking the maximum finds the solid parts and ignores blended edges.
        if (c.g < 0.02f) red = std::max(red, c.r);
        white = std::max(white, c.b);
      }
    return std::make_pair(red, white);
  };
  label->outlineWidth = 3;
  label->outlineColor = {1, 0, 0, 0.5f};
  world.Draw();
  world.Draw();
  const auto [red, white] = brightest();
  EXPECT_NEAR(red, 0.5f, 0.05f);
  EXPECT_GT(white, 0.95f);
  label->color.a = 0.5f;  // a fade takes the outline with it
  world.Draw();
  const auto [fadedRed, fadedWhite] = brightest();
  // The two alphas multiply over black: 0.5 of the outline times 0.5 of the label leaves red at
  // 0.25, while the white glyphs drop from 1 to 0.5.
  EXPECT_NEAR(fadedRed, 0.25f, 0.05f);
  EXPECT_NEAR(fadedWhite, 0.5f, 0.05f);
}

TEST_F(TextRenderTest, MeasureTextMatchesWhatIsDrawn) {
  const Vec2 size = world.renderer().MeasureText(label->text, label->fontSize, false);
  world.Draw();
  const Box b = LitBox({0.05f, 0.05f, 0.05f, 0});
  EXPECT_NEAR(size.x, b.right - b.left, 6);
  // The measured height covers the whole line, not just the lit glyphs, so it is held between one
  // and two times the lit height.
  EXPECT_GT(size.y, b.top - b.bottom);
  EXPECT_LT(size.y, 2 * (b.top - b.bottom));
  const Vec2 twoLines = world.renderer().MeasureText("Xúc xắc\nXúc xắc", label->fontSize, false);
  EXPECT_NEAR(twoLines.x, size.x, 1);
  EXPECT_GT(twoLines.y, 1.7f * size.y);
  EXPECT_GT(world.renderer().MeasureText(label->text, label->fontSize, true).x, size.x);
}

TEST_F(TextRenderTest, TheLeastRecentlyUsedTextsLeaveAFullCache) {
  SDL_Renderer* r = world.renderer().sdlRenderer();
  const auto fonts = std::filesystem::path(TAIXIU_ASSET_DIR) / "fonts";
  auto key = [](const char* text) {
    sdl::TextCache::Key k;
    k.text = text;
    k.pixelSize = 24;
    return k;
  };
  size_t oneEntry = 0;
  {
    sdl::TextCache probe(r, fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf");
    ASSERT_NE(probe.Get(key("1111")), nullptr);
    // The size of a real entry sets the limit below, so the test does not depend on a fixed number
    // of bytes.
    oneEntry = probe.bytes();
  }
  // Room for about three texts of this size.
  sdl::TextCache cache(r, fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf",
                       oneEntry * 3 + oneEntry / 2);
  for (const char* t : {"1111", "2222", "3333"}) cache.Get(key(t));
  cache.Get(key("1111"));  // used again: now the most recent
  cache.Get(key("4444"));  // pushes out the least recent, 2222
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_LE(cache.bytes(), oneEntry * 3 + oneEntry / 2);
  // The three texts that should have stayed are fetched first and must not render. 2222 comes
  // last, because rendering it again needs room and could push out one of the others.
  const int renders = cache.renderCount();
  cache.Get(key("1111"));
  cache.Get(key("3333"));
  cache.Get(key("4444"));
  EXPECT_EQ(cache.renderCount(), renders);
  cache.Get(key("2222"));
  EXPECT_EQ(cache.renderCount(), renders + 1);
}

}  // namespace
