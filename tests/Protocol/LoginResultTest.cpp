/*
 * Checks how the player profile is held in memory, written to the preference store and read back,
 * including damaged or partly missing data. Each test builds a StoredPrefsEngine, optionally with
 * stored values, then calls LoginResult or PlayerProfile and compares the static profile with what
 * the store saved. The engine has to be built before those calls, and a new one stands for a new
 * start of the game with the profile reset. LoginResult loads and saves the fields as they are,
 * while PlayerProfile decides whether a player exists and fills in the parts that are lacking.
 */
#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/StoredPrefsEngine.h"
#include "GameCore/Util/Utils.h"
#include "Protocol/ItemName.h"
#include "Protocol/LoginResult.h"
#include "Protocol/PlayerStore.h"

using Brivane::Core::Profile::PlayerInfoConfig;
using Brivane::Core::Profile::PlayerProfile;
using Brivane::Protocol::LoginResult;

namespace {

// Reads what the store has saved, not the live profile. A missing key or a value of another kind
// comes back as a marker text, so a comparison fails with a readable reason instead of throwing.
std::string Stored(StoredPrefsEngine& world, const std::string& key) {
  const auto& saved = world.store().Saved();
  auto it = saved.find(key);
  if (it == saved.end()) return "<missing>";
  if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  return "<not a text>";
}

// Holds no engine, because the tests need different stored values and several build a new engine
// on every pass of a loop.
class LoginResultTest : public ::testing::Test {};

// The number given to Save becomes the end of each key, so Save(0) writes "gold0" and Save(3)
// writes "gold3". Three values go out with a single flush, hence a save count of 1.
TEST_F(LoginResultTest, SaveWritesThreeTextKeysAndFlushes) {
  StoredPrefsEngine world;
  LoginResult::ResetGold(42);
  LoginResult::userName() = "Minh Đức";
  LoginResult::pathAvatar() = "GUI_9";
  LoginResult::level() = 7;
  EXPECT_TRUE(LoginResult::Save(0));
  EXPECT_EQ(world.store().SaveCount(), 1);
  EXPECT_EQ(Stored(world, "gold0"), "42");
  EXPECT_EQ(Stored(world, "username0"), "Minh Đức");
  EXPECT_EQ(Stored(world, "avatar0"), "GUI_9");
  EXPECT_EQ(world.store().Saved().size(), 3u) << "the level is never stored";

  // The largest amount must be written as plain digits, with no exponent or separators, since
  // loading accepts only decimal text.
  LoginResult::ResetGold(LoginResult::kMaxGold);
  LoginResult::Save(3);
  EXPECT_EQ(Stored(world, "gold3"), "1000000000000000");
}

// Credit returns the amount really added and Debit whether it took place. Starting 10 below the
// cap, a credit of 1000 adds 10 and leaves the cap; a debit of 101 from 100 is refused whole and
// leaves 100. Negative amounts change nothing in either direction.
TEST_F(LoginResultTest, GoldChangesOnlyWithinZeroAndTheCap) {
  StoredPrefsEngine world;
  struct Case {
    int64_t start, credit, debit;
    int64_t credited;
    bool debited;
    int64_t after;
  };
  constexpr int64_t kMax = LoginResult::kMaxGold;
  const Case cases[] = {
      {100, 50, 0, 50, true, 150},         {kMax - 10, 1000, 0, 10, true, kMax},
      {kMax, INT64_MAX, 0, 0, true, kMax}, {100, -5, 0, 0, true, 100},
      {100, 0, 101, 0, false, 100},        {100, 0, -1, 0, false, 100},
      {100, 0, 100, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " +" + std::to_string(c.credit) + " -" +
                 std::to_string(c.debit));
    LoginResult::ResetGold(c.start);
    // Credit runs before Debit, so the expected final amount covers both; a row that tests one of
    // them gives 0 for the other, and a debit of 0 succeeds.
    EXPECT_EQ(LoginResult::Credit(c.credit), c.credited);
    EXPECT_EQ(LoginResult::Debit(c.debit), c.debited);
    EXPECT_EQ(LoginResult::gold(), c.after);
  }
  // Setting the amount directly clamps as well: negative values become 0 and huge ones become the
  // cap.
  LoginResult::ResetGold(-42);
  EXPECT_EQ(LoginResult::gold(), 0);
  LoginResult::ResetGold(INT64_MAX);
  EXPECT_EQ(LoginResult::gold(), kMax);
}

TEST_F(LoginResultTest, FailedSaveIsReportedAndTheProfileStays) {
  StoredPrefsEngine world;
  world.store().SetFailSaves(true);
  LoginResult::ResetGold(10);
  EXPECT_FALSE(LoginResult::Save(0));
  // A failed write must not touch the amount in memory, since the second Save has nothing else to
  // write it from.
  EXPECT_EQ(LoginResult::gold(), 10);
  world.store().SetFailSaves(false);
  EXPECT_TRUE(LoginResult::Save(0));
  EXPECT_EQ(Stored(world, "gold0"), "10");
}

// Text that is not a whole number counts as 0 and is not read up to the first bad character: "12a"
// does not give 12, nor "1,000" give 1. The largest 64-bit value is readable but is cut down to
// the cap.
TEST_F(LoginResultTest, LoadReadsGoldAsTrimmedDecimalTextWithinItsRange) {
  const std::vector<std::pair<std::string, int64_t>> cases = {
      {"5000", 5000},
      {" 1234 ", 1234},
      {"-7", 0},
      {"12a", 0},
      {"", 0},
      {"1,000", 0},
      {"9223372036854775807", LoginResult::kMaxGold},
  };
  for (const auto& [text, gold] : cases) {
    StoredPrefsEngine world({{"gold0", text}});
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::gold(), gold) << "'" << text << "'";
  }
}

