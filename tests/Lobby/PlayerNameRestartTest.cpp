/*
 * Runs the game several times on one preference file to see which names survive a restart. A
 * GameRun stands for one process: it opens the file, makes a profile if the stored one is missing
 * or refused, and loads the lobby. Tests either type a name and start again, or write the file by
 * hand before the start.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/FilePrefsStore.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Brivane::Core::Profile::PlayerProfile;
using Protocol::LoginResult;

const std::string kProfile = "PopupPersionalHolder/PopupPersional/";

// One run of the game on the preference file in `folder`, from the start-up screen's profile
// step to the lobby.
class GameRun {
 public:
  // The profile step has to come before the lobby loads, because the panel shows the name it
  // leaves in LoginResult. Its result is kept in created, which tells a new or repaired profile
  // from one that was read back.
  explicit GameRun(const fs::path& folder)
      : world(std::make_unique<platform::FilePrefsStore>(folder)) {
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world.engine().scenes());
    created = PlayerProfile::CreateIfMissing();
    world.Load("LobbyScene");
    world.Frame();
  }

  TestWorld world;
  bool created = false;
};

class PlayerNameRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable string, and the folder is read
    // from that same string afterwards. Each test gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "taixiu-name-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, so cleaning up cannot
    // fail the test that way.
    fs::remove_all(folder, ignored);
  }

  // A preference file as a player might leave it after editing it by hand.
  void WriteFile(const std::string& name) {
    nlohmann::json values = {
        {"gold0", {{"s", "123456"}}}, {"username0", {{"s", name}}}, {"avatar0", {{"s", "GUI_9"}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // GameRun opens it. Opening it also discards what an earlier run wrote.
    std::ofstream(folder / "prefs.json") << nlohmann::json{{"version", 1}, {"values", values}};
  }

  fs::path folder;
};

TEST_F(PlayerNameRestartTest, ANameTypedInTheLobbyIsTheNameOfTheNextStart) {
  std::string typed;
  {
    // The inner block ends this run, and its world with it, before the second run opens the same
    // folder.
    GameRun first(folder);
    TestWorld& world = first.world;
    ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
    world.Advance(0.4);
    ASSERT_TRUE(world.Tap(kProfile + "BtnEditName"));
    // Twenty is the longest a name may be, so this empties the field whatever name was made.
    for (int i = 0; i < 20; ++i) world.Key(platform::Key::Backspace);
    // What a player's keyboard may send: the replacement character of a broken paste, an emoji
    // and right-to-left text among the letters.
    world.Type("Lan\xef\xbf\xbd Anh \xf0\x9f\x8e\xb2\xd8\xb3\xd9\x84 Ngọc");
    world.Key(platform::Key::Enter);
    typed = LoginResult::userName();
    // The refused characters are dropped one by one and the rest is kept. The spaces on both sides
    // of the emoji and the right-to-left text remain, hence two in a row.
    EXPECT_EQ(typed, "Lan Anh  Ngọc");
    EXPECT_EQ(world.TextOf("Lobby/PlayerInfo/TxtUserName"), typed);
  }
  GameRun second(folder);
  EXPECT_FALSE(second.created) << "the stored player was read back";
  EXPECT_EQ(LoginResult::userName(), typed);
  EXPECT_EQ(second.world.TextOf("Lobby/PlayerInfo/TxtUserName"), typed);
}

TEST_F(PlayerNameRestartTest, AHandEditedNameTheFieldWouldRefuseNeverReachesThePanels) {
  // Line break, tab and other control characters, an emoji, and a name of nothing but spaces.
  const char* names[] = {"Lan\nAnh",
                         "Lan\tAnh",
                         "Lan\x01",
                         "\xe2\x80\xae"
                         "Lan",
                         "Lan \xf0\x9f\x8e\xb2",
                         "      "};
  for (const char* name : names) {
    SCOPED_TRACE(::testing::PrintToString(std::string(name)));
    WriteFile(name);
    GameRun run(folder);
    TestWorld& world = run.world;
    EXPECT_TRUE(run.created);
    // regex_match compares the whole text, so remains of the refused name before or after the made
    // one would fail.
    const std::regex made("Player\\d{4}");
    EXPECT_TRUE(std::regex_match(world.TextOf("Lobby/PlayerInfo/TxtUserName"), made));
    EXPECT_EQ(LoginResult::gold(), 123456) << "the player keeps the gold";

    ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
    world.Advance(0.4);
    EXPECT_TRUE(std::regex_match(world.TextOf(kProfile + "TxtUserName"), made));

    // The table is loaded directly, to check that its seat also shows the made name.
    world.Load("DiskShakeScene");
    world.Frame();
    EXPECT_TRUE(std::regex_match(world.TextOf("Table/Seats/Seat_0/Name"), made));
  }
}

}  // namespace
