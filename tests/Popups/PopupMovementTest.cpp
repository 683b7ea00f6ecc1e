/*
 * Checks the timing of popup movements and what is left switched on once they end. One
 * table-driven test opens and closes each listed popup twice, looking just before and just after
 * the stated time, so a movement that is too fast or too slow fails. The statistics and the
 * navigator have tests of their own, because the first stays active while hidden and the second
 * unfolds by scale where the others slide.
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

struct Movement {
  const char* name;
  Builder build;
  float openSeconds;
  float closeSeconds;
  // Height at which the closed popup waits; an opening starts here and a closing has to return to
  // it.
  float parkedY;
  // The holder is the popup's parent node. It and the popup have separate flags because a close
  // may leave either of them active.
  bool holderOffAfterClose;
  bool popupOffAfterClose;
};

// GoogleTest prints a parameter through this function, so a failure shows the popup's name and not
// the raw bytes of the struct.
void PrintTo(const Movement& m, std::ostream* os) { *os << m.name; }

class PopupMovement : public PopupTest, public ::testing::WithParamInterface<Movement> {};

// Opening slides the popup from its parking height to y 0, closing slides it back; the
// finish step then switches off what the popup's rule says.
TEST_P(PopupMovement, SlidesInAndOutWithItsTimesAndParksWhereItStarted) {
  const Movement& m = GetParam();
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = m.build(root); });
  platform::Node* holder = popup->parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_FLOAT_EQ(popup->localPosition.y, m.parkedY);

  // The second round shows that closing left the popup in a state from which it opens the same way
  // again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first opening" : "second opening");
    auto* dialog = Show(popup);
    // Just short of the stated time the popup must still be on its way; Past(0) then steps over
    // the end, where it must have arrived.
    Before(m.openSeconds);
    EXPECT_GT(popup->localPosition.y, 0.5f);
    EXPECT_LT(popup->localPosition.y, m.parkedY);
    Past(0);
    EXPECT_NEAR(popup->localPosition.y, 0, 1e-3);

    dialog->Close();
    Before(m.closeSeconds);
    // The popup may go off only after the slide, or it would vanish on its way out.
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_LT(popup->localPosition.y, m.parkedY);
    Past(0);
    EXPECT_NEAR(popup->localPosition.y, m.parkedY, 1e-2);
    EXPECT_EQ(popup->activeSelf(), !m.popupOffAfterClose);
    EXPECT_EQ(holder->activeSelf(), !m.holderOffAfterClose);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPopup, PopupMovement,
    ::testing::Values(
        Movement{"Messanger", Scenes::Popups::BuildPopupMessanger, 0.4f, 0.4f, 2000, true, true},
        Movement{"Notifi", Scenes::Popups::BuildPopupNotifi, 0.3f, 0.3f, 1500, true, true},
        Movement{"ExitGame", Scenes::Popups::BuildPopupExitGame, 0.3f, 0.3f, 1500, true, true},
        Movement{"Menu", Scenes::Popups::BuildPopupMenu, 0.3f, 0.3f, 2000, true, true},
        Movement{"LeaveGame", Scenes::Popups::BuildPopupLeaveGame, 0.3f, 0.3f, 2000, true, true},
        Movement{"Setting", Scenes::Popups::BuildPopupSetting, 0.3f, 0.3f, 1500, true, true},
        Movement{"Help", Scenes::Popups::BuildPopupHelp, 0.3f, 0.3f, 2000, true, true},
        Movement{"Persional", Scenes::Popups::BuildPopupPersional, 0.3f, 0.3f, 2000, true, true},
        // The statistics stay alive while hidden: only the backdrop goes off.
        Movement{"ThongKe", Scenes::Popups::BuildPopupThongKe, 0.3f, 0.5f, 2000, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, StatisticsBackdropIsOnOnlyWhileTheStatisticsAreShown) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupThongKe(root); });
  auto* backdrop = popup->parent()->GetComponent<platform::Image>();
  ASSERT_NE(backdrop, nullptr);
  // Hidden here means that the backdrop is off. The popup's node is active from the start, and
  // Instance() finds it before the first Open().
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_FALSE(backdrop->enabled);
  auto* stats = popup->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  EXPECT_EQ(TaiXiu::Game::TaiXiuThongKe::Instance(), stats);
  stats->Open();
  EXPECT_TRUE(backdrop->enabled);
  Past(0.3);
  ASSERT_TRUE(world.Tap("PopupThongKeHolder/PopupThongKe/BtnQuit"));
  // The wait is measured from the tap on the quit button. Closing takes 0.5 seconds, longer than
  // the 0.3 of the opening.
  BeforeSinceTap(0.5);
  EXPECT_TRUE(backdrop->enabled);
  Past(0);
  EXPECT_FALSE(backdrop->enabled);
}

TEST_F(PopupTest, NavigatorUnfoldsOnTheYAxisAndLeavesItsHolderAlone) {
  platform::Node* popup = nullptr;
  BuildScreen([&](platform::Node* root) { popup = Scenes::Popups::BuildPopupNavigator(root); });
  // Closed means a y scale of 0 and not a parked height, so this popup does not fit a Movement
  // row.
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
