/*
 * Follows the online gift from entering the lobby to the payout: a test sets the clock, enters the
 * lobby, lets game time run, opens the popup and compares timer, gold and button image with the
 * time played. Gold comes at ten per whole minute, so leftover seconds show only in the timer.
 * Some tests rewrite the start and earlier time kept in Prefs, or move the device's clock, and
 * check that the amount still follows the play time. A changed local date begins a new count, and
 * a paid claim empties both stored texts.
 */
#include <string>
#include <variant>

#include "Lobby/LobbyWorld.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupNotifi.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Core::Model::Helper;
using Core::Util::WallClock;
using Protocol::LoginResult;
using SourthCard::Popups::PopupGift;
using SourthCard::Popups::PopupNotifi;

// The gift popup as a player meets it: the lobby entered at a moment of the test's choosing, the
// gift button tapped some time later.
class PopupGiftTest : public LobbyTest {
 protected:
  // The lobby entered at `moment` (UTC), in a zone `utcOffset` seconds east of UTC.
  void EnterLobbyAt(std::time_t moment, int64_t gold = 5000, long utcOffset = 0) {
    // The clock and zone come first, because the lobby takes the start of the count and the local
    // date from them as it starts.
    SetClock(moment, utcOffset);
    StartLobby(gold);
  }
  // Looked up through Lobby() at each call, so a test that goes to a table and comes back asks
  // again instead of keeping an old pointer.
  PopupGift* Gift() { return Lobby()->popupGift->GetComponent<PopupGift>(); }
  PopupNotifi* Notice() { return Lobby()->popupNotifi->GetComponent<PopupNotifi>(); }
  bool OpenGift() { return Tap(Lobby()->btnGift); }
  // A failed ASSERT here returns from this helper only; the calling test runs on. Settle lets the
  // closing movement end before the popup is checked as hidden.
  void CloseGift() {
    ASSERT_TRUE(Tap(Gift()->btnQuit->node()));
    Settle();
    ASSERT_FALSE(Shown(Lobby()->popupGift));
  }
  const platform::Sprite* ClaimImage() {
    return Gift()->btnGet->node()->GetComponent<platform::Image>()->sprite;
  }
  std::string Stored(const std::string& key) {
    const platform::PrefMap& saved = world.store().Saved();
    auto it = saved.find(key);
    if (it == saved.end()) return "<none>";
    if (auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::to_string(std::get<int>(it->second));
  }
};

TEST_F(PopupGiftTest, OpenedFiveAndAHalfMinutesInItShowsFiftyAtOnceThenTicksOnAtTheSameTenAMinute) {
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  // 330 seconds hold five whole minutes, so the gold is 5 x 10 = 50, and the remaining 30 seconds
  // appear only in the timer.
  world.Advance(5 * 60 + 30);
  ASSERT_TRUE(OpenGift());
  PopupGift* gift = Gift();
  EXPECT_EQ(gift->gold, 50);
  EXPECT_EQ(gift->txtGold->text, "50");
  EXPECT_EQ(gift->txtTimer->text, "00 : 05 : 30");
  // Image 0 is the lit claim button, image 1 the one shown while there is nothing to claim.
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[0]);
  EXPECT_EQ(gift->txtTitler->text, Helper::GetText("giftonline_titler"));
  EXPECT_EQ(gift->txtDemNguoc->text, Helper::GetText("time_online"));
  EXPECT_EQ(gift->btnGet->node()->GetChild(0)->GetComponent<platform::Label>()->text,
            Helper::GetText("get_gift"));
  EXPECT_FALSE(gift->light->activeSelf());
  EXPECT_EQ(gift->txtRate->text, "10 gold a minute");

