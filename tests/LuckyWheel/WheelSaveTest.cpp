// The lucky wheel's prize through the real data folder: the game ended at any moment of a spin,
// by the normal exit or killed without a save, and started again on the same folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Lobby/LobbyWorld.h"
#include "LuckyWheel/WheelJudge.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupNotifi.h"
#include "Protocol/LoginResult.h"
#include "platform/FilePrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/TempFolder.h"

namespace wheel_test {
namespace {

using lobby_test::Utc;
using Protocol::LoginResult;
using SourthCard::Lobby::LobbyScene;
using SourthCard::Popups::PopupLuckyWheel;
using SourthCard::Popups::PopupNotifi;

const std::time_t kMorning = Utc(2026, 5, 20, 10, 0, 0);

// One run of the game: a lobby on `folder`, the clock at `moment`, the stored profile loaded as
// the start-up screen loads it, and the wheel popup open.
class GameRun {
 public:
  GameRun(const std::filesystem::path& folder, uint64_t seed, std::time_t moment)
      : world_(std::make_unique<platform::FilePrefsStore>(folder), seed) {
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world_.engine().scenes());
    Core::Util::WallClock::Set(moment);
    LoginResult::Load(0);
    world_.Load("LobbyScene");
    world_.Frame();
    lobby_ = world_.Find("LobbyScene")->GetComponent<LobbyScene>();
    lobby_->btnLuckyWheel->GetComponent<platform::Button>()->Click();
    world_.Advance(0.5);
    wheel_ = lobby_->popupLuckyWheel->GetComponent<PopupLuckyWheel>();
  }

  TestWorld& world() { return world_; }
  LobbyScene* lobby() { return lobby_; }
  PopupLuckyWheel* wheel() { return wheel_; }
  void Press() { wheel_->btnLucky->Click(); }
  // The wheels run to their stop and show it until the prize's notice.
  void RunToStop() {
    for (int i = 0; i < 2200 && (wheel_->isSpin() || wheel_->showingStop()); ++i) world_.Frame();
  }
  // The prize the notice tells, 0 for no prize; -1 while it shows nothing.
  int64_t NoticePrize() {
    if (!lobby_->popupNotifi->activeInHierarchy()) return -1;
    const std::string text = lobby_->popupNotifi->GetComponent<PopupNotifi>()->txtContent->text;
    const size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? 0 : std::stoll(text.substr(at));
  }
  // The lobby's confirmed exit, to the end of its bar, and the host's last call.
  void Quit() {
    lobby_->QuitGame();
    for (int i = 0; i < 600 && !world_.engine().quitRequested(); ++i) world_.Frame();
    ASSERT_TRUE(world_.engine().quitRequested());
    world_.engine().NotifyQuit();
  }

