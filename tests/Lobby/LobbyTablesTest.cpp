/*
 * Checks the lobby's five tiers, their tiles and the way from a tile to a table. One list holds
 * the expected button, text key and entry gold of each tier, and the tests index it by tier
 * number. Tapping a tile first writes its stake and entry gold to the shared GameStatic state; the
 * lobby then compares the entry gold with the player's and either shows the loading bar or a
 * notice. The tests read that state, the popups and the active scene, and the last group checks
 * the bar's caption in both directions.
 */
#include <array>
#include <ostream>
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "Lobby/LobbyTableConfig.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupNotifi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Brivane::Config::GameStatic;
using Core::Model::Helper;

// What one tier is expected to show: its button's name under Lobby/TierRow, the key of its
// caption, and the entry gold both as a number and as text.
struct TierCase {
  const char* button;
  const char* labelKey;
  int64_t entry;
  const char* entryText;  // the amount as the tiles write it
};

// The position is the tier number used by the tests below, counted from 0: index 2 is BtnDaiGia
// with 5000 gold. Changing the order changes what those numbers mean.
const std::array<TierCase, 5> kTiers{{
    {"BtnBinhDan", "binh_dan", 200, "200"},
    {"BtnThieuGia", "thieu_gia", 2000, "2K"},
    {"BtnDaiGia", "dai_gia", 5000, "5K"},
    {"BtnTaDien", "ta_dien", 2000000, "2M"},
    {"BtnDiaChu", "dia_chu", 200000000, "200M"},
}};

// Expects the label on the button's first child.
platform::Label* Caption(platform::Node* button) {
  return button->GetChild(0)->GetComponent<platform::Label>();
}

TEST_F(LobbyTest, EveryTierShowsItsFourTablesAndOnlyItsOwnLabelInTheSelectionColour) {
  StartLobby(5000);
  LobbyManager* manager = Manager();
  const std::string coin = " " + Helper::GetText("coin");
  // Stops here if the text is empty, as the amounts below would then be compared with no unit
  // behind them.
  ASSERT_NE(coin, " ");
  // The lobby opens on the first tier; then each tier in turn, and the last one again.
  std::array<int, 7> order{0, 1, 2, 3, 4, 2, 2};
  for (size_t step = 0; step < order.size(); ++step) {
    const TierCase& tier = kTiers[static_cast<size_t>(order[step])];
    // Step 0 checks the lobby as it opens, without a tap. The last step taps the tier already
    // chosen, which must change nothing.
    if (step > 0) {
      ASSERT_TRUE(Tap(world.Find(std::string("Lobby/TierRow/") + tier.button)));
    }
    SCOPED_TRACE(tier.labelKey);
    for (int i = 0; i < LobbyManager::kTiles; ++i) {
      TableTaiXiu* tile = Tile(i);
      EXPECT_EQ(tile->txtGoldCuoc->text, "10" + coin);
      EXPECT_EQ(tile->txtCountUser->text, "6/7");
      // The bar shows the same share as the "6/7" text by its x scale, about 0.857, while its
      // height stays whole.
      EXPECT_FLOAT_EQ(tile->progress->localScale.x, 6.f / 7.f);
      EXPECT_FLOAT_EQ(tile->progress->localScale.y, 1.f);
      EXPECT_EQ(tile->txtGoldEnterTable->text, tier.entryText + coin);
      EXPECT_EQ(tile->GoldCuoc(), 10);
      EXPECT_EQ(tile->GoldEnterTable(), tier.entry);
    }
    // All five captions are read at every step, so one that keeps its colour after another tier is
    // chosen is caught too.
    for (const TierCase& other : kTiers) {
      platform::Node* button = world.Find(std::string("Lobby/TierRow/") + other.button);
      EXPECT_EQ(Caption(button)->text, Helper::GetText(other.labelKey));
      // Compares addresses, which works because both names refer to elements of kTiers; a copy of
      // the tier would never match.
      EXPECT_EQ(Caption(button)->color,
                &other == &tier ? manager->colorSelect : manager->colorNormal)
          << other.button;
    }
  }
  EXPECT_EQ(manager->colorSelect, (platform::Color{200 / 255.f, 229 / 255.f, 20 / 255.f, 1}));
  EXPECT_EQ(manager->colorNormal, (platform::Color{0, 196 / 255.f, 204 / 255.f, 1}));
  EXPECT_EQ(manager->txtLabMucCuoc->text, Helper::GetText("the_bet"));
  EXPECT_EQ(manager->txtLabCountPlayer->text, Helper::GetText("count_player"));
  EXPECT_EQ(manager->txtLabTienVaoBan->text, Helper::GetText("gold_enter_table"));
}

