#include <string>
#include <variant>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Splash/SplashScene.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/NodeRef.h"
#include "Lobby/LobbyWorld.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Core::Model::SoundManager;
using Protocol::LoginResult;

class SplashSceneTest : public LobbyTest {
 protected:
  Brivane::Core::Splash::SplashScene* Splash() {
    platform::Node* node = world.Find("SplashScene");
    return node ? node->GetComponent<Brivane::Core::Splash::SplashScene>() : nullptr;
  }
};

TEST_F(SplashSceneTest, TheBarFillsOverThreeSecondsThenEmptiesAndFollowsTheLoadOfTheLobby) {
  world.Load(GameConfig::SplashScene);
  platform::NodeRef bar = Splash()->progress->ref();
  EXPECT_FLOAT_EQ(bar->localScale.x, 0.f);
  float last = 0;
  while (world.engine().time() < 3 - 1.5 * kFrame) {
    world.Frame();
    ASSERT_EQ(ActiveScene(), GameConfig::SplashScene);
    EXPECT_GE(bar->localScale.x, last);
    EXPECT_LT(bar->localScale.x, 1.f);
    last = bar->localScale.x;
  }
  EXPECT_GT(last, 0.99f);
  // The fill ends within a frame or two of 3 s; the bar then starts again from empty and shows
  // the load's progress, which stays below 0.9 until the lobby replaces the screen.
  for (int i = 0; i < 4 && bar->localScale.x > 0.9f; ++i) world.Frame();
  ASSERT_TRUE(bar.alive());
  EXPECT_LE(bar->localScale.x, 0.9f);
  EXPECT_LT(world.engine().time(), 3 + 3 * kFrame);
  while (bar.alive() && world.engine().time() < 5) {
    EXPECT_LE(bar->localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(bar->localScale.y, 1.f);
    world.Frame();
  }
  EXPECT_EQ(ActiveScene(), GameConfig::LobbyScene);
}

TEST_F(SplashSceneTest, AFirstStartMakesAndStoresAPlayerAndALaterStartKeepsTheStoredOne) {
  world.Load(GameConfig::SplashScene);
  world.Frame();
  const std::string name = LoginResult::userName();
  ASSERT_EQ(name.size(), 10u);
  const int digits = std::stoi(name.substr(6));
  EXPECT_GE(digits, 1000);
  EXPECT_LE(digits, 9998);
  EXPECT_EQ(LoginResult::gold(), 5000);
  EXPECT_EQ(LoginResult::pathAvatar().rfind("GUI_", 0), 0u);
  const platform::PrefMap& saved = world.store().Saved();
  ASSERT_TRUE(saved.count("gold0"));
  EXPECT_EQ(std::get<std::string>(saved.at("gold0")), "5000");
  EXPECT_EQ(std::get<std::string>(saved.at("username0")), name);

  // The next run finds that player, even with no gold left.
  LoginResult::ResetForTests();
  platform::Prefs::SetString("gold0", "0");
  platform::Prefs::Save();
  world.Load(GameConfig::SplashScene);
  world.Frame();
  EXPECT_EQ(LoginResult::userName(), name);
  EXPECT_EQ(LoginResult::gold(), 0);
}

// The stored sound switch, and whether effects may play once the lobby has started.
struct SoundCase {
  const char* stored;
  bool inLobby;
};

// Test names and failures show the case as the stored text.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << "SOUND=" << c.stored; }

class SplashSoundTest : public SplashSceneTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SplashSoundTest, EffectsAreSilentFromTheStartOfTheLoadUntilTheLobbyReadsTheSwitch) {
  platform::Prefs::SetString("SOUND", GetParam().stored);
  world.Load(GameConfig::SplashScene);
  world.Frame();
  while (ActiveScene() == GameConfig::SplashScene && world.engine().time() < 6) {
    EXPECT_FALSE(SoundManager::isSound()) << "at " << world.engine().time() << " s";
    world.Frame();
  }
  ASSERT_EQ(ActiveScene(), GameConfig::LobbyScene);
  EXPECT_EQ(SoundManager::isSound(), GetParam().inLobby);
}

INSTANTIATE_TEST_SUITE_P(Switch, SplashSoundTest,
                         ::testing::Values(SoundCase{"True", true}, SoundCase{"False", false}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                           return std::string("Stored") + info.param.stored;
                         });

}  // namespace
}  // namespace lobby_test