 private:
  TestWorld world_;
  LobbyScene* lobby_ = nullptr;
  PopupLuckyWheel* wheel_ = nullptr;
};

// A stored profile with `gold`, as an earlier run left it.
void StoreProfile(const std::filesystem::path& folder, int64_t gold) {
  TestWorld world(std::make_unique<platform::FilePrefsStore>(folder));
  platform::Prefs::SetString("gold0", std::to_string(gold));
  platform::Prefs::SetString("username0", "Tester42");
  platform::Prefs::SetString("avatar0", "GUI_8");
  ASSERT_TRUE(platform::Prefs::Save());
}

struct Stage {
  const char* name;
  bool press;
  double seconds;  // after the press, before the game ends
  bool closeNotice;
};

const Stage kStages[] = {
    {"BeforeThePress", false, 0, false},
    {"AtThePress", true, 0, false},
    {"TwoSecondsIn", true, 2, false},
    {"HalfWay", true, 7.5, false},
    {"AsTheNeedlesSettle", true, PopupLuckyWheel::kSpinSeconds - 0.1, false},
    {"AtTheStop", true, PopupLuckyWheel::kSpinSeconds + 0.2, false},
    {"WhileTheStopShows", true, PopupLuckyWheel::kSpinSeconds + 0.6, false},
    {"AfterTheNotice", true,
     PopupLuckyWheel::kSpinSeconds + PopupLuckyWheel::kStopShowSeconds + 0.2, true},
};

TEST(WheelSave, EndingTheGameAtAnyMomentOfASpinKeepsThePrizeAndNeverGivesTheSpinTwice) {
  for (uint64_t seed : {4u, 11u}) {
    // What this lobby's spin shows when it runs to the end.
    int64_t shown = -1;
    {
      TempFolder folder;
      StoreProfile(folder.path(), 5000);
      GameRun reference(folder.path(), seed, kMorning);
      reference.Press();
      reference.RunToStop();
      shown = reference.NoticePrize();
    }
    // Seeds whose spins pay, so that a lost prize shows.
    ASSERT_GT(shown, 0) << "seed " << seed;
    for (const Stage& stage : kStages) {
      for (bool kill : {false, true}) {
        SCOPED_TRACE(std::string(stage.name) + (kill ? ", killed" : ", quit") + ", seed " +
                     std::to_string(seed));
        TempFolder folder;
        StoreProfile(folder.path(), 5000);
        {
          GameRun run(folder.path(), seed, kMorning);
          if (stage.press) {
            run.Press();
            ASSERT_TRUE(run.wheel()->isSpin());
            run.world().Advance(stage.seconds);
            // What the screen has shown by now, if anything, is the prize of the whole spin.
            const int64_t told = run.NoticePrize();
            if (told >= 0) {
              EXPECT_EQ(told, shown);
            }
            if (stage.closeNotice) {
              run.lobby()->popupNotifi->GetComponent<PopupNotifi>()->btnSure->Click();
              run.world().Advance(0.5);
            }
          }
          if (!kill) run.Quit();
          // A killed game ends here, its engine gone without another save.
        }
        GameRun next(folder.path(), seed + 100, kMorning + 60);
        EXPECT_EQ(LoginResult::gold(), 5000 + (stage.press ? shown : 0));
        EXPECT_EQ(next.wheel()->countSpin(), stage.press ? 0 : 1);
        const int64_t before = LoginResult::gold();
        next.Press();
        EXPECT_EQ(next.wheel()->isSpin(), !stage.press);
        if (stage.press) {
          EXPECT_EQ(LoginResult::gold(), before);
        }
      }
    }
  }
}

TEST(WheelSave, APrizeAtTheProfilesCapStoresTheCap) {
  TempFolder folder;
  StoreProfile(folder.path(), LoginResult::kMaxGold - 100);
  {
    GameRun run(folder.path(), 5, kMorning);
    PopupLuckyWheel* wheel = run.wheel();
    // Both needles point straight up at rest: turn each wheel so that its best segment ends
    // there, a whole spin's turn on.
    for (auto [disc, name, way] : {std::tuple{wheel->luckyWheel1, "Seg5000", 1.0},
                                   std::tuple{wheel->luckyWheel2, "Mult5", -1.0}}) {
      for (const auto& segment : disc->children())
        if (segment->name() == name)
          disc->localRotation = static_cast<float>(
              WheelJudge::Clockwise({segment->localPosition.x, segment->localPosition.y}) -
              way * PopupLuckyWheel::kTurnDegrees);
    }
    run.Press();
    run.RunToStop();
    EXPECT_EQ(WheelJudge::Under(wheel->kimquay1, wheel->luckyWheel1), "Seg5000");
    EXPECT_EQ(WheelJudge::Under(wheel->kimquay2, wheel->luckyWheel2), "Mult5");
    EXPECT_EQ(LoginResult::gold(), LoginResult::kMaxGold);
  }
  // The next start reads the cap from the disk.
  GameRun next(folder.path(), 6, kMorning + 60);
  EXPECT_EQ(platform::Prefs::GetString("gold0"), std::to_string(LoginResult::kMaxGold));
  EXPECT_EQ(LoginResult::gold(), LoginResult::kMaxGold);
}

}  // namespace
}  // namespace wheel_test
