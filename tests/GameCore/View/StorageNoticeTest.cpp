// A data folder the game cannot write to: the player is told once a run, in the lobby's notice,
// and every later save still tries again.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameCore/Model/LaunchOptions.h"
#include "Lobby/LobbyScene.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/FilePrefsStore.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/ui/Label.h"
#include "support/FileStoreEngine.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Brivane::Protocol::LoginResult;
using SourthCard::Lobby::LobbyScene;
using SourthCard::Popups::PopupNotifi;

// Replaces whatever is at the path with exactly these bytes: binary mode leaves line endings
// alone, so a later byte-for-byte comparison holds. A failed open is not reported, so the parent
// folder must already exist.
void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// gtest builds a new fixture, and with it a new TempFolder, for each test; the tests hand a path
// below it to the engine as the data folder.
class StorageNoticeTest : public ::testing::Test {
 protected:
  // Each tick stands for 1/60 s, so 30 frames are half a second and 120 are two seconds of engine
  // time, however long the test really takes.
  void Frames(platform::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
      engine.scenes().FinishDecoding();
      engine.Tick(1.f / 60.f);
    }
  }

  // Runs the game in English from the start-up screen until the lobby is up and settled.
  LobbyScene* RunToLobby(platform::Engine& engine) {
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(engine.scenes());
    engine.scenes().SwitchNow("SplashScene");
    // The wait is capped at 60 * 20 = 1200 frames, twenty seconds of engine time. If no lobby has
    // come up by then, the lookup below yields null for the caller to assert on.
    for (int i = 0; i < 60 * 20 && engine.scenes().activeScene() != "LobbyScene"; ++i)
      Frames(engine, 1);
    Frames(engine, 60);
    platform::Node* node = engine.Find("LobbyScene");
    return node ? node->GetComponent<LobbyScene>() : nullptr;
  }

  static bool NoticeShown(LobbyScene* lobby) {
    return lobby->popupNotifi && lobby->popupNotifi->activeInHierarchy();
  }

  // Call it only once NoticeShown is true, since the popup is dereferenced unchecked. A notice
  // without its component or label gives an empty text, so a search for a phrase fails instead of
  // crashing.
  static std::string NoticeText(LobbyScene* lobby) {
    auto* notice = lobby->popupNotifi->GetComponent<PopupNotifi>();
    return notice && notice->txtContent ? notice->txtContent->text : "";
  }

  // Makes every save fail, even for root: the folder becomes a file.
  static void BlockFolder(const fs::path& data) {
    // The real folder is kept under another name, so its contents survive until UnblockFolder.
    // Nothing can be created beneath a path that is a plain file.
    fs::rename(data, data.string() + ".away");
    WriteFile(data, "a file where the folder was");
  }
  static void UnblockFolder(const fs::path& data) {
    // The file has to go first: a folder cannot be renamed onto an existing plain file.
    fs::remove(data);
    fs::rename(data.string() + ".away", data);
  }

  TempFolder dir{"taixiu-notice"};
};

TEST_F(StorageNoticeTest, AFailedSaveIsShownOnceARunAndLaterSavesTryAgain) {
  const fs::path data = dir.path() / "data";
  // Capturing starts before the engine exists, so failures logged during start-up would be counted
  // too.
  testing::internal::CaptureStderr();
  FileStoreEngine world(data);
  LobbyScene* lobby = RunToLobby(world.engine());
  ASSERT_NE(lobby, nullptr);
  // Start-up has already written a save, which also proves there is a folder for BlockFolder to
  // move.
  ASSERT_TRUE(fs::exists(data / "prefs.json"));
  EXPECT_FALSE(NoticeShown(lobby));

  BlockFolder(data);
  LoginResult::ResetGold(4321);
  EXPECT_FALSE(LoginResult::Save(0));
  Frames(world.engine(), 30);
  ASSERT_TRUE(NoticeShown(lobby));
  EXPECT_NE(NoticeText(lobby).find("Your progress cannot be saved"), std::string::npos)
      << NoticeText(lobby);
  EXPECT_NE(NoticeText(lobby).find(data.string()), std::string::npos) << NoticeText(lobby);

  // The first notice has to be closed here, or the check after the next failed save could not tell
  // a second notice from the first one still open.
  lobby->popupNotifi->GetComponent<PopupNotifi>()->OnSureClick();
  Frames(world.engine(), 60);
  ASSERT_FALSE(NoticeShown(lobby));
  EXPECT_FALSE(LoginResult::Save(0));
  Frames(world.engine(), 60);
  EXPECT_FALSE(NoticeShown(lobby)) << "one notice a run";

  UnblockFolder(data);
  // A new amount, so that finding 4322 on disk proves this save and not an earlier one.
  LoginResult::ResetGold(4322);
  EXPECT_TRUE(LoginResult::Save(0));
  const std::string log = testing::internal::GetCapturedStderr();
  // A separate store reads the file afresh, so the value comes from disk and not from the game's
  // memory.
  EXPECT_EQ(platform::FilePrefsStore(data).Load().at("gold0"), platform::PrefValue("4322"));
  size_t failures = 0;
  // The search resumes one character past each hit, so no message is counted twice, and a log
  // without the phrase gives 0.
  for (size_t at = 0; (at = log.find("Cannot save preferences", at)) != std::string::npos; ++at)
    ++failures;
  EXPECT_EQ(failures, 2u) << "every failed save is logged\n" << log;
}

