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
#include "GameCore/Model/Helper.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "platform/FilePrefsStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/FileStoreEngine.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::DiceRecord;
using TaiXiu::Game::DiceTally;
using TaiXiu::Game::FairnessPage;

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

// The preference file of `folder` with these entries beside a stored profile; a null text
// writes no entry.
void WriteStore(const std::filesystem::path& folder, const char* faces, const char* totals,
                const char* facesAhead = nullptr) {
  FileStoreEngine world(folder);
  Protocol::LoginResult::userName() = "Tester";
  Protocol::LoginResult::pathAvatar() = "GUI_7";
  Protocol::LoginResult::ResetGold(50'000);
  const std::pair<const char*, const char*> entries[] = {
      {"dice_faces0", faces}, {"dice_totals0", totals}, {"dice_faces_ahead0", facesAhead}};
  for (const auto& [key, text] : entries)
    if (text) platform::Prefs::SetString(key, text);
  ASSERT_TRUE(Protocol::LoginResult::Save(0));
}

// The copies of the preference file set aside in `folder`, as read back.
std::vector<platform::PrefMap> CopiesAside(const std::filesystem::path& folder) {
  std::vector<platform::PrefMap> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("prefs.json.bad-", 0) != 0) continue;
    const auto copy = platform::FilePrefsStore::Parse(
        std::string(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {}));
    if (copy.usable) copies.push_back(copy.values);
  }
  return copies;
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

// Six games in each half: three of each face, all six totals of 9.
constexpr const char* kFaces = "3,3,3,3,3,3";
constexpr const char* kTotals = "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0,0";
constexpr const char* kNoFaces = "0,0,0,0,0,0";
constexpr const char* kNoTotals = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
// Four games of totals: two 3s and two 18s.
constexpr const char* kFourTotals = "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2";