// Both replaced names contain "avatar" in lower case, one at its start and one at its end; other
// names, the empty one included, load unchanged.
TEST_F(LoginResultTest, OldAvatarNamesBecomeTheFirstAvatar) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"avatar_3", "GUI_6"},
      {"my_avatar", "GUI_6"},
      {"GUI_9", "GUI_9"},
      {"Avatar_3", "Avatar_3"},  // case-sensitive
      {"", ""},
  };
  for (const auto& [stored, loaded] : cases) {
    StoredPrefsEngine world({{"avatar0", stored}, {"username0", std::string("Lan")}});
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::pathAvatar(), loaded) << stored;
    // Load changes only the profile in memory, so the store keeps the old name until this call.
    LoginResult::Save(0);
    EXPECT_EQ(Stored(world, "avatar0"), loaded) << "the replacement reaches the store on save";
  }
}

TEST_F(LoginResultTest, AbsurdStoredValuesLoadAsDefaults) {
  // Consists only of digits, so it is the length and not a bad character that makes it unusable as
  // a number.
  const std::string tenMegabytes(10 * 1024 * 1024, '7');
  struct Case {
    const char* what;
    // The name value is also stored as the avatar, so each case tests both text fields against the
    // same damage.
    platform::PrefValue gold, name;
    int64_t loaded = 0;
  };
  const std::vector<Case> cases = {
      // A whole number under the kind of an int is all a gold can mean; a float is not exact.
      {"wrong kind: int", 5000, 12, 5000},
      {"wrong kind: float", 1e30f, -0.f},
      {"huge number", std::string("99999999999999999999999"), std::string(60 * 1024 + 1, '\xff')},
      {"invalid UTF-8", std::string("12\xff"), std::string("Minh\xc3")},
      {"replacement character", std::string("\xEF\xBF\xBD"), std::string("Lan\xEF\xBF\xBD")},
      {"10 MB text", tenMegabytes, tenMegabytes},
  };
  for (const auto& c : cases) {
    StoredPrefsEngine world({{"gold0", c.gold}, {"username0", c.name}, {"avatar0", c.name}});
    // Set to something other than the starting level of 1, so that a Load that reset it would be
    // noticed.
    LoginResult::level() = 3;
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::gold(), c.loaded) << c.what;
    EXPECT_EQ(LoginResult::userName(), "") << c.what;
    EXPECT_EQ(LoginResult::pathAvatar(), "") << c.what;
    EXPECT_EQ(LoginResult::level(), 3) << "Load leaves the level alone";
  }
}

