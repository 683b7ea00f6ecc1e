// The card table's menu: its settings carry the house rules, stored with the profile on disk and
// played by the next game, and its help opens the card rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "CardTableFixture.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupHelpPage.h"
#include "SourthCard/Game/CardHouseRules.h"
#include "SourthCard/Game/CardTexts.h"
#include "SourthCard/Game/GameManager.h"
#include "SourthCard/Game/HouseRulesSwitches.h"
#include "platform/FilePrefsStore.h"
#include "support/TempFolder.h"

namespace {

using SourthCard::Game::CardHouseRules;
using SourthCard::Game::HouseRules;
using SourthCard::Game::HouseRulesSwitches;

class CardTableMenuTest : public CardTableFixture {
 protected:
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. The result may be
  // null, so callers check it before use.
  HouseRulesSwitches* OpenSettings() {
    EXPECT_TRUE(world->Tap("Hud/BtnSetting"));
    world->Advance(0.5);
    auto* game = SourthCard::Game::GameManager::Instance();
    return game->popupSetting->GetComponent<HouseRulesSwitches>();
  }
  // Asks the current GameManager each time, since a test that makes a second world gets another
  // manager and another popup.
  std::string SettingPath() const {
    return SourthCard::Game::GameManager::Instance()->popupSetting->Path();
  }
};

TEST_F(CardTableMenuTest, TheHouseRulesAreStoredAtOnceAndTheNextGamePlaysThem) {
  struct Case {
    const char* why;
    std::vector<const char*> taps;  // switches flipped before the answer
    bool ok;
    HouseRules expected;
  };
  // The three flags stand for instant wins, penalties and five pairs on three twos, in that order.
  // One tap flips one flag from its default of true, so tapping BtnPenalties and BtnFivePairs
  // gives {true, false, false}.
  const Case cases[] = {
      {"nothing chosen: the common rules", {}, true, HouseRules{true, true, true}},
      {"no instant wins", {"BtnInstantWins"}, true, HouseRules{false, true, true}},
      {"no penalties, no five pairs on three twos",
       {"BtnPenalties", "BtnFivePairs"},
       true,
       HouseRules{true, false, false}},
      {"all off",
       {"BtnInstantWins", "BtnPenalties", "BtnFivePairs"},
       true,
       HouseRules{false, false, false}},
      {"flipped and cancelled: nothing stored",
       {"BtnPenalties", "BtnInstantWins"},
       false,
       HouseRules{true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case gets a folder of its own, so rules stored by one case cannot become the starting
    // point of the next.
    TempFolder folder;
    NewWorld(3, false, folder.path());
    StoreProfile(5000);
    Open();
    HouseRulesSwitches* switches = OpenSettings();
    ASSERT_NE(switches, nullptr);
    // A default HouseRules has all three rules on, the same value the first case expects after a
    // plain OK.
    EXPECT_EQ(switches->shown(), HouseRules{}) << "the switches start at the common rules";
    for (const char* name : c.taps) ASSERT_TRUE(world->Tap(SettingPath() + "/" + name)) << name;
    ASSERT_TRUE(world->Tap(SettingPath() + (c.ok ? "/BtnOk" : "/BtnCancel")));
    world->Advance(0.5);
    if (!c.ok) {
      EXPECT_EQ(switches->shown(), HouseRules{}) << "cancel shows what is stored";
    }

    // On disk, read by a new run of the game on the same folder.
    NewWorld(4, false, folder.path());
    // No profile is stored in this second run, so the rules read below can only come from the
    // folder the first run wrote to.
    Open();
    EXPECT_EQ(CardHouseRules::Load(), c.expected);
    // The switches are fetched again because the earlier pointer belongs to the first world.
    HouseRulesSwitches* again = OpenSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->shown(), c.expected) << "the switches show the stored rules";
    // Closes the settings without storing, so the game dealt next uses the rules loaded from disk
    // and not a fresh save.
    ASSERT_TRUE(world->Tap(SettingPath() + "/BtnCancel"));
    world->Advance(0.5);
    DealAndStart();
    // Checks the last link of the chain: the rules have gone from switch to disk to the new run,
    // and must now reach the game being played.
    EXPECT_EQ(table->CurrentGame().Rules(), c.expected) << "the game plays the stored rules";
  }
}

TEST_F(CardTableMenuTest, TheHelpButtonOpensTheCardRulesInThePlayersLanguage) {
  for (const char* lang : {"en", "vi"}) {
    SCOPED_TRACE(lang);
    NewWorld(1);
    Core::Model::LaunchOptions::lang() = lang;
    StoreProfile(5000);
    Open();
    auto* game = SourthCard::Game::GameManager::Instance();
    ASSERT_NE(game->popupHelp, nullptr);
    EXPECT_FALSE(game->popupHelp->activeInHierarchy());
    ASSERT_TRUE(world->Tap("Hud/BtnHelp"));
    world->Advance(0.5);
    ASSERT_TRUE(game->popupHelp->activeInHierarchy());
    auto* help = game->popupHelp->GetComponent<Brivane::Popups::PopupHelp>();
    const bool vi = std::string(lang) == "vi";
    // The help has a pair of labels for each language. The test follows the pair for the current
    // one and expects the other rules label to stay hidden.
    platform::Label* rules = vi ? help->txtContentVN : help->txtContentEn;
    platform::Label* payments = vi ? help->txtTableVN : help->txtTableEn;
    EXPECT_TRUE(rules->node()->activeInHierarchy());
    // The label holds only the lines in view; the page keeps the whole text.
    const auto pageText = [](platform::Label* label) {
      // A label without a page component holds its whole text itself, so its own text is compared
      // instead.
      auto* page = label->node()->GetComponent<Brivane::Popups::PopupHelpPage>();
      return page ? page->source : label->text;
    };
    EXPECT_EQ(pageText(rules), SourthCard::Game::CardTexts::Rules(lang));
    EXPECT_FALSE((vi ? help->txtContentEn : help->txtContentVN)->node()->activeInHierarchy());
    // The pages exclude each other: opening the payments must also hide the rules.
    ASSERT_TRUE(world->Tap(game->popupHelp->Path() + "/Pages/BtnPayments"));
    EXPECT_TRUE(payments->node()->activeInHierarchy());
    EXPECT_FALSE(rules->node()->activeInHierarchy());
    EXPECT_EQ(pageText(payments), SourthCard::Game::CardTexts::Payments(lang, 4));
    // The back key closes the help first, and asks nothing.
    game->ExitEvent();
    world->Advance(0.5);
    EXPECT_FALSE(game->popupHelp->activeInHierarchy());
    EXPECT_FALSE(game->popupLeaveGame->activeInHierarchy());
  }
}

}  // namespace

namespace {

// Needs no game: the avatars are compared as soon as the table opens, before any deal.
class CardTableSeatsTest : public CardTableFixture {};

TEST_F(CardTableSeatsTest, ComputerSeatsNeverTakeThePlayersAvatarNorOneAnotherSeatShows) {
  // Forty seeds are tried because a clash might turn up in only some of the tables.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    NewWorld(seed);
    StoreProfile(5000);
    Open();
    // Begins with the player's own avatar, so the first comparison already covers a computer seat
    // that copies the player.
    std::vector<std::string> shown{Seat(0)->PathAvatar()};
    EXPECT_EQ(shown.front(), Protocol::LoginResult::pathAvatar());
    for (int k = 1; k < 4; ++k) {
      const std::string avatar = Seat(k)->PathAvatar();
      EXPECT_FALSE(avatar.empty());
      // Each seat is compared with all seats before it and then added, so every pair is covered:
      // seat 3 is checked against seats 0, 1 and 2.
      EXPECT_EQ(std::count(shown.begin(), shown.end(), avatar), 0) << "seat " << k << " " << avatar;
      shown.push_back(avatar);
    }
  }
}

}  // namespace
