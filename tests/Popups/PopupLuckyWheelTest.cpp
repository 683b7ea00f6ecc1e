/*
 * Plays the lobby's daily lucky wheel the way a player does, by taps, frames and a clock the tests
 * set. The usual path is EnterLobby(), OpenWheel(), Spin(), RunSpin(), DismissNotice() and
 * CloseWheel(), with the notice dismissed before the wheel is closed. A press on the spin button
 * stores the prize and the used spin at once, while the gold panel and the notice tell it after
 * the wheels have stopped and shown their numbers, so many tests compare LoginResult and Prefs
 * with what is on screen. Further suites aim the wheels at chosen segments, walk the clock back
 * and forth, and check the popup's place in windows of several shapes.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "BrivaneCore/Player/Player.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Util/Utils.h"
#include "Lobby/LobbyWorld.h"
#include "LuckyWheel/KimManager.h"
#include "LuckyWheel/RimLights.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupNotifi.h"
#include "platform/Tween.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Core::Model::Helper;
using Core::Util::WallClock;
using LuckyWheel::Game::KimManager;
using Protocol::LoginResult;
using SourthCard::Popups::PopupLuckyWheel;
using SourthCard::Popups::PopupNotifi;

std::string Money(int64_t gold) { return Brivane::Utility::BrivaneUtility::ConvertMoney(gold); }

// Frames a spin takes at most, with a second to spare.
constexpr int kLongestSpin =
    static_cast<int>((PopupLuckyWheel::kSpinSeconds + PopupLuckyWheel::kStopShowSeconds) * 60) + 60;

// The segment whose centre lies nearest to a needle's point, as the eye sees it.
platform::Node* NearestSegment(platform::Node* wheel, platform::Node* kim) {
  // The origin of the needle's point node, carried into world space so that it can be compared
  // with segments of a turned wheel.
  const platform::Vec2 point = kim->GetComponent<KimManager>()->point->WorldMatrix().Apply({0, 0});
  platform::Node* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& segment : wheel->children()) {
    const platform::Vec2 d = segment->WorldMatrix().Apply({0, 0}) - point;
    // Squared distances order the same way as distances, so no root is needed. On a tie the
    // earlier child stays.
    if (d.x * d.x + d.y * d.y < best) {
      best = d.x * d.x + d.y * d.y;
      nearest = segment.get();
    }
  }
  return nearest;
}

// Gives null when no child has the name, so callers assert on the result before using it.
platform::Node* SegmentNamed(platform::Node* wheel, const std::string& name) {
  for (const auto& child : wheel->children())
    if (child->name() == name) return child.get();
  return nullptr;
}

// The lucky wheel reached from the lobby's button.
class PopupLuckyWheelTest : public LobbyTest {
 protected:
  void EnterLobby(int64_t gold = 5000) {
    // 10:00 UTC with an offset of seven hours is 17:00 local time, still May 20. That is why the
    // day keys below begin with 05/20/2026, and a sleep of 24 hours leads to 05/21/2026.
    SetClock(Utc(2026, 5, 20, 10, 0, 0), 7 * 3600);
    StartLobby(gold);
  }
  PopupLuckyWheel* Wheel() { return Lobby()->popupLuckyWheel->GetComponent<PopupLuckyWheel>(); }
  PopupNotifi* Notice() { return Lobby()->popupNotifi->GetComponent<PopupNotifi>(); }
  // The tap's result is kept until the lobby has settled, so the answer covers both that the
  // button could be reached and that the popup is shown. Returning it lets the test itself stop
  // with ASSERT_TRUE.
  bool OpenWheel() {
    const bool reached = Tap(Lobby()->btnLuckyWheel);
    Settle();
    return reached && Shown(Lobby()->popupLuckyWheel);
  }
  // An ASSERT in this helper leaves just the helper. The test is marked as failed but carries on
  // with its next line.
  void CloseWheel() {
    ASSERT_TRUE(Tap(Wheel()->btnQuit->node()));
    Settle();
    ASSERT_FALSE(Shown(Lobby()->popupLuckyWheel));
  }
  // The number on the spin button is the label on its first child, and it tells how many spins are
  // left.
  std::string Caption() {
    return Wheel()->btnLucky->node()->GetChild(0)->GetComponent<platform::Label>()->text;
  }
  // True means that the tap landed, not that a spin began: a press with no spin left also returns
  // true. Tests that care ask isSpin() afterwards.
  bool Spin() { return Tap(Wheel()->btnLucky->node()); }
  // Runs frames until the wheels stop; false if they do not.
  // Runs the spin to its stop and through the showing of where it stopped.
  bool RunSpin() {
    // Waits for the turning and for the showing after it, since the prize is told at the end of
    // the second. kLongestSpin counts frames at 60 a second and keeps a wheel that does not stop
    // from hanging the test.
    for (int i = 0; i < kLongestSpin && (Wheel()->isSpin() || Wheel()->showingStop()); ++i)
      world.Frame();
    return !Wheel()->isSpin() && !Wheel()->showingStop();
  }
  std::string PanelGold() {
    return Lobby()->playerInfo->GetComponent<Brivane::Core::Player::Player>()->txtGold->text;
  }
  // The name the needle itself holds for the segment it meets, as opposed to NearestSegment(),
  // which works it out from positions.
  std::string Touched(platform::Node* kim) {
    return kim->GetComponent<KimManager>()->colliderObjectName;
  }
  void DismissNotice() {
    // With no notice up there is nothing to do, so callers need not know whether one was shown.
    if (!Shown(Lobby()->popupNotifi)) return;
    ASSERT_TRUE(Tap(Notice()->btnSure->node()));
    Settle();
  }
};

TEST_F(PopupLuckyWheelTest, TheFirstOpeningOfTheDayGivesOneSpinAndLabelsTheSegments) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  EXPECT_EQ(wheel->countSpin(), 1);
  EXPECT_EQ(Caption(), "1");
  // The day's own key, local date plus "lucky", records that the spin of that day was given.
  EXPECT_EQ(platform::Prefs::GetInt("05/20/2026lucky"), 1);
  ASSERT_FALSE(wheel->arrTxtGoodluck.empty());
  ASSERT_FALSE(wheel->arrTxtLostPlay.empty());
  for (platform::Label* label : wheel->arrTxtGoodluck)
    EXPECT_EQ(label->text, Helper::GetText("good_luck"));
  for (platform::Label* label : wheel->arrTxtLostPlay)
    EXPECT_EQ(label->text, Helper::GetText("lost_turn"));
  // Every segment is named by the prefix rule and carries a number.
  for (auto [node, prefix] : {std::pair{wheel->luckyWheel1, std::string("Seg")},
                              std::pair{wheel->luckyWheel2, std::string("Mult")}}) {
    int segments = 0;
    for (const auto& child : node->children()) {
      ++segments;
      EXPECT_EQ(child->name().substr(0, prefix.size()), prefix);
      // What follows the prefix has to be a number, because SegmentNumber() reads the pay from the
      // segment's name.
      EXPECT_TRUE(Core::Util::Utils::IsFloat(child->name().substr(prefix.size())));
    }
    EXPECT_GE(segments, 8);
  }
  CloseWheel();
  // Opening the wheel again on the same day must not add a second spin.
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
}

TEST_F(PopupLuckyWheelTest, ASpinStoresItsPrizeAtThePressAndShowsItOnlyWhenTheWheelsStop) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  // The turn is checked at the end as a difference from these angles, so the test does not depend
  // on where the wheels begin.
  const float start1 = wheel->luckyWheel1->localRotation;
  const float start2 = wheel->luckyWheel2->localRotation;
  const int plays = world.audio().playCount();
  ASSERT_TRUE(Spin());
  EXPECT_GT(world.audio().playCount(), plays);
  EXPECT_TRUE(wheel->isSpin());
  EXPECT_EQ(Caption(), "0");
  EXPECT_EQ(platform::Prefs::GetInt("05/20/2026lucky_used"), 1);
  EXPECT_TRUE(wheel->lights->chasing);
  // The prize is the player's from the press, on the store with the used spin.
  const int64_t stored = LoginResult::gold();
  // The saved text and the gold in memory must agree right after the press, so a game closed
  // during the spin keeps the prize.
  EXPECT_EQ(platform::Prefs::GetString("gold0"), std::to_string(stored));
  const std::string panelBefore = PanelGold();
  // The panel still shows the 5000 the player came with, although the stored gold may already be
  // higher.
  EXPECT_EQ(panelBefore, Money(5000));

  // The needles swing between their two angles while the wheels slow down.
  world.Frame(30);
  EXPECT_TRUE(platform::Tweens::IsActive(PopupLuckyWheel::kSwingId1));
  EXPECT_TRUE(platform::Tweens::IsActive(PopupLuckyWheel::kSwingId2));
  // The extremes start the wrong way round, lowest at 360 and highest at 0, so that the first
  // angle read replaces both.
  float lowest = 360, highest = 0, lastSpeed = wheel->speed();
  std::vector<std::string> touched;
  for (int i = 0; i < 60; ++i) {
    world.Frame();
    lowest = std::min(lowest, wheel->kimquay1->localRotation);
    highest = std::max(highest, wheel->kimquay1->localRotation);
    // A name is added just when it differs from the last one, so the list counts changes of
    // segment and not frames.
    if (touched.empty() || touched.back() != Touched(wheel->kimquay1))
      touched.push_back(Touched(wheel->kimquay1));
    EXPECT_LT(wheel->speed(), lastSpeed);
    lastSpeed = wheel->speed();
  }
  // The swing is seen once a frame and may turn back between two frames, hence the degree of
  // tolerance.
  EXPECT_NEAR(lowest, PopupLuckyWheel::kSwingFrom, 1.f);
  EXPECT_NEAR(highest, PopupLuckyWheel::kSwingTo, 1.f);
  // About 90 frames, or 1.5 seconds, have passed. Slowing from 900 to rest in 15 seconds takes off
  // 60 degrees a second each second, which leaves about 810.
  EXPECT_GT(lastSpeed, 800);
  // At speed the first needle meets one segment after another.
  EXPECT_GT(touched.size(), 5u);

  // Whatever refreshes the panel during the spin, it does not tell the prize yet.
  Core::View::SceneBase::Instance()->PlayerInfoUpdate();
  EXPECT_EQ(PanelGold(), panelBefore);
  ASSERT_FALSE(Shown(Lobby()->popupNotifi));

  ASSERT_TRUE(RunSpin());
  EXPECT_FALSE(platform::Tweens::IsActive(PopupLuckyWheel::kSwingId1));
  EXPECT_FALSE(platform::Tweens::IsActive(PopupLuckyWheel::kSwingId2));
  EXPECT_FLOAT_EQ(wheel->speed(), 0);
  EXPECT_FALSE(wheel->lights->chasing);
  // About 15 seconds from 900 degrees a second to rest: 6742.5 degrees each way.
  EXPECT_NEAR(std::remainder(wheel->luckyWheel1->localRotation - start1 - 6742.5f, 360.f), 0,
              0.01f);
  // 6742.5 is what 899 + 898 + ... + 0 comes to when divided by 60: 404550 / 60, a speed one lower
  // in each frame. The remainder drops full turns, so 6742.5 counts as 262.5 past 18 turns, and an
  // angle just under 360 counts as just under 0. The second wheel turns the other way, hence the
  // plus sign.
  EXPECT_NEAR(std::remainder(wheel->luckyWheel2->localRotation - start2 + 6742.5f, 360.f), 0,
              0.01f);
  // The needles rest upright, on the segments they name.
  EXPECT_FLOAT_EQ(wheel->kimquay1->localRotation, PopupLuckyWheel::kNeedleRest);
  EXPECT_FLOAT_EQ(wheel->kimquay2->localRotation, PopupLuckyWheel::kNeedleRest);
  const std::string outer = Touched(wheel->kimquay1), inner = Touched(wheel->kimquay2);
  // The segment the needle names must be the one that the eye sees under it.
  EXPECT_EQ(outer, NearestSegment(wheel->luckyWheel1, wheel->kimquay1)->name());
  EXPECT_EQ(inner, NearestSegment(wheel->luckyWheel2, wheel->kimquay2)->name());
  // 3 and 4 are the lengths of "Seg" and "Mult". The product is taken first and then cut to whole
  // gold.
  const int64_t prize = static_cast<int64_t>(PopupLuckyWheel::SegmentNumber(outer, 3) *
                                             PopupLuckyWheel::SegmentNumber(inner, 4));
  // The gold stored at the press has to match the segments reached much later, so the outcome is
  // settled before the wheels turn.
  EXPECT_EQ(stored, 5000 + prize);
  EXPECT_EQ(LoginResult::gold(), 5000 + prize);
  EXPECT_EQ(PanelGold(), Money(5000 + prize));
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text,
            prize > 0 ? "Congratulations! You have won " + std::to_string(prize) + " gold."
                      : Helper::GetText("spin_faile"));
}

// A spin from the same speed turns the wheels and swings the needles the same way every time,
// so a wheel turned on by some angle before a spin ends turned on by the same angle. A first spin
// shows which segments a spin from here stops on; the next day, in the next lobby, the wheels
// start turned so that the chosen segments take those segments' places.
struct AimCase {
  // Names of the segments to stop on, from the first and the second wheel. The prize is the
  // product of the numbers in them.
  const char* outer;
  const char* inner;
  int64_t prize;
};

class PopupLuckyWheelAimTest : public PopupLuckyWheelTest,
                               public ::testing::WithParamInterface<AimCase> {};

TEST_P(PopupLuckyWheelAimTest, TheNeedlesSegmentsPayTheProductOfTheirNumbers) {
  const AimCase c = GetParam();
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  const float start1 = wheel->luckyWheel1->localRotation;
  const float start2 = wheel->luckyWheel2->localRotation;
  ASSERT_TRUE(Spin());
  ASSERT_TRUE(RunSpin());
  platform::Node* landed1 = NearestSegment(wheel->luckyWheel1, wheel->kimquay1);
  platform::Node* landed2 = NearestSegment(wheel->luckyWheel2, wheel->kimquay2);
  ASSERT_EQ(Touched(wheel->kimquay1), landed1->name());
  ASSERT_EQ(Touched(wheel->kimquay2), landed2->name());
  // The landed segments' own angles on their wheels. A segment at this angle comes to rest under
  // the needle when its wheel starts from start1 or start2.
  const float place1 = landed1->localRotation, place2 = landed2->localRotation;
  DismissNotice();
  CloseWheel();

  // A day later there is a new spin to use.
  Sleep(24 * 3600);
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(OpenWheel());
  // The visit to the table brings a new lobby with its own popup, so the old pointer must not be
  // used any more.
  wheel = Wheel();
  ASSERT_EQ(wheel->countSpin(), 1);
  platform::Node* aim1 = SegmentNamed(wheel->luckyWheel1, c.outer);
  platform::Node* aim2 = SegmentNamed(wheel->luckyWheel2, c.inner);
  ASSERT_NE(aim1, nullptr);
  ASSERT_NE(aim2, nullptr);
  // A segment's angle in the world is the wheel's angle plus its own, so this puts the aimed
  // segment where the landed one was at the first start. With start1 at 0, place1 at 90 and the
  // aimed segment at 30, the wheel starts at 60, and 60 + 30 gives 90 again.
  wheel->luckyWheel1->localRotation = start1 + place1 - aim1->localRotation;
  wheel->luckyWheel2->localRotation = start2 + place2 - aim2->localRotation;
  // Read here and not assumed to be 5000, because the first spin may have paid something.
  const int64_t before = LoginResult::gold();
  ASSERT_TRUE(Spin());
  ASSERT_TRUE(RunSpin());
  EXPECT_EQ(Touched(wheel->kimquay1), c.outer);
  EXPECT_EQ(Touched(wheel->kimquay2), c.inner);
  EXPECT_EQ(LoginResult::gold(), before + c.prize);
  EXPECT_EQ(platform::Prefs::GetString("gold0"), std::to_string(before + c.prize));
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtTitler->text, Helper::GetText("notifi"));
  EXPECT_EQ(Notice()->txtContent->text,
            c.prize > 0 ? "Congratulations! You have won " + std::to_string(c.prize) + " gold."
                        : Helper::GetText("spin_faile"));
  EXPECT_TRUE(Notice()->btnSure->node()->activeSelf());
  EXPECT_FALSE(Notice()->closesParent());
}

// Two cases pay, 500 x 2 = 1000 and 5000 x 5 = 25000, and two have a zero on one wheel or the
// other, which makes the whole prize zero. The test names join both segments, as in Seg500Mult2.
INSTANTIATE_TEST_SUITE_P(
    Segments, PopupLuckyWheelAimTest,
    ::testing::Values(AimCase{"Seg500", "Mult2", 1000}, AimCase{"Seg5000", "Mult5", 25000},
                      AimCase{"Seg0", "Mult3", 0}, AimCase{"Seg2000", "Mult0", 0}),
    [](const auto& info) { return std::string(info.param.outer) + info.param.inner; });

TEST(PopupLuckyWheelSegments, TheNumberIsTheNameAfterItsPrefixAndNothingElsePays) {
  struct Case {
    const char* name;
    size_t prefix;
    float number;
  };
  // Spaces around the number do not matter, so "Seg 2.5 " gives 2.5. A name that ends with its
  // prefix, or is shorter than it, gives 0, and so does a rest that is not a number: "Mult2" read
  // with a prefix of 3 leaves "t2".
  for (const Case c : {Case{"Seg500", 3, 500}, Case{"Mult2", 4, 2}, Case{"Seg 2.5 ", 3, 2.5f},
                       Case{"Seg", 3, 0}, Case{"Se", 3, 0}, Case{"", 3, 0}, Case{"", 4, 0},
                       Case{"Segx5", 3, 0}, Case{"Mult0", 4, 0}, Case{"Mult2", 3, 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(PopupLuckyWheel::SegmentNumber(c.name, c.prefix), c.number);
  }
}

TEST_F(PopupLuckyWheelTest, APressWithNoSpinLeftDuringASpinOnlyShowsTheNoticeAndTheSpinGoesOn) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  ASSERT_TRUE(Spin());
  // Far enough into the spin for its speed to have dropped, yet long before the stop.
  world.Frame(100);
  const float speed = wheel->speed();
  ASSERT_TRUE(Spin());
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text, Helper::GetText("enought_spin"));
  EXPECT_TRUE(wheel->isSpin());
  // A lower speed shows that the second press did not start the spin afresh.
  EXPECT_LT(wheel->speed(), speed);
  // The refused press must not take the count below zero.
  EXPECT_EQ(wheel->countSpin(), 0);
  DismissNotice();
  ASSERT_TRUE(RunSpin());
}

TEST_F(PopupLuckyWheelTest, ClosingDuringASpinHaltsTheWheelsAndReopeningGoesOnToTheStoredPrize) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  ASSERT_TRUE(Spin());
  const int64_t stored = LoginResult::gold();
  world.Frame(120);
  CloseWheel();
  // Read after CloseWheel() has settled, since the wheels may still turn in the frames before the
  // popup is gone.
  const float angle = wheel->luckyWheel1->localRotation;
  const float speed = wheel->speed();
  world.Advance(5);
  EXPECT_FLOAT_EQ(wheel->luckyWheel1->localRotation, angle);
  EXPECT_FLOAT_EQ(wheel->speed(), speed);
  EXPECT_TRUE(wheel->isSpin());
  // The prize is in the store but has not been told, so closing the popup must not give it away on
  // the panel.
  EXPECT_EQ(PanelGold(), Money(5000));
  ASSERT_TRUE(OpenWheel());
  // OpenWheel() lets frames pass while it settles, so the wheels have already moved on from the
  // angle they were halted at.
  EXPECT_NE(wheel->luckyWheel1->localRotation, angle);
  EXPECT_LT(wheel->speed(), speed);
  ASSERT_TRUE(RunSpin());
  // Going on with a halted spin must not draw or pay a second prize.
  EXPECT_EQ(LoginResult::gold(), stored);
  EXPECT_EQ(PanelGold(), Money(stored));
}

TEST_F(PopupLuckyWheelTest, AGivenSpinIsKeptAcrossALobbyVisitUntilItIsUsed) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  CloseWheel();
  // The new lobby has a new popup, so a caption of 1 there shows that the spin outlives the popup
  // it was given in.
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  ASSERT_TRUE(Spin());
  ASSERT_TRUE(RunSpin());
  DismissNotice();
  EXPECT_EQ(Caption(), "0");
  CloseWheel();
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "0");
  // The tap lands and Spin() is true, but with the day's spin used no wheel turns and the notice
  // says so.
  ASSERT_TRUE(Spin());
  EXPECT_FALSE(Wheel()->isSpin());
  Settle();
  EXPECT_EQ(Notice()->txtContent->text, Helper::GetText("enought_spin"));
}

TEST_F(PopupLuckyWheelTest, AnUnusedSpinEndsWithItsDayAndTheNextDayGivesOneSpin) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  CloseWheel();
  // The next local day, first in the same lobby and then in a new one.
  Sleep(24 * 3600);
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  EXPECT_EQ(platform::Prefs::GetInt("05/21/2026lucky"), 1);
  // The key of the day before is removed when the new day's spin is given, so old days do not pile
  // up in the save.
  EXPECT_FALSE(platform::Prefs::HasKey("05/20/2026lucky"));
  CloseWheel();
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  ASSERT_TRUE(Spin());
  EXPECT_EQ(Caption(), "0");
  // Asked of the class and not of the open popup, so this answer has to follow the used spin in
  // the store.
  EXPECT_FALSE(PopupLuckyWheel::SpinWaiting());
  ASSERT_TRUE(RunSpin());
  DismissNotice();
  CloseWheel();
  // The day after that, a spin used the day before does not take today's.
  Sleep(24 * 3600);
  // The waiting spin is known before the wheel is opened on the new day.
  EXPECT_TRUE(PopupLuckyWheel::SpinWaiting());
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(Caption(), "1");
  EXPECT_FALSE(platform::Prefs::HasKey("05/21/2026lucky_used"));
}

TEST_F(PopupLuckyWheelTest, AWheelLeftOpenIntoTheNextDayGivesThatDaysSpinAtThePress) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(Spin());
  ASSERT_TRUE(RunSpin());
  DismissNotice();
  EXPECT_EQ(Caption(), "0");
  Sleep(24 * 3600);
  // The popup was not closed and opened again, so the press itself has to notice the new day, give
  // its spin and use it. The caption therefore reads 0 straight after.
  ASSERT_TRUE(Spin());
  EXPECT_TRUE(Wheel()->isSpin());
  EXPECT_EQ(Caption(), "0");
  EXPECT_EQ(platform::Prefs::GetInt("05/21/2026lucky_used"), 1);
}

TEST_F(PopupLuckyWheelTest, TheRimLightsChaseWhileTheWheelsTurnAndTwinkleAtRest) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  LuckyWheel::Game::RimLights* lights = Wheel()->lights;
  ASSERT_GE(lights->bulbs.size(), 12u);
  // Collects the indexes of the bulbs that have the lit colour, so that two moments can be
  // compared as lists.
  auto litOnes = [&] {
    std::vector<size_t> lit;
    for (size_t i = 0; i < lights->bulbs.size(); ++i)
      if (lights->bulbs[i]->color == lights->lit) lit.push_back(i);
    return lit;
  };
  const auto atRest = litOnes();
  // At rest half of the bulbs are lit, rounded down by the whole-number division.
  EXPECT_EQ(atRest.size(), lights->bulbs.size() / 2);
  ASSERT_TRUE(Spin());
  world.Frame(10);
  const auto first = litOnes();
  // In the chase one bulb in each kChaseGap is lit, fewer than at rest if the gap is above 2.
  EXPECT_EQ(first.size(), lights->bulbs.size() / LuckyWheel::Game::RimLights::kChaseGap);
  // Three frames are enough for the chase to move on to other bulbs.
  world.Frame(3);
  EXPECT_NE(litOnes(), first);
}

// The daily spin as the clock moves: at each step the wheel is opened at the time the step
// sets, the spins it offers are counted, and a spin offered is used.
struct ClockWalk {
  const char* name;
  std::time_t start;
  // Seconds to add to UTC for the player's local time, as in 7 * 3600.
  long utcOffset;
  std::vector<std::pair<std::time_t, int>> steps;  // seconds from `start`, spins offered there
};

constexpr std::time_t kDay = 24 * 3600;

class PopupLuckyWheelClockTest : public PopupLuckyWheelTest,
                                 public ::testing::WithParamInterface<ClockWalk> {};

// The steps tell how many spins to expect at each time, and the test checks the wheel,
// SpinWaiting() and the lobby's badge against the same number.
TEST_P(PopupLuckyWheelClockTest, TheDailySpinComesOnceForEachDayLaterThanTheLastOneGiven) {
  const ClockWalk& walk = GetParam();
  SetClock(walk.start, walk.utcOffset);
  StartLobby(5000);
  int spins = 0, expected = 0;
  for (const auto& [at, offered] : walk.steps) {
    SCOPED_TRACE("at " + std::to_string(at) + " s");
    // Each step is measured from the walk's start and not from the step before it, so a smaller
    // number than the last one turns the clock back.
    SetClock(walk.start + at, walk.utcOffset);
    ASSERT_TRUE(OpenWheel());
    EXPECT_EQ(Wheel()->countSpin(), offered);
    EXPECT_EQ(PopupLuckyWheel::SpinWaiting(), offered > 0);
    // The lobby's badge agrees once it looks again.
    world.Advance(2);
    EXPECT_EQ(Lobby()->badgeLuckyWheel->activeSelf(), offered > 0);
    const int64_t before = LoginResult::gold();
    ASSERT_TRUE(Spin());
    // Whether a spin began is taken from the wheel and counted, then compared with the offers at
    // the end. A spin that should have been refused would make the two totals differ.
    if (Wheel()->isSpin()) {
      ++spins;
      // 25000 is the dearest pair in the aimed cases, 5000 x 5, so one press cannot have paid more
      // than one prize.
      EXPECT_LE(LoginResult::gold() - before, 25000);
      ASSERT_TRUE(RunSpin());
      EXPECT_EQ(Wheel()->countSpin(), 0);
      EXPECT_FALSE(PopupLuckyWheel::SpinWaiting());
    } else {
      // A refused press leaves the gold as it was.
      EXPECT_EQ(LoginResult::gold(), before);
    }
    expected += offered;
    DismissNotice();
    CloseWheel();
  }
  EXPECT_EQ(spins, expected);
}

const std::time_t kMay20 = Utc(2026, 5, 20, 10, 0, 0);

// A spin comes when the local day is later than the last day given. In ForwardAndBack, days 0 and
// 1 pay, going back to day 0 and again to day 1 pays nothing, and day 2 pays. In AcrossMidnight,
// 50 seconds after 23:59:00 is still the same day, while 90 seconds is 00:00:30 on the next. In
// AcrossLocalMidnight, 16:59 UTC plus seven hours is 23:59 local, so the same 90 seconds cross
// into a new day there.
INSTANTIATE_TEST_SUITE_P(
    Moves, PopupLuckyWheelClockTest,
    ::testing::Values(
        ClockWalk{"SameDayTwice", kMay20, 0, {{0, 1}, {3600, 0}}},
        ClockWalk{"ForwardADay", kMay20, 0, {{0, 1}, {kDay, 1}, {kDay + 60, 0}}},
        ClockWalk{
            "ForwardAndBack", kMay20, 0, {{0, 1}, {kDay, 1}, {0, 0}, {kDay, 0}, {2 * kDay, 1}}},
        ClockWalk{"BackBeforeTheFirst", kMay20, 0, {{0, 1}, {-kDay, 0}, {0, 0}, {kDay, 1}}},
        // Thirteen moves over seven days give seven spins, one a day.
        ClockWalk{"ToAndFroOverAWeek",
                  kMay20,
                  0,
                  {{0, 1},
                   {kDay, 1},
                   {0, 0},
                   {kDay, 0},
                   {2 * kDay, 1},
                   {kDay, 0},
                   {2 * kDay, 0},
                   {3 * kDay, 1},
                   {4 * kDay, 1},
                   {3 * kDay, 0},
                   {5 * kDay, 1},
                   {6 * kDay, 1},
                   {5 * kDay, 0},
                   {6 * kDay, 0}}},
        ClockWalk{"AcrossMidnight", Utc(2026, 5, 20, 23, 59, 0), 0, {{0, 1}, {50, 0}, {90, 1}}},
        // Midnight where the player lives, seven hours before midnight in UTC.
        ClockWalk{"AcrossLocalMidnight",
                  Utc(2026, 5, 20, 16, 59, 0),
                  7 * 3600,
                  {{0, 1}, {90, 1}, {-90, 0}}},
        ClockWalk{
            "AcrossAMonthEnd", Utc(2026, 5, 31, 23, 0, 0), 0, {{0, 1}, {2 * 3600, 1}, {0, 0}}},
        ClockWalk{
            "AcrossAYearEnd", Utc(2026, 12, 31, 23, 0, 0), 0, {{0, 1}, {2 * 3600, 1}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Saves from before the last day was kept hold only the day's own keys, which keep their meaning.
TEST(PopupLuckyWheelDays, ASaveWithOnlyTheDaysKeysKeepsWhatTheyMean) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    int offered;
  };
  for (const Case& c :
       {Case{"given today", {"05/20/2026lucky"}, 1},
        Case{"given and used today", {"05/20/2026lucky", "05/20/2026lucky_used"}, 0},
        Case{"used yesterday", {"05/19/2026lucky", "05/19/2026lucky_used"}, 1},
        Case{"nothing", {}, 1}}) {
    SCOPED_TRACE(c.name);
    // Each case starts in a world of its own and then writes just the keys it lists.
    TestWorld fresh;
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(fresh.engine().scenes());
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
    for (const char* key : c.keys) platform::Prefs::SetInt(key, 1);
    // Asked before the lobby is loaded, so the answer comes from the saved keys alone.
    EXPECT_EQ(PopupLuckyWheel::SpinWaiting(), c.offered > 0);
    // The player's save has to be written before Load(0) reads it.
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_8");
    LoginResult::Load(0);
    fresh.Load("LobbyScene");
    fresh.Frame();
    auto* lobby = fresh.Find("LobbyScene")->GetComponent<LobbyScene>();
    // Clicks the button component directly, without a tap at a place on the screen.
    lobby->btnLuckyWheel->GetComponent<platform::Button>()->Click();
    auto* wheel = lobby->popupLuckyWheel->GetComponent<PopupLuckyWheel>();
    EXPECT_EQ(wheel->countSpin(), c.offered);
    // The last day is kept as year, month and day in one number: 2026 * 10000 + 5 * 100 + 20. Such
    // numbers grow with the date, so 20261231 comes before 20270101, while the day keys' text
    // would put 12/31/2026 after 01/01/2027.
    EXPECT_EQ(platform::Prefs::GetInt(PopupLuckyWheel::kLastDayKey), 20260520);
    EXPECT_FALSE(platform::Prefs::HasKey("05/19/2026lucky"));
  }
}

// The wheels first show where they stopped, the two numbers paid lit under the needles, and the
// prize is told (and added to the panel) only after that moment; the next spin puts the lights out.
TEST_F(PopupLuckyWheelTest, TheStoppedWheelsShowThePaidNumbersLitBeforeThePrizesNotice) {
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  PopupLuckyWheel* wheel = Wheel();
  ASSERT_TRUE(Spin());
  const int64_t stored = LoginResult::gold();
  // RunSpin() would also run through the showing, so this loop stops in the first frame in which
  // the wheels are at rest.
  for (int i = 0; i < kLongestSpin && wheel->isSpin(); ++i) world.Frame();
  ASSERT_FALSE(wheel->isSpin());
  ASSERT_TRUE(wheel->showingStop());
  ASSERT_EQ(wheel->litSegments().size(), 2u);
  platform::Node* outer = NearestSegment(wheel->luckyWheel1, wheel->kimquay1);
  platform::Node* inner = NearestSegment(wheel->luckyWheel2, wheel->kimquay2);
  // The first wheel's segment comes first in the list, then the second wheel's.
  EXPECT_EQ(wheel->litSegments()[0], outer);
  EXPECT_EQ(wheel->litSegments()[1], inner);
  int litCount = 0;
  // Counts over both wheels, so a light left on at a third segment would be found. A segment
  // without a "Lit" child counts as dark.
  for (platform::Node* disc : {wheel->luckyWheel1, wheel->luckyWheel2})
    for (const auto& segment : disc->children())
      litCount += segment->Find("Lit") && segment->Find("Lit")->activeSelf() ? 1 : 0;
  EXPECT_EQ(litCount, 2);
  const int64_t prize = static_cast<int64_t>(PopupLuckyWheel::SegmentNumber(outer->name(), 3) *
                                             PopupLuckyWheel::SegmentNumber(inner->name(), 4));
  EXPECT_EQ(stored, 5000 + prize);

  // Stops 0.2 seconds before the showing ends, when nothing may be told yet. The further 0.4
  // seconds pass the end by about as much, so neither check hangs on one exact frame.
  world.Advance(PopupLuckyWheel::kStopShowSeconds - 0.2);
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(PanelGold(), Money(5000));
  world.Advance(0.4);
  EXPECT_FALSE(wheel->showingStop());
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(PanelGold(), Money(5000 + prize));
  // The numbers stay lit under the notice, until the next spin.
  EXPECT_TRUE(outer->Find("Lit")->activeSelf());
  DismissNotice();
  // The day's spin is used, so a new day is needed before the next press can turn the wheels and
  // put the lights out.
  Sleep(24 * 3600);
  ASSERT_TRUE(Spin());
  EXPECT_TRUE(wheel->litSegments().empty());
  EXPECT_FALSE(outer->Find("Lit")->activeSelf());
  EXPECT_FALSE(inner->Find("Lit")->activeSelf());
}

// Carries two opposite corners into world space and orders them again, so a mirrored node still
// gets a positive width and height. It fits nodes that are not tilted, because the other two
// corners are not looked at.
platform::Rect WorldRect(platform::Node* node) {
  const platform::Rect r = node->LocalRect();
  const platform::Vec2 a = node->WorldMatrix().Apply({r.x, r.y});
  const platform::Vec2 b = node->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so boxes that share just an edge do not overlap: with a from 0 to 10
// and b starting at 10, 10 < 10 is false.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class PopupLuckyWheelPlaceTest : public PopupLuckyWheelTest,
                                 public ::testing::WithParamInterface<platform::Vec2> {};

// Open, the wheel's frame (with its title and close button) lies on the screen and over none of
// the lobby's buttons, whatever the window's shape.
TEST_P(PopupLuckyWheelPlaceTest, TheFrameSitsOnTheScreenClearOfEveryLobbyButton) {
  // The window's shape is set before the lobby starts, so the lobby and the popup are laid out for
  // it.
  world.engine().SetViewport(GetParam());
  EnterLobby();
  ASSERT_TRUE(OpenWheel());
  // World positions are in canvas units with the origin in the middle, so the screen reaches half
  // the canvas size to each side.
  const platform::Vec2 canvas = world.engine().canvasSize();
  platform::Node* frame = world.Find("PopupLuckyWheelHolder/PopupLuckyWheel/Frame");
  ASSERT_NE(frame, nullptr);
  const platform::Rect panel = WorldRect(frame);
  EXPECT_GE(panel.x, -canvas.x / 2);
  EXPECT_LE(panel.x + panel.w, canvas.x / 2);
  EXPECT_GE(panel.y, -canvas.y / 2);
  EXPECT_LE(panel.y + panel.h, canvas.y / 2);
  const platform::Rect quit = WorldRect(Wheel()->btnQuit->node());
  // The close button may reach at most one unit past this edge of the frame, so the checks on the
  // frame hold for the button there too.
  EXPECT_LE(quit.y + quit.h, panel.y + panel.h + 1);
  LobbyScene* lobby = Lobby();
  for (platform::Node* button :
       {lobby->btnAvatar, lobby->btnHelp, lobby->btnSetting, lobby->btnExit, lobby->btnMissions,
        lobby->btnMission, lobby->btnLuckyWheel, lobby->btnGift}) {
    EXPECT_FALSE(Overlap(panel, WorldRect(button))) << button->name();
    // A round button's caption hangs under it.
    if (button->childCount() > 0) {
      EXPECT_FALSE(Overlap(panel, WorldRect(button->GetChild(0)))) << button->name();
    }
  }
  EXPECT_FALSE(Overlap(panel, WorldRect(lobby->playerInfo)));
}

// The shapes run from a very wide window to an upright one, where the room beside the frame is
// least.
INSTANTIATE_TEST_SUITE_P(Windows, PopupLuckyWheelPlaceTest,
                         ::testing::Values(platform::Vec2{1280, 720}, platform::Vec2{800, 480},
                                           platform::Vec2{960, 720}, platform::Vec2{1024, 768},
                                           platform::Vec2{2560, 1080}, platform::Vec2{720, 1280}),
                         [](const auto& info) {
                           // Names each case by its size, as in 1280x720.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace lobby_test