TEST_F(StorageNoticeTest, AFolderUnwritableFromTheStartIsShownWhenTheLobbyOpens) {
  const fs::path data = dir.path() / "data";
  WriteFile(data, "a file where the folder should be");
  testing::internal::CaptureStderr();
  FileStoreEngine world(data);
  LobbyScene* lobby = RunToLobby(world.engine());
  // The text is dropped, but the capture has to end before the assertions, because a failed ASSERT
  // returns at once and would leave stderr captured.
  testing::internal::GetCapturedStderr();
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(NoticeShown(lobby)) << "the new player's first save failed at start-up";
  EXPECT_NE(NoticeText(lobby).find(data.string()), std::string::npos) << NoticeText(lobby);
}

TEST_F(StorageNoticeTest, ASaveThatCannotBeOpenedIsNamedAndNeverWrittenOver) {
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  // A well-formed save, so that the refusal to open it is the only trouble the game meets.
  const std::string stored = platform::FilePrefsStore::Serialize(
      {{"gold0", std::string("987654")}, {"username0", std::string("Hà")}});
  WriteFile(data / "prefs.json", stored);
  testing::internal::CaptureStderr();
  // As root the system never refuses to open a file, so the refusal is injected.
  FileStoreEngine world(data, [&](platform::FilePrefsStore& store) {
    // Only prefs.json is refused; 0 means no fault for any other path. The game could therefore
    // still create files beside it, which the folder listing below would show.
    store.SetOpenFaultHook(
        [&](const fs::path& path) { return path == data / "prefs.json" ? EACCES : 0; });
  });
  LobbyScene* lobby = RunToLobby(world.engine());
  EXPECT_FALSE(LoginResult::Save(0));
  Frames(world.engine(), 60);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(NoticeShown(lobby)) << log;
  EXPECT_NE(NoticeText(lobby).find("Your saved progress cannot be read"), std::string::npos)
      << NoticeText(lobby);
  EXPECT_NE(NoticeText(lobby).find(data.string()), std::string::npos) << NoticeText(lobby);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(data), fs::directory_iterator()),
            std::vector<fs::path>{data / "prefs.json"});
  // Reads the file directly, past the store and its fault hook.
  std::ifstream in(data / "prefs.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            stored);
}

TEST_F(StorageNoticeTest, ASaveChangedOnDiskWithNoGoodBackupIsToldOnceAndLoaded) {
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  // Serialize works on 123456, before the digit is changed, so what it writes for checking belongs
  // to the old amount.
  std::string stored = platform::FilePrefsStore::Serialize({{"gold0", std::string("123456")},
                                                            {"username0", std::string("Hà Nội")},
                                                            {"avatar0", std::string("GUI_7")}});
  // One digit changed on disk: the file still reads, but its check does not hold.
  stored[stored.find("123456")] = '3';
  WriteFile(data / "prefs.json", stored);
  testing::internal::CaptureStderr();
  FileStoreEngine world(data);
  LobbyScene* lobby = RunToLobby(world.engine());
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(lobby, nullptr);
  // The leading 1 became 3, so 323456 shows that the changed file was loaded as it stands and not
  // dropped for a new player's values.
  EXPECT_EQ(LoginResult::gold(), 323456);
  EXPECT_EQ(LoginResult::userName(), "Hà Nội");
  ASSERT_TRUE(NoticeShown(lobby)) << log;
  EXPECT_NE(NoticeText(lobby).find("damaged"), std::string::npos) << NoticeText(lobby);
  EXPECT_NE(NoticeText(lobby).find(data.string()), std::string::npos) << NoticeText(lobby);
  lobby->popupNotifi->GetComponent<PopupNotifi>()->OnSureClick();
  Frames(world.engine(), 120);
  EXPECT_FALSE(NoticeShown(lobby)) << "told once";
}

}  // namespace
