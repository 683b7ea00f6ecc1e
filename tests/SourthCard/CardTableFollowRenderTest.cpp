// The card table as a player follows it, drawn by the software renderer in both languages: the
// plays before their seats with their names, a pass mark, the prompt, the result with its
// charges, and the card rules in the help at both window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameLogic/PlayRules.h"
#include "Popups/PopupGameResult.h"
#include "Popups/PopupHelp.h"
#include "Scenes/BuildSourthCardScene.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/CardTexts.h"
#include "SourthCard/Game/GameManager.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using platform::Color;
using platform::Label;
using platform::Vec2;
using SourthCard::Game::CardTexts;
using SourthCard::Game::TableManager;

// Each Open builds a fresh software-rendered world, so one test can try many seeds and both
// languages. The tests read the table's state through `table`, compare it with the plays the
// callback put in `lastPlay`, and sample pixels to see that a label really reached the screen.
class CardTableFollowRenderTest : public ::testing::Test {
 protected:
  void Open(const char* lang, uint64_t seed, bool autoplay, int width = 1280, int height = 720) {
    table = nullptr;
    // The old world is destroyed before the new one is built; assigning straight from make_unique
    // would have both alive at once. `table` is cleared first because it points into the old
    // world.
    world.reset();
    world = std::make_unique<SoftwareWorld>(width, height);
    ASSERT_TRUE(world->target().ok());
    // Seeded before the scene loads, so that whatever the scene draws from this generator while
    // opening follows from the seed too.
    platform::Random::Seed(seed);
    Core::Model::LaunchOptions::lang() = lang;
    Core::Model::LaunchOptions::autoplay() = autoplay;
    Scenes::RegisterSourthCardScene(world->engine().scenes());
    world->Load("SourthCardScene");
    world->Frames(1);
    table = TableManager::Instance();
    ASSERT_NE(table, nullptr);
    // One test opens many games in turn, and a play left from an earlier one would be checked
    // against the wrong table.
    lastPlay.clear();
    table->_callbackPlayed = [this](int seat, const std::vector<int>& ids,
                                    SourthCard::Game::TYPE_CARD, bool passed) {
      // A pass leaves the seat's entry alone, so the map keeps the last cards each seat really put
      // down.
      if (!passed) lastPlay[seat] = ids;
    };
  }
  // The autoplay option outlives the world, so it is switched off again for the tests that follow.
  void TearDown() override { Core::Model::LaunchOptions::autoplay() = false; }

  // The condition is asked after each tick of 1/60 s, not before the first one, and false means
  // the time ran out. With a condition that never holds, this is a plain wait.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = world->engine().time() + seconds;
    while (world->engine().time() < end) {
      world->engine().Tick(1.f / 60.f);
      if (done()) return true;
    }
    return false;
  }

  // How many points of the label's box, on a grid, are drawn near `color`.
  int PointsOf(const Label* label, Color color, float within = 0.45f) const {
    const platform::Node* node = label->node();
    const Vec2 half{node->size.x / 2, node->size.y / 2};
    int count = 0;
    // The box is taken as centred on the node's origin and sampled every 2 units: a 100 by 20
    // label gives 51 by 11, or 561 points. Each point goes through the world matrix to find its
    // pixel.
    for (float x = -half.x; x <= half.x; x += 2)
      for (float y = -half.y; y <= half.y; y += 2)
        if (ColorDistance(world->PixelAt(node->WorldMatrix().Apply({x, y})), color) < within)
          ++count;
    return count;
  }

  std::unique_ptr<SoftwareWorld> world;
  // Not owned: it belongs to the loaded scene and is good only until the next Open.
  TableManager* table = nullptr;
  std::map<int, std::vector<int>> lastPlay;
};

const Color kGoldText = Color::Hex(0xf7d670);

