/*
 * Checks what the lobby does for a player with less gold than the 200 the cheapest table asks:
 * which offers the notice makes, where each one leads, and how notice and tiles look on screen.
 * The first two fixtures drive a headless world through the helpers of LobbyTest, while the render
 * fixture draws real pixels and measures rectangles. In both, the clock and the stored player have
 * to be in place before the lobby loads, because the notice comes up by itself once the lobby is
 * open.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Util/WallClock.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyScene.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using SourthCard::Popups::PopupLuckyWheel;
using SourthCard::Popups::PopupNotifi;

class LobbyWaysBackTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // This moment falls on the day SpinUsedToday stores as 20260520. Change the two together, or
    // the spin counts for another day.
    SetClock(Utc(2026, 5, 20, 10, 0, 0));
  }
  // Usable only after StartLobby: Lobby() gives null while no lobby is loaded, and the result is
  // not checked here.
  PopupNotifi* Notice() { return Lobby()->popupNotifi->GetComponent<PopupNotifi>(); }
  // The captions of the offers the notice shows, left to right.
  std::vector<std::string> Offers() {
    std::vector<std::string> captions;
    // Hidden buttons are skipped, so a missing offer shortens the list instead of leaving a blank.
    // The caption is found by the button's node name, which ties this to buttons that sit directly
    // under Frame.
    for (platform::Button* offer : Notice()->btnOffers)
      if (offer->node()->activeInHierarchy())
        captions.push_back(
            world.TextOf("PopupNotifiHolder/PopupNotifi/Frame/" + offer->node()->name() + "/Text"));
    return captions;
  }
  // The day's free spin already taken, as a visit earlier today leaves it.
  void SpinUsedToday() {
    // Call this before StartLobby, so the lobby already finds the spin used when it opens.
    platform::Prefs::SetInt(PopupLuckyWheel::DayKey(), 1);
    platform::Prefs::SetInt(PopupLuckyWheel::UsedKey(), 1);
    platform::Prefs::SetInt(PopupLuckyWheel::kLastDayKey, 20260520);
  }
};

TEST_F(LobbyWaysBackTest, APlayerWithLessThanTheCheapestTableIsToldAndOfferedEveryWayBack) {
  // One gold short of the price; the test that starts with 200 holds the other side of this limit.
  StartLobby(199);
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Notice()->txtContent->text,
            "You have 199 gold, less than the 200 the cheapest table asks. Ways back to gold:");
  // The gift stands at 0 because the player has only just arrived and it grows with time in the
  // lobby.
  EXPECT_EQ(Offers(), (std::vector<std::string>{"+2000 gold", "Gift: 0", "Lucky wheel"}));
  EXPECT_TRUE(Notice()->btnSure->node()->activeInHierarchy());
}

TEST_F(LobbyWaysBackTest, WithTheDaysSpinUsedTheWheelIsNotOffered) {
  SpinUsedToday();
  StartLobby(0);
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  EXPECT_EQ(Offers(), (std::vector<std::string>{"+2000 gold", "Gift: 0"}));
}

TEST_F(LobbyWaysBackTest, APlayerWhoCanAffordTheCheapestTableIsNotStopped) {
  // Exactly the price is enough, so the comparison with 200 must stay strict.
  StartLobby(200);
  Settle();
  EXPECT_FALSE(Shown(Lobby()->popupNotifi));
}

TEST_F(LobbyWaysBackTest, TheGiftsOfferCarriesTheGoldItHoldsWhenTheRefusalComes) {
  StartLobby(100);
  Settle();
  // With 100 gold the notice is already up on opening. It has to be closed before the table can be
  // tapped.
  ASSERT_TRUE(Tap(Notice()->btnSure->node()));
  Settle();
  // Twelve minutes in the lobby at the gift's one rate.
  world.Advance(12 * 60);
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  // The table's own refusal comes first, then the same text as on opening, joined by a line break
  // in one notice.
  EXPECT_EQ(Notice()->txtContent->text,
            "This table needs 200 gold to join; you have 100.\nYou have 100 gold, less than the "
            "200 the cheapest table asks. Ways back to gold:");
  // 120 gold for twelve minutes is ten a minute. The short settles around the wait add under two
  // seconds, worth less than one gold, so the figure stays exact.
  EXPECT_EQ(Offers(), (std::vector<std::string>{"+2000 gold", "Gift: 120", "Lucky wheel"}));
}

// Each offer closes the notice and opens its own way back.
struct OfferCase {
  size_t index;
  const char* popup;  // the lobby's popup it opens; none for the video, which pays at once
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OfferCase. It makes a failing case readable by its index.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << "offer " << c.index; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one LobbyTest already derives from.
class LobbyOfferTest : public LobbyWaysBackTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(LobbyOfferTest, ATappedOfferClosesTheNoticeAndOpensItsWay) {
  // Starting from nothing keeps all three offers on show and makes any gold counted later the
  // offer's own payment.
  StartLobby(0);
  Settle();
  ASSERT_TRUE(Shown(Lobby()->popupNotifi));
  ASSERT_TRUE(Tap(Notice()->btnOffers[GetParam().index]->node()));
  Settle();
  const std::string popup = GetParam().popup;
  if (popup.empty()) {
    // The desktop's house advert stands in for the video; closed, it pays the free gold.
    world.Advance(40);
    // Back is pressed at most three times and no more once the gold has arrived, so no further
    // press reaches the lobby.
    for (int i = 0; i < 3 && Protocol::LoginResult::gold() == 0; ++i) {
      world.Key(platform::Key::Back);
      world.Advance(2);
    }
    EXPECT_EQ(Protocol::LoginResult::gold(), 2000);
  } else {
    EXPECT_FALSE(Shown(Lobby()->popupNotifi));
    EXPECT_TRUE(Shown(world.Find(popup)));
  }
}

// The indices follow btnOffers from left to right, the same order as the captions in Offers().
INSTANTIATE_TEST_SUITE_P(Offers, LobbyOfferTest,
                         ::testing::Values(OfferCase{0, ""},
                                           OfferCase{1, "PopupGiftHolder/PopupGift"},
                                           OfferCase{2, "PopupLuckyWheelHolder/PopupLuckyWheel"}));

// The notice and the tiles as a player sees them, in each language at two window sizes.
struct LookCase {
  const char* lang;
  int width, height;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.lang << " at " << c.width; }

class LobbyWaysBackRenderTest : public ::testing::TestWithParam<LookCase> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so the window size can be read
  // this early.
  LobbyWaysBackRenderTest() : world(GetParam().width, GetParam().height) {}
  void SetUp() override {
    Core::Model::LaunchOptions::lang() = GetParam().lang;
    // A fatal failure in SetUp keeps the test body from running, so nothing is measured on a
    // target that could not be made.
    ASSERT_TRUE(world.target().ok());
    Scenes::RegisterAll(world.engine().scenes());
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
    // 150 is under the 200 of the cheapest table, which brings up the notice without a tap.
    platform::Prefs::SetString("gold0", "150");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_9");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frames(2);
    world.Settle();
  }
  // For example "ways_back_en_1280.png". The height is not part of the name, so two sizes of equal
  // width would overwrite each other's picture.
  std::string Name(const std::string& what) {
    return what + "_" + GetParam().lang + "_" + std::to_string(GetParam().width) + ".png";
  }
  // Whether `inner`'s rectangle lies inside `outer`'s on the screen.
  static bool Inside(platform::Node* inner, platform::Node* outer) {
    // Compares two opposite corners of each rectangle after moving them to world space. That is
    // enough only while neither node is rotated or mirrored. Touching edges count as inside.
    const platform::Rect a = inner->LocalRect(), b = outer->LocalRect();
    const platform::Vec2 lo = inner->WorldMatrix().Apply({a.x, a.y});
    const platform::Vec2 hi = inner->WorldMatrix().Apply({a.x + a.w, a.y + a.h});
    const platform::Vec2 olo = outer->WorldMatrix().Apply({b.x, b.y});
    const platform::Vec2 ohi = outer->WorldMatrix().Apply({b.x + b.w, b.y + b.h});
    return lo.x >= olo.x && lo.y >= olo.y && hi.x <= ohi.x && hi.y <= ohi.y;
  }
  SoftwareWorld world;
};

TEST_P(LobbyWaysBackRenderTest, TheOffersSitInTheNoticeApartAndTheTilesOutOfReachAreMarked) {
  world.Save(Name("ways_back"));
  platform::Node* frame = world.Find("PopupNotifiHolder/PopupNotifi/Frame");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->activeInHierarchy());
  std::vector<platform::Node*> shown;
  // BtnSure comes last on purpose: the spacing loop below leaves out the final entry.
  for (const char* name : {"BtnOffer0", "BtnOffer1", "BtnOffer2", "BtnSure"}) {
    platform::Node* button = frame->Find(name);
    ASSERT_TRUE(button->activeInHierarchy()) << name;
    EXPECT_TRUE(Inside(button, frame)) << name;
    shown.push_back(button);
  }
  // With four buttons the bound is i + 1 < 3, so i takes 0 and 1 and only neighbouring offers are
  // compared. The strict comparison demands a real gap, not just touching edges.
  for (size_t i = 0; i + 1 < shown.size() - 1; ++i) {
    const platform::Rect r = shown[i]->LocalRect();
    const float right = shown[i]->WorldMatrix().Apply({r.x + r.w, 0}).x;
    const platform::Rect n = shown[i + 1]->LocalRect();
    EXPECT_LT(right, shown[i + 1]->WorldMatrix().Apply({n.x, 0}).x) << i;
  }
  // The text ends above the offers.
  platform::Node* text = frame->Find("TxtContent");
  const platform::Rect t = text->LocalRect();
  const platform::Rect o = shown[0]->LocalRect();
  // World y grows upwards: the text's lowest edge is t.y and the offer's top is o.y + o.h.
  EXPECT_GT(text->WorldMatrix().Apply({0, t.y}).y, shown[0]->WorldMatrix().Apply({0, o.y + o.h}).y);

  // Closed, the notice leaves the tiles, each marked: 150 gold is less than any entry gold.
  auto* notice = frame->parent()->GetComponent<SourthCard::Popups::PopupNotifi>();
  const platform::Rect r = notice->btnSure->node()->LocalRect();
  world.engine().PushTap(notice->btnSure->node()->WorldMatrix().Apply({r.x + r.w / 2, 0}));
  // The pushed tap is handled as frames run, and the rest of the 40 let the notice move away
  // before the tiles are read.
  world.Frames(40);
  world.Settle();
  world.Save(Name("tiles_locked"));
  auto* manager = world.Find("Lobby/Tables")->GetComponent<SourthCard::Lobby::LobbyManager>();
  for (platform::Node* mark : manager->lockMarks) {
    ASSERT_TRUE(mark->activeInHierarchy());
    // The band across the tile is red, where the tile's own panel is dark teal.
    const platform::Color band = world.PixelAt(mark->Find("Band")->WorldMatrix().Apply({-100, 18}));
    // Dark teal has more green than red, so a tile without its band fails; the 0.2 margin rules
    // out a near-grey pixel.
    EXPECT_GT(band.r, band.g + 0.2f);
  }
}

// The two sizes also differ in proportion, 16:9 against 5:3, so the layout is tried in a wider and
// a narrower window.
INSTANTIATE_TEST_SUITE_P(Looks, LobbyWaysBackRenderTest,
                         ::testing::Values(LookCase{"en", 1280, 720}, LookCase{"vi", 1280, 720},
                                           LookCase{"en", 800, 480}, LookCase{"vi", 800, 480}));

}  // namespace
}  // namespace lobby_test