// Fifths of the screen's width in units of a layout 720 high; a screen narrower than 16:10 shows
// 1152 units across, and its five buttons share those.
TEST_F(LobbyTest, TierButtonsShareTheScreenWidthInFifths) {
  // A window in pixels and the width expected for one button, in canvas units.
  struct Screen {
    platform::Vec2 pixels;
    float width;
  };
  // 1280 x 720 gives 1280 / 5 = 256. 2400 x 1080 scaled to a height of 720 is 1600 wide, so 320
  // each. 960 x 720 is narrower than 16:10 and gets 1152 / 5 = 230.4.
  for (const Screen screen :
       {Screen{{1280, 720}, 256}, Screen{{2160, 1080}, 288}, Screen{{2400, 1080}, 320},
        Screen{{960, 720}, 230.4f}, Screen{{500, 700}, 230.4f}, Screen{{800, 1280}, 230.4f}}) {
    SCOPED_TRACE(screen.width);
    // Set before the lobby starts, so that the row is laid out for this window.
    world.engine().SetViewport(screen.pixels);
    StartLobby(5000);
    const float canvasLeft = -world.engine().canvasSize().x / 2;
    for (int k = 0; k < LobbyManager::kTiers; ++k) {
      platform::Node* button = Manager()->TierButtons()[static_cast<size_t>(k)];
      EXPECT_FLOAT_EQ(button->size.x, screen.width);
      // Positions count from the row's left end: at 256 a button, the third stands at 512.
      EXPECT_FLOAT_EQ(button->localPosition.x, static_cast<float>(k) * screen.width);
      // Left to right, edge to edge across the whole screen.
      const platform::Rect r = button->LocalRect();
      // The same in world units, counted from the screen's left edge: -640 + 512 = -128 for that
      // third button.
      EXPECT_NEAR(button->WorldMatrix().Apply({r.x, 0}).x,
                  canvasLeft + static_cast<float>(k) * screen.width, 0.01f);
    }
  }
}

// A tap on a tile hands its table over and then asks the lobby, which checks the gold.
struct EntryCase {
  // Index into kTiers, counted from 0; the printed name adds one.
  int tier;
  int64_t gold;
  bool enters;
  // Left empty for players who get in, as it is read only on refusal.
  const char* refusal = "";  // what the notice begins with when the table is refused
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << "tier " << c.tier + 1 << " with " << c.gold << " gold";
}

// LobbyTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LobbyEntryTest : public LobbyTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LobbyEntryTest, TheTableOpensFromItsEntryGoldAndOneLessShowsTheNotice) {
  const EntryCase entry = GetParam();
  const TierCase& tier = kTiers[static_cast<size_t>(entry.tier)];
  StartLobby(entry.gold);
  // Less than the cheapest table asks: the lobby first offers the ways back to gold.
  if (entry.gold < 200) {
    // This notice opens without a tap and has to be confirmed first, or it would be taken for the
    // tile's refusal.
    Settle();
    auto* start = Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
    ASSERT_TRUE(Shown(Lobby()->popupNotifi));
    ASSERT_TRUE(Tap(start->btnSure->node()));
    Settle();
  }
  if (entry.tier > 0) {
    ASSERT_TRUE(Tap(world.Find(std::string("Lobby/TierRow/") + tier.button)));
  }
  LobbyScene* lobby = Lobby();
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[2]));

  // Expected in both outcomes: the tap hands the table over before the gold is checked.
  EXPECT_EQ(GameStatic::goldBet(), 10);
  EXPECT_EQ(GameStatic::goldEnterTable(), tier.entry);
  Settle();
  auto* notice = lobby->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  if (entry.enters) {
    EXPECT_FALSE(Shown(lobby->popupNotifi));
    EXPECT_TRUE(Shown(lobby->popupLoadScene));
    EXPECT_TRUE(RunUntilScene(GameConfig::GameScene, 4));
  } else {
    ASSERT_TRUE(Shown(lobby->popupNotifi));
    EXPECT_EQ(notice->txtTitler->text, Helper::GetText("notifi"));
    // Only the beginning has to match, so the notice may go on after it.
    EXPECT_EQ(notice->txtContent->text.rfind(entry.refusal, 0), 0u) << notice->txtContent->text;
    EXPECT_TRUE(notice->btnSure->node()->activeSelf());
    EXPECT_FALSE(notice->btnOk->node()->activeSelf());
    EXPECT_TRUE(notice->closesParent());
    EXPECT_FALSE(Shown(lobby->popupLoadScene));
    // Gives a load that starts late the time to show itself; the lobby must still be active and
    // the gold untouched.
    world.Advance(4);
    EXPECT_EQ(ActiveScene(), GameConfig::LobbyScene);
    EXPECT_EQ(Protocol::LoginResult::gold(), entry.gold);
  }
}

