/*
 * Renders the lobby's missions popup and compares the colours of its buttons and bars with the
 * progress recorded in DailyMissions. The fixture sets language, clock and stored player, then
 * loads the lobby; the test records events, opens the popup with a tap and samples pixels row by
 * row. Events are recorded before the popup opens, so it has them to show from its first frame.
 */
#include <algorithm>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Util/WallClock.h"
#include "Lobby/LobbyScene.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/DailyMissions.h"
#include "Popups/PopupMission.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"

namespace lobby_test {
namespace {

using Brivane::Popups::DailyMissions;
using Brivane::Popups::PopupMission;
using platform::Color;
using Event = DailyMissions::Event;

// The spread between the strongest and weakest channel: any grey gives 0, while a gold such as
// (0.9, 0.7, 0.2) gives 0.7. It is not divided by brightness, so dark colours score low too.
float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

struct Shape {
  int width, height;
};

// The missions popup drawn by the software renderer, in each language and at two window sizes.
class MissionsRenderTest : public ::testing::TestWithParam<std::tuple<const char*, Shape>> {
 protected:
  void SetUp() override {
    // The language has to be chosen before the lobby loads, since the scene builds its texts from
    // it.
    Core::Model::LaunchOptions::lang() = std::get<0>(GetParam());
    ASSERT_TRUE(world.target().ok());
    Scenes::RegisterAll(world.engine().scenes());
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
    // Far above the 200 gold of the cheapest table, so no notice about low gold covers the lobby.
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_9");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frames(2);
    lobby = world.Find("LobbyScene")->GetComponent<SourthCard::Lobby::LobbyScene>();
  }
  std::string Name(const std::string& what) {
    const Shape shape = std::get<1>(GetParam());
    return what + "_" + std::get<0>(GetParam()) + "_" + std::to_string(shape.width) + ".png";
  }

  SoftwareWorld world{std::get<1>(GetParam()).width, std::get<1>(GetParam()).height};
  // Belongs to the loaded scene, not to the fixture; loading another scene would leave it
  // dangling.
  SourthCard::Lobby::LobbyScene* lobby = nullptr;
};

TEST_P(MissionsRenderTest, TheBarsShowProgressAndOnlyReachedTasksHaveALitButton) {
  // Five dice games leave that task started but short of its goal, and one gift claim completes
  // its own. The rows thus cover a partly filled bar and a full one.
  for (int i = 0; i < 5; ++i) DailyMissions::Record(Event::DiceGame);
  DailyMissions::Record(Event::GiftClaim);
  const platform::Rect r = lobby->btnMissions->LocalRect();
  world.engine().PushTap(lobby->btnMissions->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
  world.Frames(40);
  world.Settle();
  // Saved ahead of the checks, so the picture exists even when one of them fails.
  world.Save(Name("missions"));
  auto* mission = lobby->popupMission->GetComponent<PopupMission>();
  for (const PopupMission::TaskRow& row : mission->listTask) {
    SCOPED_TRACE(DailyMissions::TaskOf(row.event).textKey);
    // Named by event rather than worked out from Progress, so the button check does not lean on
    // the counts the bar check uses.
    const bool reached = row.event == Event::GiftClaim;
    const Color button = world.PixelAt(row.btnClaim->node()->WorldMatrix().Apply({-60, -10}));
    if (reached)
      EXPECT_GT(Saturation(button), 0.3f) << "gold when its reward waits";
    else
      EXPECT_LT(Saturation(button), 0.2f) << "grey until reached";
    // The bar is gold as far as the task has come and dark beyond.
    platform::Node* bar = row.barFill->parent()->Find("BarBg");
    ASSERT_NE(bar, nullptr);
    const float half = bar->size.x / 2;
    // Both counts are cast before dividing; as whole numbers, 5 of 20 would give 0 and a started
    // bar would pass for an empty one.
    const float done = static_cast<float>(DailyMissions::Progress(row.event)) /
                       static_cast<float>(DailyMissions::TaskOf(row.event).goal);
    // The bar's origin is its centre, so both samples lie 4 units inside its ends.
    const Color start = world.PixelAt(bar->WorldMatrix().Apply({-half + 4, 0}));
    const Color end = world.PixelAt(bar->WorldMatrix().Apply({half - 4, 0}));
    // Comparing two truth values checks both directions: a started bar must be gold here, and an
    // untouched one must not be.
    EXPECT_EQ(Saturation(start) > 0.3f, done > 0) << "the bar's start";
    EXPECT_EQ(Saturation(end) > 0.3f, done >= 1) << "the bar's end";
    // The whole row lies inside the popup's frame.
    const platform::Vec2 rowRight =
        row.btnClaim->node()->WorldMatrix().Apply({row.btnClaim->node()->size.x / 2, 0});
    const platform::Vec2 frameRight =
        lobby->popupMission->WorldMatrix().Apply({lobby->popupMission->size.x / 2, 0});
    EXPECT_LT(rowRight.x, frameRight.x);
  }
}

// Combine pairs each language with each size, four runs in all. The order of the lists must match
// the tuple: language first, shape second.
INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, MissionsRenderTest,
                         ::testing::Combine(::testing::Values("vi", "en"),
                                            ::testing::Values(Shape{1280, 720}, Shape{800, 480})));

}  // namespace
}  // namespace lobby_test