TEST_F(CardTableFollowRenderTest, MidTrickThePlaysLieBeforeTheirSeatsNamedWithAPassAndThePrompt) {
  for (const char* lang : {"en", "vi"}) {
    SCOPED_TRACE(lang);
    bool seen = false;
    // Who plays and who passes depends on the deal, so seeds are tried until one reaches the
    // wanted position. The loop stops there with that world still open for the checks below.
    for (uint64_t seed = 1; seed <= 30 && !seen; ++seed) {
      Open(lang, seed, false);
      table->OnReadyClick();
      // The human passes whenever they may and leads their lowest card, until they are to
      // answer a trick in which two others have played and one has passed.
      const auto wanted = [this] {
        if (!table->IsTurnOf(0) || !table->OnTable()) return false;
        // The two counts are independent: a seat that has passed while its play's name still shows
        // counts in both.
        int named = 0, passed = 0;
        for (int k = 1; k < 4; ++k) {
          named += table->Seat(k)->txtPlayName->node()->activeSelf() ? 1 : 0;
          passed += table->CurrentGame().HasPassed(k) ? 1 : 0;
        }
        return named >= 2 && passed >= 1;
      };
      // RunUntil also returns true when the game has ended, so the position itself is asked for
      // once more.
      seen =
          RunUntil(
              [&] {
                // Asked before the human acts, since a pass would undo the very position looked
                // for.
                if (wanted()) return true;
                if (table->IsTurnOf(0)) {
                  if (table->OnTable()) {
                    table->OnLeftTurnClick();
                  } else {
                    auto* me = table->Seat(0);
                    // A card is clicked only while none is chosen, so a lead still waiting to go
                    // through does not pick up a second card.
                    if (me->listCardPlay.empty()) me->listCard.front()->OnClick();
                    table->OnPlayCardClick();
                  }
                }
                // Ends the run once the game is won, so the next seed is tried without waiting out
                // the 240 s.
                return !table->StartGame && !table->isChiaBai && table->CurrentGame().Winner() >= 0;
              },
              240) &&
          wanted();
    }
    ASSERT_TRUE(seen) << "no seed gave a trick with two plays and a pass before the human";
    // Gives moving cards time to reach their places, as positions are compared to within 1 unit
    // below. It is the human's turn and nothing here acts for them.
    RunUntil([] { return false; }, 0.5);
    world->Settle();
    world->Save(std::string("card_table_trick_") + lang + ".png");

    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("seat " + std::to_string(k));
      auto* seat = table->Seat(k);
      Label* name = seat->txtPlayName;
      if (name->node()->activeSelf()) {
        // Checked first because operator[] on the map would quietly add an empty play for a seat
        // that has none.
        ASSERT_TRUE(lastPlay.count(k));
        const auto play = SourthCard::Game::PlayRules::Classify(lastPlay[k]);
        EXPECT_EQ(name->text, CardTexts::KindName(play->type, play->count(), lang));
        EXPECT_GT(PointsOf(name, kGoldText), 10) << "the name is drawn, over the cards";
        // The play lies sorted by game id, centred before its own seat: on that seat's side of
        // the middle.
        std::vector<const SourthCard::Game::Card*> cards;
        // The cards keep the order they have in the table's list, so the loop below tests that
        // order against their positions from left to right.
        for (const auto* card : table->listCardPlayed)
          if (std::find(lastPlay[k].begin(), lastPlay[k].end(), card->id) != lastPlay[k].end())
            cards.push_back(card);
        ASSERT_EQ(cards.size(), lastPlay[k].size());
        for (size_t i = 1; i < cards.size(); ++i)
          EXPECT_LT(cards[i - 1]->node()->localPosition.x, cards[i]->node()->localPosition.x);
        const Vec2 first = cards.front()->node()->localPosition.xy();
        const Vec2 last = cards.back()->node()->localPosition.xy();
        // The middle between the first and last card stands for the whole play: cards at x 0, 40
        // and 80 give 40.
        const Vec2 centre{(first.x + last.x) / 2, (first.y + last.y) / 2};
        const Vec2 spot = seat->PlaySpot();
        EXPECT_NEAR(centre.x, spot.x, 1);
        EXPECT_NEAR(centre.y, spot.y, 1);
        const Vec2 mid = seat->targetMid, hand = seat->GetTarget();
        // The dot product of the directions from the middle to the play and to the hand is
        // positive when both lie on the same side. With the middle at (0, 0) and the hand at (0,
        // -300), a spot at (0, -100) gives 30000 and one at (0, 100) gives -30000.
        EXPECT_GT((spot.x - mid.x) * (hand.x - mid.x) + (spot.y - mid.y) * (hand.y - mid.y), 0);
      }
      const bool passed = table->CurrentGame().HasPassed(k);
      EXPECT_EQ(seat->txtPassMark->node()->activeInHierarchy(), passed);
      if (passed) {
        EXPECT_EQ(seat->txtPassMark->text, Core::Model::Helper::GetText(lang, "card_passed_mark"));
        EXPECT_GT(PointsOf(seat->txtPassMark, Color::Hex(0xff8a80)), 10) << "the pass mark";
      }
    }
    Label* prompt = table->Seat(0)->txtPrompt;
    ASSERT_TRUE(prompt->node()->activeInHierarchy());
    // Finding the text at position 0 makes this a prefix test: more words may follow it in the
    // prompt.
    EXPECT_EQ(prompt->text.rfind(Core::Model::Helper::GetText(lang, "card_your_turn"), 0), 0u);
    EXPECT_GT(PointsOf(prompt, Color::Hex(0x5dff9d)), 10) << "the prompt in the turn's green";
  }
}