// Repeats a first start with forty seeds, each on an empty store. One save must be enough to write
// the complete new player, and the stored texts must match the profile in memory.
TEST_F(LoginResultTest, FirstStartCreatesAndStoresANewPlayer) {
  std::set<std::string> avatars;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    StoredPrefsEngine world;
    // Seeded before the player is created, because the name and the avatar are drawn then; fixed
    // seeds make the test repeatable.
    world.engine().random().Seed(seed);
    EXPECT_FALSE(LoginResult::IsLoaded());
    ASSERT_TRUE(PlayerProfile::CreateIfMissing());
    EXPECT_TRUE(LoginResult::IsLoaded());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(LoginResult::userName(), m, std::regex("Player(\\d{4})")))
        << LoginResult::userName();
    // m refers into the string behind userName(), so the digits must be read before the name
    // changes. The pattern would accept 0000 to 9999, so the narrower range is checked on the
    // number.
    const int number = std::stoi(m[1]);
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    EXPECT_NE(std::find(PlayerInfoConfig::PlayerListAvatar.begin(),
                        PlayerInfoConfig::PlayerListAvatar.end(), LoginResult::pathAvatar()),
              PlayerInfoConfig::PlayerListAvatar.end());
    avatars.insert(LoginResult::pathAvatar());
    EXPECT_EQ(LoginResult::gold(), 5000);
    EXPECT_EQ(LoginResult::level(), 1);
    EXPECT_EQ(world.store().SaveCount(), 1);
    EXPECT_EQ(Stored(world, "gold0"), "5000");
    EXPECT_EQ(Stored(world, "username0"), LoginResult::userName());
    EXPECT_EQ(Stored(world, "avatar0"), LoginResult::pathAvatar());
  }
  EXPECT_GT(avatars.size(), 3u) << "the avatar is drawn, not fixed";
}

// Only the unusable name is replaced; the gold and the avatar are kept, and the repaired profile
// is written back at once.
TEST_F(LoginResultTest, ADamagedNameGetsANewNameButTheGoldStays) {
  struct Case {
    const char* what;
    platform::PrefValue name;
  };
  const std::vector<Case> cases = {
      {"invalid UTF-8", std::string("Minh\xc3")},
      {"replacement character", std::string("Lan\xEF\xBF\xBD")},
      {"not text", 12},
      {"too long", std::string(10 * 1024 * 1024, 'a')},
  };
  for (const auto& c : cases) {
    StoredPrefsEngine world({{"gold0", std::string("123456")},
                             {"username0", c.name},
                             {"avatar0", std::string("GUI_9")}});
    ASSERT_TRUE(PlayerProfile::CreateIfMissing()) << c.what;
    EXPECT_TRUE(std::regex_match(LoginResult::userName(), std::regex("Player\\d{4}"))) << c.what;
    EXPECT_EQ(LoginResult::gold(), 123456) << c.what;
    EXPECT_EQ(LoginResult::pathAvatar(), "GUI_9") << c.what;
    EXPECT_EQ(Stored(world, "gold0"), "123456") << c.what;
    EXPECT_EQ(Stored(world, "username0"), LoginResult::userName()) << c.what;
  }
  // A name stored empty is a damaged name too: the stored gold stays.
  StoredPrefsEngine world({{"gold0", std::string("123456")}, {"username0", std::string()}});
  ASSERT_TRUE(PlayerProfile::CreateIfMissing());
  EXPECT_EQ(LoginResult::gold(), 123456);
  EXPECT_EQ(Stored(world, "gold0"), "123456");
}

// A readable name is enough to make a stored player. LoadOrCreate then returns false and saves
// nothing, even when the gold is empty or negative and loads as 0.
TEST_F(LoginResultTest, StoredPlayerIsNeverReplacedWhateverItsGold) {
  for (const char* gold : {"0", "", "-5", "123456789"}) {
    StoredPrefsEngine world({{"gold0", std::string(gold)},
                             {"username0", std::string("Hùng")},
                             {"avatar0", std::string("GUI_8")}});
    EXPECT_FALSE(PlayerProfile::LoadOrCreate(0));
    EXPECT_TRUE(LoginResult::IsLoaded());
    EXPECT_EQ(LoginResult::userName(), "Hùng");
    // max repeats the lower bound applied on loading, so a negative parse result is expected as 0.
    EXPECT_EQ(LoginResult::gold(), std::max<int64_t>(0, Core::Util::Utils::GetLong(gold)));
    EXPECT_EQ(world.store().SaveCount(), 0) << "nothing is written";
  }
}

