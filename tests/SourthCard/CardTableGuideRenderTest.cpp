#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "GameCore/Model/LaunchOptions.h"
#include "Scenes/BuildSourthCardScene.h"
#include "SourthCard/Game/CardTableGuide.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using platform::Color;
using platform::Node;
using platform::Rect;
using platform::Vec2;
using Guide = SourthCard::Game::CardTableGuide;

Rect WorldRect(Node* n) {
  const Rect r = n->LocalRect();
  const Vec2 a = n->WorldMatrix().Apply({r.x, r.y});
  const Vec2 b = n->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Each step of the card table's first-game guide as drawn in a dealt game, in both languages
// on a wide and a small screen: its gold frame around the part it is about, its bubble on
// screen and clear of that part, and its text inside the bubble's box.
TEST(CardTableGuideRender, EachStepFramesItsPartAndItsTextFitsItsBubble) {
  struct Case {
    int width, height;
    std::string lang;
  };
  for (const Case& c :
       {Case{1280, 720, "en"}, Case{1280, 720, "vi"}, Case{800, 480, "en"}, Case{800, 480, "vi"}}) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size + " " + c.lang);
    SoftwareWorld world(c.width, c.height);
    ASSERT_TRUE(world.target().ok());
    Core::Model::LaunchOptions::lang() = c.lang;
    Scenes::RegisterSourthCardScene(world.engine().scenes());
    world.Load("SourthCardScene");
    world.Frames(1);
    auto* table = SourthCard::Game::TableManager::Instance();
    ASSERT_NE(table, nullptr);
    table->OnReadyClick();
    const double end = world.engine().time() + 15;
    while (world.engine().time() < end &&
           !(table->StartGame && table->Seat(0)->listCard.size() == static_cast<size_t>(13)))
      world.engine().Tick(1.f / 60.f);
    ASSERT_TRUE(table->StartGame);
    // The table stands still while each step is looked at.
    table->SetPaused(true);
    auto* guide = world.engine().Find("Guide")->GetComponent<Guide>();
    ASSERT_NE(guide, nullptr);
    guide->Begin();
    for (int step = 0; step < Guide::kSteps; ++step) {
      SCOPED_TRACE(step);
      ASSERT_EQ(static_cast<int>(guide->step()), step);
      world.Frames(6);
      world.Settle();
      world.Save("card_guide_" + std::to_string(step + 1) + "_" + size + "_" + c.lang + ".png");
      const Rect bubble = WorldRect(guide->bubble), ring = WorldRect(guide->ring);
      const Vec2 canvas = world.engine().canvasSize();
      EXPECT_GE(bubble.x, -canvas.x / 2);
      EXPECT_LE(bubble.x + bubble.w, canvas.x / 2);
      EXPECT_GE(bubble.y, -canvas.y / 2);
      EXPECT_LE(bubble.y + bubble.h, canvas.y / 2);
      EXPECT_FALSE(Overlap(bubble, WorldRect(guide->targets[static_cast<size_t>(step)])))
          << "the bubble hides what it points at";
      EXPECT_LT(ColorDistance(world.PixelAt({ring.x + ring.w / 2, ring.y + ring.h}),
                              Color::Hex(0xf7d670)),
                0.15f)
          << "no frame at the top of the part";
      // The body's glyphs inside its box, and its lines within its height.
      platform::Label* body = guide->txtBody;
      const Rect box = WorldRect(body->node());
      int inside = 0;
      for (float x = box.x; x <= box.x + box.w; x += 1.5f)
        for (float y = box.y; y <= box.y + box.h; y += 1.5f)
          inside += ColorDistance(world.PixelAt({x, y}), Color::Hex(0xf4ead0)) < 0.3f;
      EXPECT_GT(inside, 20) << "no text in the bubble";
      const Vec2 one = world.renderer().MeasureText(body->text, body->fontSize, body->bold);
      const Rect local = body->node()->LocalRect();
      // Words wrap whole, so a line holds a little less than the box's width.
      const float lines = std::ceil(one.x / (local.w * 0.85f));
      EXPECT_LE(lines * one.y, local.h + 0.5f) << body->text;
      guide->Next();
    }
    EXPECT_FALSE(guide->showing());
  }
}

}  // namespace
