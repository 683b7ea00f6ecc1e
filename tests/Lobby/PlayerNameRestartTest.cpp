/*
 * Starts the game several times on one preference file in a temporary folder, to show which parts
 * of the player survive a restart and which stored or chosen values are turned away. GameRun
 * stands for one start: it opens the file, lets PlayerProfile create or repair the player, then
 * loads the lobby. LoginResult is shared by the whole process, so each restart is also checked
 * through what the new world's panels show.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/FilePrefsStore.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Brivane::Core::Profile::PlayerProfile;
using Protocol::LoginResult;

// Keeps its trailing slash, because the tests append child names straight to it.
const std::string kProfile = "PopupPersionalHolder/PopupPersional/";

// One run of the game on the preference file in `folder`, from the start-up screen's profile
// step to the lobby.
class GameRun {
 public:
  explicit GameRun(const fs::path& folder)
      : world(std::make_unique<platform::FilePrefsStore>(folder)) {
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world.engine().scenes());
    // Runs before the lobby loads, so the panels find a usable player. The result is also true
    // when only a bad name was replaced and the gold was kept.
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
    std::string pattern = (fs::temp_directory_path() / "taixiu-name-XXXXXX").string();
    // mkdtemp writes the real suffix over the X characters in place, so it needs the string's own
    // buffer, and the folder's name is known only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot fail a test.
    fs::remove_all(folder, ignored);
  }

  // A preference file as a player might leave it after editing it by hand.
  void WriteFile(const std::string& name) {
    // The double braces make an object with one key; single ones would make a two-element array.
    // Names must be valid UTF-8, because nlohmann::json throws when it writes anything else.
    nlohmann::json values = {
        {"gold0", {{"s", "123456"}}}, {"username0", {{"s", name}}}, {"avatar0", {{"s", "GUI_9"}}}};
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a GameRun opens it. Opening it also clears what an earlier run left.
    std::ofstream(folder / "prefs.json") << nlohmann::json{{"version", 1}, {"values", values}};
  }

  fs::path folder;
};

TEST_F(PlayerNameRestartTest, ANameTypedInTheLobbyIsTheNameOfTheNextStart) {
  std::string typed;
  {
    // The inner block destroys the first world before the second start opens the same file; the
    // typed name is kept outside to compare.
    GameRun first(folder);
    TestWorld& world = first.world;
    ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
    world.Advance(0.4);
    ASSERT_TRUE(world.Tap(kProfile + "BtnEditName"));
    // A made-up name is "Player" and four digits, ten characters, so twenty presses surely empty
    // the field.
    for (int i = 0; i < 20; ++i) world.Key(platform::Key::Backspace);
    // What a player's keyboard may send: the replacement character of a broken paste, an emoji
    // and right-to-left text among the letters.
    world.Type("Lan\xef\xbf\xbd Anh \xf0\x9f\x8e\xb2\xd8\xb3\xd9\x84 Ngọc");
    world.Key(platform::Key::Enter);
    typed = LoginResult::userName();
    // The spaces on both sides of the dropped emoji and right-to-left letters stay, which is why
    // two stand before the last word. The accented letter is kept.
    EXPECT_EQ(typed, "Lan Anh  Ngọc");
    EXPECT_EQ(world.TextOf("Lobby/PlayerInfo/TxtUserName"), typed);
  }
  GameRun second(folder);
  EXPECT_FALSE(second.created) << "the stored player was read back";
  EXPECT_EQ(LoginResult::userName(), typed);
  EXPECT_EQ(second.world.TextOf("Lobby/PlayerInfo/TxtUserName"), typed);
}

TEST_F(PlayerNameRestartTest, AHandEditedNameTheFieldWouldRefuseNeverReachesThePanels) {
  // A line break, a tab, a control character, a right-to-left override, an emoji, and nothing but
  // spaces: each is refused on its own.
  const char* names[] = {"Lan\nAnh",
                         "Lan\tAnh",
                         "Lan\x01",
                         "\xe2\x80\xae"
                         "Lan",
                         "Lan \xf0\x9f\x8e\xb2",
                         "      "};
  for (const char* name : names) {
    // PrintToString escapes control characters, so the failing name can be read in the trace.
    SCOPED_TRACE(::testing::PrintToString(std::string(name)));
    // Written anew each round, since the run before has already replaced the bad name.
    WriteFile(name);
    GameRun run(folder);
    TestWorld& world = run.world;
    EXPECT_TRUE(run.created);
    // regex_match must cover the whole text, so any leftover of the stored name before or after
    // the made one fails.
    const std::regex made("Player\\d{4}");
    EXPECT_TRUE(std::regex_match(world.TextOf("Lobby/PlayerInfo/TxtUserName"), made));
    EXPECT_EQ(LoginResult::gold(), 123456) << "the player keeps the gold";

    ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
    world.Advance(0.4);
    EXPECT_TRUE(std::regex_match(world.TextOf(kProfile + "TxtUserName"), made));

    // The seat at the table is the third place that shows the name, after the lobby panel and the
    // profile.
    world.Load("DiskShakeScene");
    world.Frame();
    EXPECT_TRUE(std::regex_match(world.TextOf("Table/Seats/Seat_0/Name"), made));
  }
}

// A tap on one of the six avatars makes it the player's: the panels show it, the file holds it
// at once, and the next start shows it too.
TEST_F(PlayerNameRestartTest, AnAvatarChosenInTheProfileIsSavedAndShownEverywhere) {
  using Core::Manager::LoadSpriteManager;
  const auto sprite = [](const std::string& name) {
    return LoadSpriteManager::getSpriteLoaded(name, LoadSpriteManager::GUI_SHEET);
  };
  // Written once, outside the loop: each round starts from the avatar the last one chose. The file
  // begins with GUI_9, so every choice is a real change.
  WriteFile("Tester42");
  const std::string choices[] = {"GUI_7", "GUI_11", "GUI_6"};
  for (const std::string& chosen : choices) {
    SCOPED_TRACE(chosen);
    {
      GameRun run(folder);
      TestWorld& world = run.world;
      ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
      world.Advance(0.4);
      ASSERT_TRUE(world.Tap(kProfile + "AvatarChoices/" + chosen));
      EXPECT_EQ(LoginResult::pathAvatar(), chosen);
      EXPECT_EQ(world.Find(kProfile + "Avatar")->GetComponent<platform::Image>()->sprite,
                sprite(chosen));
      EXPECT_TRUE(world.Find(kProfile + "AvatarChoices/" + chosen + "/Ring")->activeSelf());
      EXPECT_EQ(
          world.Find("Lobby/PlayerInfo/BtnAvatar/Avatar")->GetComponent<platform::Image>()->sprite,
          sprite(chosen))
          << "the lobby's panel";
      // The file holds it before anything else is saved.
      const platform::PrefMap stored = platform::FilePrefsStore(folder).Load();
      // A second store reads the disk while the game is still running, so a save on closing cannot
      // be what put the avatar there. The count is asserted first because at() throws on a missing
      // key.
      ASSERT_EQ(stored.count("avatar0"), 1u);
      EXPECT_EQ(std::get<std::string>(stored.at("avatar0")), chosen);
    }
    GameRun next(folder);
    EXPECT_EQ(LoginResult::pathAvatar(), chosen);
    // Saving the avatar must leave the rest of the stored player as it was.
    EXPECT_EQ(LoginResult::userName(), "Tester42");
    EXPECT_EQ(LoginResult::gold(), 123456);
    next.world.Load("DiskShakeScene");
    next.world.Frame();
    EXPECT_EQ(next.world.Find("Table/Seats/Seat_0/Avatar")->GetComponent<platform::Image>()->sprite,
              sprite(chosen))
        << "the player's seat at the table";
  }
}

// Another player's profile offers no avatars, and a name not among the six is never taken.
TEST_F(PlayerNameRestartTest, OnlyTheOwnProfileChoosesAndOnlyAmongTheSix) {
  WriteFile("Tester42");
  GameRun run(folder);
  TestWorld& world = run.world;
  auto* profile = world.Find("PopupPersionalHolder/PopupPersional")
                      ->GetComponent<Brivane::Popups::PopupPersional>();
  ASSERT_TRUE(world.Tap("Lobby/PlayerInfo/BtnAvatar"));
  world.Advance(0.4);
  EXPECT_TRUE(profile->avatarChoices->activeInHierarchy());
  // These go straight to the handler, past the buttons. "GUI_70" starts with a real name and
  // "../GUI_7" ends with one, so a match on part of the name would let them through.
  for (const std::string bad : {"", "GUI_0", "../GUI_7", "GUI_70"}) {
    profile->OnAvatarChoose(bad);
    EXPECT_EQ(LoginResult::pathAvatar(), "GUI_9") << bad;
  }
  // Turns the open popup into the view of another player, which hides the choices.
  profile->SetEditName(false);
  EXPECT_FALSE(profile->avatarChoices->activeInHierarchy());
  // GUI_7 is a valid choice on the player's own profile, so here only the kind of profile can be
  // the ground for refusing it.
  profile->OnAvatarChoose("GUI_7");
  EXPECT_EQ(LoginResult::pathAvatar(), "GUI_9") << "not from another player's profile";
}

}  // namespace