// LoadOrCreate returns true when it had to fill something in, and readable parts survive. "777"
// alone keeps 777 and gains a name and an avatar. Unreadable gold such as "12#4" without a usable
// name gives the starting gold, whereas beside a good name unreadable gold loads as 0.
TEST_F(LoginResultTest, AnyStoredPartOfTheProfileIsAPlayerWhoKeepsTheRest) {
  struct Case {
    const char* what;
    platform::PrefMap stored;
    int64_t gold;
    std::string avatar;  // "": a random one of the list
  };
  const std::vector<Case> cases = {
      {"empty name",
       {{"gold0", std::string("999999")}, {"username0", std::string("")}},
       999999,
       ""},
      {"gold alone", {{"gold0", std::string("777")}}, 777, ""},
      // With the name and the gold both gone there is no player to keep: a new one's gold.
      {"avatar alone", {{"avatar0", std::string("GUI_9")}}, LoginResult::kStartGold, "GUI_9"},
      {"name of another kind",
       {{"username0", 5}, {"avatar0", std::string("GUI_9")}},
       LoginResult::kStartGold,
       "GUI_9"},
      {"name of another kind, gold unreadable",
       {{"username0", 5}, {"gold0", std::string("12#4")}, {"avatar0", std::string("GUI_9")}},
       LoginResult::kStartGold,
       "GUI_9"},
  };
  for (const Case& c : cases) {
    StoredPrefsEngine world(c.stored);
    EXPECT_TRUE(PlayerProfile::LoadOrCreate(0)) << c.what;
    EXPECT_TRUE(std::regex_match(LoginResult::userName(), std::regex("Player\\d{4}"))) << c.what;
    EXPECT_EQ(LoginResult::gold(), c.gold) << c.what;
    EXPECT_EQ(Stored(world, "gold0"), std::to_string(c.gold)) << c.what;
    // An empty expectation means any avatar will do here; the list check below still applies to
    // it.
    if (!c.avatar.empty()) {
      EXPECT_EQ(LoginResult::pathAvatar(), c.avatar) << c.what;
    }
    EXPECT_NE(std::find(PlayerInfoConfig::PlayerListAvatar.begin(),
                        PlayerInfoConfig::PlayerListAvatar.end(), LoginResult::pathAvatar()),
              PlayerInfoConfig::PlayerListAvatar.end())
        << c.what;
  }
}

TEST_F(LoginResultTest, LevelNeverSurvivesARestart) {
  StoredPrefsEngine world({{"username0", std::string("Lan")}});
  LoginResult::Load(0);
  LoginResult::level() = 9;
  LoginResult::Save(0);
  // A copy, so the next engine starts from exactly what had been saved at this point.
  const platform::PrefMap saved = world.store().Saved();
  // The process ends; the next one starts from what was stored.
  StoredPrefsEngine next(saved);
  LoginResult::Load(0);
  // Load does not set the level, so the 1 comes from the reset that goes with the new engine, not
  // from the store.
  EXPECT_EQ(LoginResult::level(), 1);
}

// Pins entries at the front, inside and at the back of the lists, so a reordered or shortened list
// shows up. The set drops duplicates, so its size counts different names.
TEST(PlayerLists, NamesAvatarsHandlesAndItemNames) {
  EXPECT_EQ(PlayerInfoConfig::PlayerListName.front(), "kelvoz31");
  EXPECT_EQ(PlayerInfoConfig::PlayerListName[8], "ZoDiVuru");
  EXPECT_EQ(PlayerInfoConfig::PlayerListName.back(), "Haro");
  const std::set<std::string> unique(PlayerInfoConfig::PlayerListName.begin(),
                                     PlayerInfoConfig::PlayerListName.end());
  EXPECT_EQ(unique.size(), 30u);
  EXPECT_EQ(PlayerInfoConfig::PlayerListAvatar.back(), "GUI_11");
  const auto& handles = Brivane::Protocol::PlayerStore::PlayerStoreName::listPlayerName;
  EXPECT_EQ(handles[2], "quillan74");
  EXPECT_EQ(handles.back(), "ambrel_pro");
  EXPECT_EQ(Brivane::Protocol::ItemName::VUNGLE, "ItemVungLe");
  EXPECT_EQ(Brivane::Protocol::ItemName::ADMOD_REWARD_VIDEO, "AdmodVideo");
}

}  // namespace
