#include <gtest/gtest.h>

#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/LaunchOptions.h"
#include "TableFixture.h"
#include "TaiXiu/Games/TableGuide.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"

namespace {

using Guide = TaiXiu::Game::TableGuide;
using Step = Guide::Step;

// The first-table guide, driven as a new player meets it: Next on the steps that only explain,
// the player's own chip and bet on the steps that ask for them, the result awaited.
class TableGuideTest : public TableFixture {
 protected:
  Guide* TheGuide() const { return world->Find("Guide")->GetComponent<Guide>(); }
  bool Shows(const std::string& part) const {
    platform::Node* n = world->Find("Guide/Bubble/" + part);
    return n && n->activeInHierarchy();
  }
};

TEST_F(TableGuideTest, ANewPlayerIsWalkedThroughTheTableOnceByTheirOwnActions) {
  Core::Model::LaunchOptions::firstTableGuide() = true;
  Open();
  world->Frame();
  Guide* guide = TheGuide();
  ASSERT_EQ(guide->step(), Step::Timer);
  EXPECT_EQ(world->store().Saved().count(Guide::kSeenKey), 1u) << "not stored at once";
  EXPECT_EQ(world->TextOf("Guide/Bubble/TxtStep"), "Guide 1/6");
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  ASSERT_EQ(guide->step(), Step::Chip);
  EXPECT_FALSE(Shows("BtnNext")) << "the chip step waits for a chip";
  world->Advance(1);
  EXPECT_EQ(guide->step(), Step::Chip);
  ASSERT_TRUE(world->Tap(Chip(2)));
  ASSERT_EQ(guide->step(), Step::Door);
  EXPECT_FALSE(Shows("BtnNext"));
  RunToWindow();
  EXPECT_EQ(guide->step(), Step::Door) << "went on without a bet";
  ASSERT_TRUE(world->Tap(DoorPath(TaiXiu::Game::DoorUtil::kBig)));
  ASSERT_EQ(guide->step(), Step::Controls);
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  ASSERT_EQ(guide->step(), Step::Road);
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  ASSERT_EQ(guide->step(), Step::Result);
  EXPECT_FALSE(Shows("BtnNext")) << "the result step waits for the result";
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
  world->Frame();
  ASSERT_TRUE(Shows("BtnNext"));
  EXPECT_EQ(world->TextOf("Guide/Bubble/BtnNext/Text"), Text("guide_done"));
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  EXPECT_EQ(guide->step(), Step::Done);
  EXPECT_FALSE(world->Find("Guide/Bubble")->activeInHierarchy());

  // Back at a table later in the run: seen already.
  Open();
  world->Frame();
  EXPECT_EQ(TheGuide()->step(), Step::Done);
}

// Skip ends the guide at any step; the help plays it again from the start; where the run did not
// ask for it (tests, a table the computer plays) it never starts by itself.
TEST_F(TableGuideTest, SkipEndsItTheHelpReplaysItAndRunsThatDidNotAskNeverShowIt) {
  Open();
  EXPECT_EQ(TheGuide()->step(), Step::Done);
  EXPECT_EQ(world->store().Saved().count(Guide::kSeenKey), 0u);
  game->popups.popupHelp->GetComponent<Core::Dialog::DialogHandler>()->Show();
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap(game->popups.popupHelp->Path() + "/BtnGuide"));
  world->Advance(0.5);
  EXPECT_EQ(TheGuide()->step(), Step::Timer);
  EXPECT_FALSE(game->popups.popupHelp->activeInHierarchy());
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnNext"));
  ASSERT_TRUE(world->Tap("Guide/Bubble/BtnSkip"));
  EXPECT_EQ(TheGuide()->step(), Step::Done);
  EXPECT_FALSE(world->Find("Guide/Ring")->activeInHierarchy());
}

}  // namespace
