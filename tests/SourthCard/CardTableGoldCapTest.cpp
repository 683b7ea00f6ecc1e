// The card table pays the human player through the profile's rules: a win near the cap stops at
// the cap, on disk as in memory.
#include <gtest/gtest.h>

#include "CardTableFixture.h"
#include "Protocol/LoginResult.h"
#include "support/DiskGold.h"
#include "support/TempFolder.h"

namespace {

using Brivane::Protocol::LoginResult;

class CardTableGoldCapTest : public CardTableFixture {};

TEST_F(CardTableGoldCapTest, AWinNearTheCapIsStoredAsTheCap) {
  bool won = false;
  for (uint64_t seed = 1; seed <= 40 && !won; ++seed) {
    TempFolder folder;
    NewWorld(seed, true, folder.path());
    StoreProfile(LoginResult::kMaxGold - 10);
    results.clear();
    Open();
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 600)) << "seed " << seed;
    if (results.back().winner != 0) continue;
    won = true;
    EXPECT_GT(results.back().amounts[0], 10) << "the win is more than the room under the cap";
    EXPECT_EQ(LoginResult::gold(), LoginResult::kMaxGold) << "seed " << seed;
    EXPECT_EQ(DiskGold(folder.path()), LoginResult::kMaxGold) << "seed " << seed;
  }
  EXPECT_TRUE(won) << "the human seat won no game";
}

}  // namespace