  // Fractions of a second keep the checks clear of the moment of each tick.
  world.Advance(1.1);
  EXPECT_EQ(gift->txtTimer->text, "00 : 05 : 31");
  world.Advance(28);
  EXPECT_EQ(gift->txtTimer->text, "00 : 05 : 59");
  EXPECT_EQ(gift->gold, 50);
  // Brings the count from about 359 to 360 seconds, where the sixth minute is complete and the
  // gold steps from 50 to 60 while the popup is open.
  world.Advance(1);
  EXPECT_EQ(gift->txtTimer->text, "00 : 06 : 00");
  EXPECT_EQ(gift->gold, 60);
  EXPECT_EQ(gift->txtGold->text, "60");
}

// Minutes watched and minutes away are worth the same, a reopening shows what the open popup
// would have reached, the button is lit whenever gold waits, and a claim pays what is shown.
TEST_F(PopupGiftTest, OpenOrClosedEveryMinuteCountsAlikeAndTheClaimPaysWhatIsShown) {
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(30);
  ASSERT_TRUE(OpenGift());
  PopupGift* gift = Gift();
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[1]);
  // 3:30 in all, three minutes of it watched: 30 gold. The 32 minutes spent closed later bring the
  // count to about 35:30, hence 350 and a balance of 5000 + 350.
  world.Advance(3 * 60);
  EXPECT_EQ(gift->txtGold->text, "30");
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[0]);
  CloseGift();
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(gift->txtGold->text, "30");
  CloseGift();
  world.Advance(32 * 60);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(gift->txtGold->text, "350");
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[0]);
  ASSERT_TRUE(Tap(gift->btnGet->node()));
  EXPECT_EQ(LoginResult::gold(), 5350);
}

TEST_F(PopupGiftTest, TwentySecondsInNothingCanBeClaimedAndThePressDoesNothing) {
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(20);
  ASSERT_TRUE(OpenGift());
  Settle();
  PopupGift* gift = Gift();
  EXPECT_EQ(gift->gold, 0);
  EXPECT_EQ(gift->txtGold->text, "0");
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[1]);
  // Taken after the popup has opened, so that only a sound from the press on the claim button
  // could change it.
  const int clicks = world.audio().playCount();
  ASSERT_TRUE(Tap(gift->btnGet->node()));
  Settle();
  EXPECT_EQ(world.audio().playCount(), clicks);
  EXPECT_EQ(LoginResult::gold(), 5000);
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));
  // A press that pays nothing leaves the stored start in place; only a paid claim empties it, and
  // losing it here would lose the seconds counted so far.
  EXPECT_NE(platform::Prefs::GetString(PopupGift::KEY_START_TIME), "");
}

TEST_F(PopupGiftTest, ClaimingSixMinutesPaysSixtySavesTheProfileAndEmptiesTheStoredCount) {
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(6 * 60);
  ASSERT_TRUE(OpenGift());
  PopupGift* gift = Gift();
  ASSERT_EQ(gift->gold, 60);
  ASSERT_TRUE(Tap(gift->btnGet->node()));

  // The claim reaches the balance in memory, the stored profile and the lobby's label, which
  // shortens 5060 to "5.06K".
  EXPECT_EQ(LoginResult::gold(), 5060);
  EXPECT_EQ(Stored("gold0"), "5060");
  EXPECT_EQ(Lobby()->txtGold->text, "5.06K");
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtTitler->text, Helper::GetText("notifi"));
  // Six minutes are 360 / 3600 = 0.1 hours.
  EXPECT_EQ(Notice()->txtContent->text,
            "Congratulations! You were online for 0.1 hours and received 60 gold.");
  EXPECT_TRUE(Notice()->btnSure->node()->activeSelf());
  // The notice must leave its holder on when it closes.
  EXPECT_FALSE(Notice()->closesParent());
  EXPECT_EQ(gift->gold, 0);
  EXPECT_EQ(gift->txtGold->text, "0");
  EXPECT_EQ(ClaimImage(), gift->listSprBtnGet[1]);
  EXPECT_EQ(Stored(PopupGift::KEY_START_TIME), "");
  EXPECT_EQ(Stored(PopupGift::KEY_ONLINE_TIME), "");

  // With the start gone, later openings go on from what the popup counted itself.
  ASSERT_TRUE(Tap(Notice()->btnSure->node()));
  Settle();
  CloseGift();
  // Ten minutes with the popup closed add nothing now: the start they would be measured from is
  // empty, and the popup's own counter only runs while it is open.
  world.Advance(10 * 60);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(gift->gold, 0);
  EXPECT_EQ(gift->txtTimer->text, "00 : 00 : 00");
}

