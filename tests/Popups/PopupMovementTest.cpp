/*
 * Drives popups through opening and closing on a test screen and checks position, scale and active
 * state just before and just after each movement should end. One parameterised test runs the
 * sliding popups from a table of Movement rows, and two separate tests cover the statistics
 * backdrop and the navigator, which unfolds by scale. BuildScreen has to come first, since its
 * lambda fills in the popup pointer used afterwards. Before checks a popup still on its way, and
 * the Past(0) that follows steps over the end.
 */
#include <functional>
#include <string>

#include "Popups/PopupFixture.h"
#include "Popups/PopupNavigator.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/ui/Image.h"

namespace popup_test {
namespace {

using Builder = platform::Node* (*)(platform::Node*);

// What a popup's finish step does with an end callback handed to it before it closed.
enum class Callback { Untouched, RunAndKept, RunOnce, Forgotten };

// One row of expected values for the parameterised test. Opening and closing have separate times
// because they can differ: ThongKe opens in 0.3 seconds and closes in 0.5.
struct Movement {
  const char* name;
  Builder build;
  float openSeconds;
  float closeSeconds;
  // Height at which the popup is built and to which it must return. The checks during a slide
  // expect y strictly between 0.5 and this value while opening, so it has to be well above 0.
  float parkedY;
  // The holder is the popup's parent node; its own active flag is checked apart from the popup's.
  bool holderOffAfterClose;
  bool popupOffAfterClose;
  Callback callback;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Movement; failures then show the popup's name instead of raw bytes.
void PrintTo(const Movement& m, std::ostream* os) { *os << m.name; }

class PopupMovement : public PopupTest, public ::testing::WithParamInterface<Movement> {};

// Opening slides the popup from its parking height to y 0, closing slides it back; the
// finish step then switches off what the popup's rule says and runs, keeps or forgets the end
// callback as the popup does.
TEST_P(PopupMovement, SlidesInAndOutWithItsTimesAndParksWhereItStarted) {
  const Movement& m = GetParam();
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = m.build(root); });
  platform::Node* holder = popup->parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_FLOAT_EQ(popup->localPosition.y, m.parkedY);

  int runs = 0;
  // The second round starts from what the first close left behind, so a popup or holder that was
  // switched off must come back and move with the same times again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first opening" : "second opening");
    auto* dialog = Show(popup);
    Before(m.openSeconds);
    EXPECT_GT(popup->localPosition.y, 0.5f);
    EXPECT_LT(popup->localPosition.y, m.parkedY);
    Past(0);
    EXPECT_NEAR(popup->localPosition.y, 0, 1e-3);

    runs = 0;
    // Set anew in each round, because RunOnce and Forgotten leave it empty. It refers to runs,
    // which is declared outside the loop so that a callback kept from the first round never
    // outlives it.
    dialog->_okCallback = [&runs] { ++runs; };
    dialog->Close();
    Before(m.closeSeconds);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(runs, 0) << "the end callback waits for the popup to have gone";
    EXPECT_LT(popup->localPosition.y, m.parkedY);
    Past(0);
    EXPECT_NEAR(popup->localPosition.y, m.parkedY, 1e-2);
    EXPECT_EQ(popup->activeSelf(), !m.popupOffAfterClose);
    EXPECT_EQ(holder->activeSelf(), !m.holderOffAfterClose);
    // The four Callback values split into two questions. Untouched is 0 runs and kept, RunAndKept
    // is 1 and kept, RunOnce is 1 and empty, Forgotten is 0 and empty.
    const bool runsOnce = m.callback == Callback::RunAndKept || m.callback == Callback::RunOnce;
    EXPECT_EQ(runs, runsOnce ? 1 : 0);
    const bool kept = m.callback == Callback::Untouched || m.callback == Callback::RunAndKept;
    EXPECT_EQ(static_cast<bool>(dialog->_okCallback), kept);
  }
}