TEST_F(CardTableFollowRenderTest, TheResultListsEachSeatsPenaltiesAndCuts) {
  for (const char* lang : {"en", "vi"}) {
    SCOPED_TRACE(lang);
    Brivane::Popups::PopupGameResult* popup = nullptr;
    bool charged = false;
    for (uint64_t seed = 1; seed <= 30 && !charged; ++seed) {
      // The computer plays the human seat as well, so a game reaches its result without any input.
      Open(lang, seed, true);
      popup = table->popupResult->GetComponent<Brivane::Popups::PopupGameResult>();
      ASSERT_TRUE(RunUntil([&] { return table->popupResult->activeInHierarchy(); }, 400));
      RunUntil([] { return false; }, 0.5);
      // One visible row with a charge is enough to end the search; a game without penalties leads
      // to the next seed.
      for (const auto& row : popup->rows)
        charged = charged || (row.row->activeSelf() && !row.txtDetail->text.empty());
    }
    ASSERT_TRUE(charged) << "no seed gave a result with a penalty";
    world->Settle();
    world->Save(std::string("card_result_") + lang + ".png");
    int drawn = 0;
    for (const auto& row : popup->rows) {
      if (!row.row->activeSelf() || row.txtDetail->text.empty()) continue;
      // Each charge is named in the player's language.
      bool named = false;
      for (const char* key : {"card_charge_cong", "card_charge_black_two", "card_charge_red_two",
                              "card_charge_three_pairs", "card_charge_four_kind",
                              "card_charge_four_pairs", "card_charge_cut", "card_charge_instant"})
        named = named || row.txtDetail->text.find(Core::Model::Helper::GetText(lang, key)) !=
                             std::string::npos;
      EXPECT_TRUE(named) << row.txtDetail->text;
      // The label's own colour is looked for, with a tighter limit than the default. The total
      // after the loop asks for at least one visible label, not for each.
      const Color ink = row.txtDetail->color;
      drawn += PointsOf(row.txtDetail, ink, 0.3f) > 10 ? 1 : 0;
    }
    EXPECT_GT(drawn, 0) << "the charges are drawn";
  }
}

TEST_F(CardTableFollowRenderTest, TheCardRulesFitTheirPagesAtBothWindowSizes) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{800, 480}})
    for (const char* lang : {"en", "vi"}) {
      SCOPED_TRACE(std::string(lang) + " " + std::to_string(size.width));
      Open(lang, 1, false, size.width, size.height);
      auto* game = SourthCard::Game::GameManager::Instance();
      game->OnHelpClick();
      RunUntil([] { return false; }, 0.6);
      auto* help = game->popupHelp->GetComponent<Brivane::Popups::PopupHelp>();
      const bool vi = std::string(lang) == "vi";
      // Only the pages of the chosen language are visited, the rules first and then the payments.
      for (Label* page : {vi ? help->txtContentVN : help->txtContentEn,
                          vi ? help->txtTableVN : help->txtTableEn}) {
        const std::string tab = page == help->txtContentVN || page == help->txtContentEn
                                    ? "/Pages/BtnRules"
                                    : "/Pages/BtnPayments";
        platform::Node* button = world->Find(game->popupHelp->Path() + tab);
        ASSERT_NE(button, nullptr);
        // The button's centre is mapped through its world matrix, so the tap lands on it at either
        // window size.
        world->engine().PushTap(button->WorldMatrix().Apply({0, 0}));
        RunUntil([] { return false; }, 0.2);
        ASSERT_TRUE(page->node()->activeInHierarchy());
        world->Settle();
        world->Save("card_help_" + std::string(lang) + "_" + std::to_string(size.width) + "_" +
                    page->node()->name() + ".png");
        // The text is drawn, and nothing of it runs on below its box: every line starts at the
        // box's left edge, where under the box there is only the frame down to the tabs' row.
        EXPECT_GT(PointsOf(page, page->color, 0.3f), 50) << page->node()->name();
        const platform::Node* node = page->node();
        int below = 0;
        // The strip is the first 200 units from the left edge and the 40 just under the box. For a
        // box 400 high it samples y from -240 to -202.
        for (float x = -node->size.x / 2; x <= -node->size.x / 2 + 200; x += 2)
          for (float y = -node->size.y / 2 - 40; y < -node->size.y / 2; y += 2)
            below +=
                ColorDistance(world->PixelAt(node->WorldMatrix().Apply({x, y})), page->color) < 0.3f
                    ? 1
                    : 0;
        EXPECT_EQ(below, 0) << node->name() << " runs past its page";
      }
    }
}

}  // namespace