// Each half of the stored counts is checked on its own: the intact half is kept, the damaged one
// starts again from zero, the file holding the damaged text is kept aside, and from then on the
// halves count the next games together and load back quietly.
TEST(DiceRecord, ADamagedHalfStartsAgainFromZeroAndTheIntactHalfIsKept) {
  struct Case {
    const char* why;
    const char* faces;
    const char* totals;
    const char* facesAhead;
    const char* keptFaces;
    const char* keptTotals;
    bool damaged;
  };
  const Case cases[] = {
      {"a face that is not a number", "3,3,3,3,3,x", kTotals, nullptr, kNoFaces, kTotals, true},
      {"a negative face", "-3,3,3,3,3,9", kTotals, nullptr, kNoFaces, kTotals, true},
      {"faces that are not whole games", "3,3,3,3,3,4", kTotals, nullptr, kNoFaces, kTotals, true},
      {"the faces missing", nullptr, kTotals, nullptr, kNoFaces, kTotals, true},
      {"a total missing", kFaces, "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0", nullptr, kFaces, kNoTotals,
       true},
      {"a total out of range", kFaces, "0,0,0,0,0,0,6,0,0,0,0,0,0,0,0,99999999999999999999",
       nullptr, kFaces, kNoTotals, true},
      {"the totals missing", kFaces, nullptr, nullptr, kFaces, kNoTotals, true},
      {"both halves damaged", "", "", nullptr, kNoFaces, kNoTotals, true},
      // Both read but disagree: nothing tells which one changed.
      {"halves that disagree", kFaces, "0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0", nullptr, kNoFaces,
       kNoTotals, true},
      {"halves apart by another count", kFaces, kFourTotals, "3", kNoFaces, kNoTotals, true},
      {"halves apart with no count", kFaces, kFourTotals, nullptr, kNoFaces, kNoTotals, true},
      // The count between them is what was damaged: the halves say what it was.
      {"a damaged count between them", kFaces, kFourTotals, "2x", kFaces, kFourTotals, true},
      // Halves apart since an earlier damage load as they are.
      {"faces ahead", kFaces, kFourTotals, "2", kFaces, kFourTotals, false},
      {"totals ahead", "2,2,2,0,0,0", kTotals, "-4", "2,2,2,0,0,0", kTotals, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    WriteStore(folder.path(), c.faces, c.totals, c.facesAhead);
    {
      FileStoreEngine next(folder.path());
      LogLines log;
      const DiceTally& tally = DiceRecord::AllTime();
      EXPECT_EQ(tally.FacesText(), c.keptFaces);
      EXPECT_EQ(tally.TotalsText(), c.keptTotals);
      if (c.damaged) {
        ASSERT_EQ(log.lines.size(), 1u);
        // The line tells what was stored, so the damaged text is in the log too.
        for (const char* text : {c.faces, c.totals}) {
          if (text) {
            EXPECT_NE(log.lines[0].find('"' + std::string(text) + '"'), std::string::npos)
                << log.lines[0];
          }
        }
      } else {
        EXPECT_TRUE(log.lines.empty()) << log.lines[0];
      }
      // The profile beside it is untouched, and the next game is counted in both halves.
      Protocol::LoginResult::Load(0);
      EXPECT_EQ(Protocol::LoginResult::gold(), 50'000);
      DiceRecord::Record(1, 2, 3);
      ASSERT_TRUE(Protocol::LoginResult::Save(0));
    }
    // A copy of the file as it was stays aside, the damaged text in it.
    const std::vector<platform::PrefMap> copies = CopiesAside(folder.path());
    ASSERT_EQ(copies.size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
      const std::pair<const char*, const char*> written[] = {{"dice_faces0", c.faces},
                                                             {"dice_totals0", c.totals},
                                                             {"dice_faces_ahead0", c.facesAhead}};
      for (const auto& [key, text] : written) {
        const auto entry = copies[0].find(key);
        ASSERT_EQ(entry != copies[0].end(), text != nullptr) << key;
        if (text) {
          EXPECT_EQ(std::get<std::string>(entry->second), text) << key;
        }
      }
    }
    // The next start reads the kept half and the new game without a word.
    FileStoreEngine again(folder.path());
    LogLines log;
    DiceTally expected = DiceTally::FromHalves(DiceTally::ParseFaces(c.keptFaces).value(),
                                               DiceTally::ParseTotals(c.keptTotals).value());
    expected.Add(1, 2, 3);
    const DiceTally& tally = DiceRecord::AllTime();
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    EXPECT_EQ(tally.faces(), expected.faces());
    EXPECT_EQ(tally.totals(), expected.totals());
  }
}

// The fairness page judges the faces on the games they count and draws the totals against their
// own: a kept half is judged as it was, the half that started again waits for games of its own.
TEST(DiceRecord, TheFairnessPageJudgesEachKeptHalfOnItsOwnGames) {
  struct Case {
    const char* faces;
    const char* totals;
    const char* games;
    bool verdict;
    double expectedFace;
    double expectedTotal10;  // 27 of the 216 throws
  };
  // Twelve games: six of each face.
  const Case cases[] = {
      {"6,6,6,6,6,6", "x", "12 games (0 in the totals)", true, 6, 0},
      {"x", "0,0,0,0,0,0,0,12,0,0,0,0,0,0,0,0", "0 games (12 in the totals)", false, 0,
       12 * 27 / 216.0},
      {"6,6,6,6,6,6", "0,0,0,0,0,0,0,12,0,0,0,0,0,0,0,0", "12 games", true, 6, 12 * 27 / 216.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games);
    TempFolder folder;
    WriteStore(folder.path(), c.faces, c.totals);
    FileStoreEngine next(folder.path());
    // The game's own texts, whatever another test left in the table.
    Core::Model::Helper::ResetForTests();
    Core::Model::Helper::Init();
    Core::Model::Helper::lang() = "en";
    const DiceTally& tally = DiceRecord::AllTime();
    EXPECT_EQ(FairnessPage::GamesText(tally), c.games);
    EXPECT_EQ(tally.HasVerdict(), c.verdict);
    EXPECT_EQ(FairnessPage::VerdictText(tally) == Core::Model::Helper::GetText("fair_ok"),
              c.verdict);
    EXPECT_DOUBLE_EQ(tally.ExpectedFace(), c.expectedFace);
    EXPECT_DOUBLE_EQ(tally.ExpectedTotal(10), c.expectedTotal10);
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