// The last argument names each instance after its row, so names must be unique and hold only
// characters googletest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryPopup, PopupMovement,
    ::testing::Values(Movement{"Messanger", Scenes::Popups::BuildPopupMessanger, 0.4f, 0.4f, 2000,
                               true, true, Callback::RunOnce},
                      Movement{"Notifi", Scenes::Popups::BuildPopupNotifi, 0.3f, 0.3f, 1500, true,
                               true, Callback::Untouched},
                      Movement{"ExitGame", Scenes::Popups::BuildPopupExitGame, 0.3f, 0.3f, 1500,
                               true, true, Callback::Forgotten},
                      Movement{"Menu", Scenes::Popups::BuildPopupMenu, 0.3f, 0.3f, 2000, true, true,
                               Callback::RunAndKept},
                      // Its own exit callback, not the end callback, is what it runs.
                      Movement{"LeaveGame", Scenes::Popups::BuildPopupLeaveGame, 0.3f, 0.3f, 2000,
                               true, true, Callback::Untouched},
                      Movement{"Setting", Scenes::Popups::BuildPopupSetting, 0.3f, 0.3f, 1500, true,
                               true, Callback::Untouched},
                      Movement{"Help", Scenes::Popups::BuildPopupHelp, 0.3f, 0.3f, 2000, true, true,
                               Callback::Untouched},
                      Movement{"Persional", Scenes::Popups::BuildPopupPersional, 0.3f, 0.3f, 2000,
                               true, true, Callback::Untouched},
                      Movement{"Gift", Scenes::Popups::BuildPopupGift, 0.3f, 0.3f, 2000, true, true,
                               Callback::Untouched},
                      Movement{"LuckyWheel", Scenes::Popups::BuildPopupLuckyWheel, 0.3f, 0.3f, 2000,
                               true, true, Callback::Untouched},
                      Movement{"Mission", Scenes::Popups::BuildPopupMission, 0.3f, 0.3f, 2000, true,
                               true, Callback::Untouched},
                      Movement{"GameResult", Scenes::Popups::BuildPopupGameResult, 0.3f, 0.3f, 2000,
                               true, true, Callback::RunOnce},
                      // The statistics stay alive while hidden: only the backdrop goes off.
                      Movement{"ThongKe", Scenes::Popups::BuildPopupThongKe, 0.3f, 0.5f, 2000,
                               false, false, Callback::Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, StatisticsBackdropIsOnOnlyWhileTheStatisticsAreShown) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupThongKe(root); });
  auto* backdrop = popup->parent()->GetComponent<platform::Image>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_FALSE(backdrop->enabled);
  auto* stats = popup->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  // The instance must be the component just built, not one remembered from an earlier screen.
  EXPECT_EQ(TaiXiu::Game::TaiXiuThongKe::Instance(), stats);
  stats->Open();
  EXPECT_TRUE(backdrop->enabled);
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupThongKeHolder/PopupThongKe/BtnQuit"));
  // The backdrop has to last for the whole closing slide, the same 0.5 seconds as in the ThongKe
  // row, and go off only at its end.
  BeforeSinceTap(0.5);
  EXPECT_TRUE(backdrop->enabled);
  Past(0);
  EXPECT_FALSE(backdrop->enabled);
}

// Kept out of the Movement table because that test measures y position, while here the y scale
// runs from 0 to 1 and back.
TEST_F(PopupTest, NavigatorUnfoldsOnTheYAxisAndLeavesItsHolderAlone) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupNavigator(root); });
  EXPECT_FLOAT_EQ(popup->localScale.y, 0);
  EXPECT_TRUE(popup->parent()->activeSelf());
  auto* navigator = Show<Brivane::Popups::PopupNavigator>(popup);
  Before(0.3);
  EXPECT_GT(popup->localScale.y, 0.5f);
  EXPECT_LT(popup->localScale.y, 1);
  Past(0);
  EXPECT_FLOAT_EQ(popup->localScale.y, 1);
  EXPECT_FLOAT_EQ(popup->localScale.x, 1);

  navigator->Close();
  Before(0.3);
  EXPECT_TRUE(popup->activeSelf());
  Past(0);
  EXPECT_FLOAT_EQ(popup->localScale.y, 0);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(popup->parent()->activeSelf());
}

}  // namespace
}  // namespace popup_test