// For the first, third and fifth tier, the exact entry gold gets in and one less does not. The
// player with 199 is also below the cheapest table, so that notice has a second line; 5000 at the
// fifth tier is a case far below the limit.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, LobbyEntryTest,
    ::testing::Values(EntryCase{0, 200, true},
                      EntryCase{0, 199, false,
                                "This table needs 200 gold to join; you have 199.\nYou "
                                "have 199 gold, less than the 200"},
                      EntryCase{2, 5000, true},
                      EntryCase{2, 4999, false,
                                "This table needs 5,000 gold to join; you have 4,999."},
                      EntryCase{4, 200000000, true},
                      EntryCase{4, 199999999, false,
                                "This table needs 200,000,000 gold to join; you have "
                                "199,999,999."},
                      EntryCase{4, 5000, false,
                                "This table needs 200,000,000 gold to join; you have "
                                "5,000."}));

TEST_F(LobbyTest, ARefusedTileStillLeavesItsTableInTheSharedStateAndTheNoticeClosesAgain) {
  StartLobby(5000);
  ASSERT_TRUE(Tap(world.Find("Lobby/TierRow/BtnDiaChu")));
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  EXPECT_EQ(GameStatic::goldBet(), 10);
  // The refused tier's amount stays in the shared state although the player has only 5000 gold.
  EXPECT_EQ(GameStatic::goldEnterTable(), 200000000);
  Settle();
  LobbyScene* lobby = Lobby();
  ASSERT_TRUE(Shown(lobby->popupNotifi));
  auto* notice = lobby->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  ASSERT_TRUE(Tap(notice->btnSure->node()));
  Settle();
  EXPECT_FALSE(Shown(lobby->popupNotifi));
  // Closing the notice also switches off the holder around it, not just the popup.
  EXPECT_FALSE(lobby->popupNotifi->parent()->activeSelf());
  // The first tier is still open to this player.
  ASSERT_TRUE(Tap(world.Find("Lobby/TierRow/BtnBinhDan")));
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[3]));
  // The next tap overwrites what the refused tile left behind: 200000000 becomes 200.
  EXPECT_EQ(GameStatic::goldEnterTable(), 200);
  EXPECT_TRUE(Shown(lobby->popupLoadScene));
}

// The bars on the way to a table and back say what is loading, in the player's language.
struct CaptionCase {
  // The language of a run and the captions expected on the way to the table and back to the lobby.
  const char* lang;
  const char* toTable;
  const char* toLobby;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.lang; }

class LobbyLoadingCaptionTest : public LobbyTest,
                                public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(LobbyLoadingCaptionTest, TheBarSaysWhatIsLoadingBothWays) {
  // The language is set before the lobby starts, so that its texts are built in it.
  Core::Model::LaunchOptions::lang() = GetParam().lang;
  StartLobby(5000);
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  ASSERT_TRUE(Shown(Lobby()->popupLoadScene));
  EXPECT_EQ(world.TextOf("PopupLoadScene/Caption"), GetParam().toTable);
  EXPECT_TRUE(world.Find("PopupLoadScene/Caption")->activeInHierarchy());
  ASSERT_TRUE(RunUntilScene(GameConfig::GameScene, 5));
  world.Advance(1);
  Core::View::SceneBase::Instance()->LoadScene();
  // A single frame: the caption must be read while the bar is still up, before the lobby replaces
  // the table.
  world.Frame();
  platform::Node* caption = nullptr;
  // The bar's node may stand under "Popups" or at the top of the scene. The first path found wins,
  // and the assertion below stops the test if neither exists.
  for (const char* path : {"Popups/PopupLoadScene/Caption", "PopupLoadScene/Caption"})
    if (!caption) caption = world.Find(path);
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->activeInHierarchy());
  EXPECT_EQ(caption->GetComponent<platform::Label>()->text, GetParam().toLobby);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LobbyLoadingCaptionTest,
    ::testing::Values(CaptionCase{"en", "Opening the table…", "Opening the lobby…"},
                      CaptionCase{"vi", "Đang mở bàn chơi…", "Đang vào sảnh…"}));

}  // namespace
}  // namespace lobby_test