// The message's "8" becomes the hours counted, "1000" the gold paid.
struct MessageCase {
  int minutes;
  // Kept as text, since the test is about how the number is written.
  const char* hours;
  const char* gold;
};

class PopupGiftMessageTest : public PopupGiftTest,
                             public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PopupGiftMessageTest, TheClaimMessageCountsHoursWithAtMostTwoDecimals) {
  const MessageCase c = GetParam();
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(c.minutes * 60);
  ASSERT_TRUE(OpenGift());
  ASSERT_TRUE(Tap(Gift()->btnGet->node()));
  EXPECT_EQ(Notice()->txtContent->text, std::string("Congratulations! You were online for ") +
                                            c.hours + " hours and received " + c.gold + " gold.");
}

// 5 / 60 = 0.0833 is cut to "0.08", 90 / 60 gives "1.5" without a trailing zero, and 120 / 60
// gives "2" without a decimal point.
INSTANTIATE_TEST_SUITE_P(Counts, PopupGiftMessageTest,
                         ::testing::Values(MessageCase{6, "0.1", "60"},
                                           MessageCase{5, "0.08", "50"},
                                           MessageCase{90, "1.5", "900"},
                                           MessageCase{120, "2", "1200"}));

TEST_F(PopupGiftTest, TheVietnameseMessageCarriesTheSameNumbers) {
  // Chosen before the lobby is entered, so that the lobby starts in Vietnamese. The hours keep the
  // decimal point in this language too.
  Core::Model::LaunchOptions::lang() = "vi";
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(6 * 60);
  ASSERT_TRUE(OpenGift());
  ASSERT_TRUE(Tap(Gift()->btnGet->node()));
  EXPECT_EQ(Notice()->txtContent->text, "Chúc mừng! Bạn đã online 0.1 giờ và nhận được 60 vàng.");
}

// Coming back enters the lobby anew, and with it a new start: the 80 gold left unclaimed are gone,
// and 61 seconds later the timer reads 1:01.
TEST_F(PopupGiftTest, ReturningFromATableStartsTheCountAgainFromZero) {
  EnterLobbyAt(Utc(2025, 12, 18, 9, 5, 7));
  world.Advance(8 * 60);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->gold, 80);
  CloseGift();
  ASSERT_TRUE(VisitTable());
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->gold, 0);
  EXPECT_EQ(Gift()->txtTimer->text, "00 : 00 : 00");
  world.Advance(61.1);
  EXPECT_EQ(Gift()->txtTimer->text, "00 : 01 : 01");
}

TEST(PopupGiftClock, EveryFieldHasAtLeastTwoDigits) {
  EXPECT_EQ(PopupGift::ClockText(0, 9, 10), "00 : 09 : 10");
  EXPECT_EQ(PopupGift::ClockText(0, 10, 9), "00 : 10 : 09");
  // Two digits are a minimum, not a width: three-digit hours are written out in full.
  EXPECT_EQ(PopupGift::ClockText(123, 59, 0), "123 : 59 : 00");
}

// The stored start holds only the day of the month; the count is the time the game ran since.
struct BoundaryCase {
  const char* name;
  std::time_t start;
  // Must stay below 60, because the expected clock text puts it in the minutes field with zero
  // hours.
  int minutesLater;
  long utcOffset;
};

class PopupGiftBoundaryTest : public PopupGiftTest,
                              public ::testing::WithParamInterface<BoundaryCase> {};

