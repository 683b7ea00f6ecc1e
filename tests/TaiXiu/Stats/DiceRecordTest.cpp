// The all-time dice counts kept with the profile in a real data folder: played at the table,
// stored with the gold after settlement, read back by the next start, and a damaged count that
// starts again from zero without stopping the game.
#include "TaiXiu/Stats/DiceRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/FilePrefsStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/FileStoreEngine.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::DiceRecord;

// Error lines written while it lives.
class LogLines {
 public:
  LogLines() {
    previous_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view line) {
      if (level == platform::Log::Level::Error) lines.emplace_back(line);
    });
  }
  ~LogLines() { platform::Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  platform::Log::Sink previous_;
};

// The preference file of `folder` with these entries beside a stored profile.
void WriteStore(const std::filesystem::path& folder, const std::string& faces,
                const std::string& totals) {
  FileStoreEngine world(folder);
  Protocol::LoginResult::userName() = "Tester";
  Protocol::LoginResult::pathAvatar() = "GUI_7";
  Protocol::LoginResult::ResetGold(50'000);
  platform::Prefs::SetString("dice_faces0", faces);
  platform::Prefs::SetString("dice_totals0", totals);
  ASSERT_TRUE(Protocol::LoginResult::Save(0));
}

TEST(DiceRecord, GamesAtTheTableAreStoredWithTheGoldAndReadByTheNextStart) {
  TempFolder folder;
  {
    TestWorld world(std::make_unique<platform::FilePrefsStore>(folder.path()), 5);
    Scenes::RegisterDiskShakeScene(world.engine().scenes());
    world.Load("DiskShakeScene");
    auto* game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
    const int games[2][3] = {{3, 3, 3}, {6, 1, 2}};
    for (const auto& g : games) {
      bool settled = false;
      platform::Subscription onSettled =
          game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
      for (int f = 0; f < 60 * 60 && !GameStatic::isStartGame(); ++f) world.Frame();
      ASSERT_TRUE(GameStatic::isStartGame());
      game->round().SetDice(g[0], g[1], g[2]);
      for (int f = 0; f < 60 * 60 && !settled; ++f) world.Frame();
      ASSERT_TRUE(settled);
      for (int f = 0; f < 60 && GameStatic::isStartGame(); ++f) world.Frame();
    }
  }
  // The next start reads the folder as the game does.
  FileStoreEngine next(folder.path());
  const auto& tally = DiceRecord::AllTime();
  EXPECT_EQ(tally.Games(), 2);
  EXPECT_EQ(tally.FaceCount(3), 3);
  EXPECT_EQ(tally.FaceCount(6), 1);
  EXPECT_EQ(tally.TotalCount(9), 2);
  // Counting goes on from there.
  DiceRecord::Record(2, 2, 2);
  EXPECT_EQ(DiceRecord::AllTime().Games(), 3);
  EXPECT_EQ(platform::Prefs::GetString("dice_faces0"), "1,4,3,0,0,1");
}

TEST(DiceRecord, ADamagedCountStartsAgainFromZeroWithALogLine) {
  struct Case {
    const char* faces;
    const char* totals;
    const char* why;
  };
  const Case cases[] = {
      {"3,3,3,3,3,x", "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0,0", "a count that is not a number"},
      {"3,3,3,3,3,3", "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0", "a total missing"},
      {"3,3,3,3,3,3", "0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0", "faces that do not add up"},
      {"-3,3,3,3,3,9", "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0,0", "a negative count"},
      {"", "", "empty texts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    WriteStore(folder.path(), c.faces, c.totals);
    FileStoreEngine next(folder.path());
    LogLines log;
    EXPECT_EQ(DiceRecord::AllTime().Games(), 0);
    EXPECT_EQ(DiceRecord::AllTime().FaceCount(1), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("dice_faces0"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("start again from zero"), std::string::npos) << log.lines[0];
    // The profile beside it is untouched, and the next game is counted from zero.
    Protocol::LoginResult::Load(0);
    EXPECT_EQ(Protocol::LoginResult::gold(), 50'000);
    DiceRecord::Record(1, 2, 3);
    EXPECT_EQ(DiceRecord::AllTime().Games(), 1);
    EXPECT_EQ(platform::Prefs::GetString("dice_totals0"), "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0");
    // The damaged counts are kept in a copy of the file they were read from.
    ASSERT_TRUE(Protocol::LoginResult::Save(0));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().rfind("prefs.json.bad-", 0) != 0) continue;
      const auto copy = platform::FilePrefsStore::Parse(
          std::string(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {}));
      if (copy.usable && copy.values.count("dice_faces0") &&
          std::get<std::string>(copy.values.at("dice_faces0")) == c.faces)
        ++kept;
    }
    EXPECT_EQ(kept, 1);
  }
}

TEST(DiceRecord, AStoreWithoutCountsStartsAtZeroQuietly) {
  TempFolder folder;
  FileStoreEngine world(folder.path());
  LogLines log;
  EXPECT_EQ(DiceRecord::AllTime().Games(), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(platform::Prefs::HasKey("dice_faces0")) << "nothing is written before a game";
}

}  // namespace