// For EndOfJanuary the UTC time goes from 23:50 on the 31st to 00:05 on the 1st, so the stored day
// number falls from 31 to 1. At seven hours east it is 06:50 to 07:05 on the same local day, and
// the 15 minutes must still give 150 gold.
TEST_P(PopupGiftBoundaryTest, TheCountIsTheTimeTheGameRanAlsoWhenTheUtcMonthTurns) {
  const BoundaryCase c = GetParam();
  EnterLobbyAt(c.start, 5000, c.utcOffset);
  const std::string dayKey = WallClock::DateKey();
  world.Advance(c.minutesLater * 60);
  // The count began on this local day.
  ASSERT_EQ(WallClock::DateKey(), dayKey);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->gold, c.minutesLater * PopupGift::kGoldPerCountedMinute);
  EXPECT_EQ(Gift()->txtTimer->text, PopupGift::ClockText(0, c.minutesLater, 0));
}

// Zones are picked so that the UTC month turns but the local date does not; a new local date would
// restart the count. WestOfUtc runs from 18:30 to 19:20 local on 30 April. SameUtcDay is the plain
// case with no turn at all.
INSTANTIATE_TEST_SUITE_P(
    Calendar, PopupGiftBoundaryTest,
    ::testing::Values(BoundaryCase{"EndOfJanuary", Utc(2026, 1, 31, 23, 50, 0), 15, 7 * 3600},
                      BoundaryCase{"EndOfFebruary", Utc(2026, 2, 28, 23, 58, 30), 3, 7 * 3600},
                      BoundaryCase{"LeapDay", Utc(2028, 2, 29, 23, 40, 0), 45, 9 * 3600},
                      BoundaryCase{"EndOfYear", Utc(2025, 12, 31, 23, 59, 59), 1, 3600},
                      BoundaryCase{"WestOfUtc", Utc(2026, 4, 30, 23, 30, 0), 50, -5 * 3600},
                      BoundaryCase{"SameUtcDay", Utc(2026, 6, 15, 10, 0, 0), 59, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupGiftTest, AStoredStartRewrittenAheadOrLongAgoPaysOnlyTheTimeTheGameRan) {
  EnterLobbyAt(Utc(2026, 3, 10, 12, 0, 0));
  world.Advance(3 * 60);
  // Against an entry at 12:00 on the 10th these starts lie an hour ahead, on the day before, and
  // twelve hours back. All must pay the same three minutes, 30 gold.
  for (const char* start : {"10:13:0:0", "9:0:0:0", "10:0:0:0"}) {
    SCOPED_TRACE(start);
    platform::Prefs::SetString(PopupGift::KEY_START_TIME, start);
    // Clears the time carried over from the previous opening, so each start is tried from the same
    // state.
    platform::Prefs::SetString(PopupGift::KEY_ONLINE_TIME, "0:0:0");
    ASSERT_TRUE(OpenGift());
    EXPECT_EQ(Gift()->gold, 3 * PopupGift::kGoldPerCountedMinute);
    // Each opening and closing takes a moment of play of its own.
    EXPECT_EQ(Gift()->txtTimer->text.substr(0, 7), "00 : 03");
    CloseGift();
  }
}

// The device's clock moved while the lobby is open, after `before` seconds of play and before
// `after` more: the count is the time the game ran, unless the move changed the local date, which
// begins the new day's count at the opening.
struct ClockMove {
  const char* name;
  std::time_t start;  // UTC
  long utcOffset;
  int before;
  // Seconds the clock jumps, negative for back. They are no play time and never enter the expected
  // count.
  long move;
  int after;
  bool newDay;
};

class PopupGiftClockMoveTest : public PopupGiftTest,
                               public ::testing::WithParamInterface<ClockMove> {};

TEST_P(PopupGiftClockMoveTest, WhatIsShownAndPaidIsTheTimeTheGameRanWhateverTheClockSays) {
  const ClockMove c = GetParam();
  EnterLobbyAt(c.start, 5000, c.utcOffset);
  const std::string firstDay = WallClock::DateKey();
  world.Advance(c.before);
  // Sleep moves the device's clock by c.move without running the game, which is what sets it apart
  // from Advance.
  Sleep(c.move);
  // Guards the table itself: a case whose move does not change the local date as it claims would
  // test the wrong rule.
  ASSERT_EQ(WallClock::DateKey() != firstDay, c.newDay) << WallClock::DateKey();
  world.Advance(c.after);
  ASSERT_TRUE(OpenGift());
  // ForwardWithinTheDayAfterPlay has 240 + 90 = 330 seconds of play, so 330 / 60 = 5 whole
  // minutes, 50 gold and "00 : 05 : 30"; the twelve hours of the move leave no trace. The division
  // comes first to drop the incomplete minute.
  const int counted = c.newDay ? 0 : c.before + c.after;
  EXPECT_EQ(Gift()->gold, counted / 60 * PopupGift::kGoldPerCountedMinute);
  EXPECT_EQ(Gift()->txtTimer->text,
            PopupGift::ClockText(counted / 3600, counted % 3600 / 60, counted % 60));
  if (c.newDay) {
    // The new day's count starts at this opening, on the game's time again.
    CloseGift();
    world.Advance(2 * 60);
    ASSERT_TRUE(OpenGift());
    EXPECT_EQ(Gift()->gold, 2 * PopupGift::kGoldPerCountedMinute);
  }
  // Read before the tap, because a paid claim sets the popup's gold back to 0. An amount below
  // kMinClaim pays nothing and the balance stays at 5000.
  const int shown = Gift()->gold;
  ASSERT_TRUE(Tap(Gift()->btnGet->node()));
  EXPECT_EQ(LoginResult::gold(), 5000 + (shown >= PopupGift::kMinClaim ? shown : 0));
  EXPECT_EQ(Stored("gold0"), std::to_string(LoginResult::gold()));
}

constexpr long kHour = 3600;

// Any change of the local date counts as a new day, also a step back: BackAcrossMidnight goes from
// 00:40 to 22:40 the day before. Crossing a UTC month end within one local day does not count. The
// move of a whole year lands on the same day and month, but the date key includes the year, so it
// is a new day.
INSTANTIATE_TEST_SUITE_P(
    Moves, PopupGiftClockMoveTest,
    ::testing::Values(
        // 00:01 local, then the clock set to 23:59: ten seconds of play are ten seconds.
        ClockMove{"ForwardToTheEndOfTheDay", Utc(2026, 5, 19, 17, 1, 0), 7 * kHour, 0,
                  23 * kHour + 58 * 60, 10, false},
        ClockMove{"ForwardWithinTheDayAfterPlay", Utc(2026, 5, 20, 1, 0, 0), 7 * kHour, 4 * 60,
                  12 * kHour, 90, false},
        ClockMove{"BackWithinTheDay", Utc(2026, 5, 20, 5, 0, 0), 7 * kHour, 5 * 60, -2 * kHour,
                  5 * 60, false},
        ClockMove{"BackBeforeTheLobbyStarted", Utc(2026, 5, 20, 9, 0, 0), 0, 7 * 60, -8 * kHour, 0,
                  false},
        ClockMove{"ForwardAcrossMidnight", Utc(2026, 5, 20, 16, 0, 0), 7 * kHour, 10 * 60,
                  2 * kHour, 60, true},
        ClockMove{"BackAcrossMidnight", Utc(2026, 5, 19, 17, 30, 0), 7 * kHour, 10 * 60, -2 * kHour,
                  60, true},
        ClockMove{"ForwardAcrossTheUtcMonthEnd", Utc(2026, 1, 31, 20, 0, 0), 7 * kHour, 3 * 60,
                  5 * kHour, 4 * 60, false},
        ClockMove{"BackAcrossTheUtcMonthEnd", Utc(2026, 3, 1, 0, 30, 0), 7 * kHour, 2 * 60,
                  -2 * kHour, 2 * 60, false},
        ClockMove{"ForwardAcrossTheLocalMonthEnd", Utc(2026, 4, 30, 16, 0, 0), 7 * kHour, 6 * 60,
                  3 * kHour, 0, true},
        ClockMove{"ForwardAWholeYearToTheSameDate", Utc(2026, 5, 20, 3, 0, 0), 7 * kHour, 2 * 60,
                  365 * 24 * kHour, 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored start that is not a day, hour, minute and second counts as no start: the counters
// stay as they were.
class PopupGiftDamagedTest : public PopupGiftTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(PopupGiftDamagedTest, ADamagedStartLeavesTheCountersAsTheyWere) {
  EnterLobbyAt(Utc(2026, 3, 10, 12, 0, 0));
  world.Advance(2 * 60);
  ASSERT_TRUE(OpenGift());
  // The popup counts these seconds itself while open, which gives it 2:30 of its own to fall back
  // on.
  world.Advance(30.1);
  ASSERT_EQ(Gift()->txtTimer->text, "00 : 02 : 30");
  CloseGift();
  platform::Prefs::SetString(PopupGift::KEY_START_TIME, GetParam());
  // Ten minutes pass with no usable start, so the reopening cannot add them and shows the same
  // 2:30 and 20 gold as before.
  world.Advance(10 * 60);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->txtTimer->text, "00 : 02 : 30");
  EXPECT_EQ(Gift()->gold, 20);
}

// The texts break the form in different ways: too few or too many fields, day 32, hour 24, minute
// 60, a negative hour, empty fields, and a number too large for 64 bits. A space, a plus sign or a
// trailing letter also spoils the text, so a lenient number parser would not do.
INSTANTIATE_TEST_SUITE_P(Texts, PopupGiftDamagedTest,
                         ::testing::Values("x", "10:12:0", "10:12:0:0:0", "32:12:0:0", "10:24:0:0",
                                           "10:12:60:0", "10:-1:0:0", "10:12: 0:0",
                                           ":::", "99999999999999999999:1:1:1", "10:12:0:0x",
                                           "+10:12:0:0"));

TEST_F(PopupGiftTest, ADamagedEarlierTimeCountsAsNoneStoredAndTheClockStillRuns) {
  EnterLobbyAt(Utc(2026, 3, 10, 12, 0, 0));
  platform::Prefs::SetString(PopupGift::KEY_ONLINE_TIME, "a:b:c");
  world.Advance(5 * 60);
  ASSERT_TRUE(OpenGift());
  // With the earlier time unreadable, the five minutes before this opening are not counted. The
  // timer starts at zero and must still tick on from there.
  EXPECT_EQ(Gift()->gold, 0);
  world.Advance(60.1);
  EXPECT_EQ(Gift()->txtTimer->text, "00 : 01 : 00");
}

TEST_F(PopupGiftTest, TheFirstOpeningOnALaterDayStartsTheCountAnewAndForgetsTheDayBefore) {
  EnterLobbyAt(Utc(2026, 3, 10, 21, 0, 0), 5000, 2 * 3600);
  const std::string firstDay = WallClock::DateKey();
  ASSERT_EQ(firstDay, "03/10/2026");
  // At two hours east the lobby was entered at 23:00 on the 10th, so 90 minutes pass local
  // midnight while UTC is still on the 10th.
  Sleep(90 * 60);  // 00:30 local on the 11th
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->gold, 0);
  EXPECT_EQ(Gift()->txtTimer->text, "00 : 00 : 00");
  EXPECT_EQ(Stored(PopupGift::KEY_ONLINE_TIME), "0:0:0");
  // The start is written in UTC, hence day 10 at 22:30, while the day's key uses the local date,
  // the 11th.
  EXPECT_EQ(Stored(PopupGift::KEY_START_TIME), "10:22:30:0");
  EXPECT_EQ(Stored("03/11/2026"), "1");
  EXPECT_EQ(Stored(firstDay), "<none>");
  CloseGift();
  // The new start works like one set on entering: four minutes closed are worth 40 gold.
  world.Advance(4 * 60);
  ASSERT_TRUE(OpenGift());
  EXPECT_EQ(Gift()->gold, 40);
}

}  // namespace
}  // namespace lobby_test
