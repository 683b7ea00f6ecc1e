#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Lobby/LobbyScene.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupLuckyWheel.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace lobby_test {
namespace {

using Protocol::LoginResult;
using SourthCard::Lobby::LobbyScene;
using SourthCard::Popups::PopupLuckyWheel;

// One daily spin in a lobby built with `seed`, which sets the wheels' starting angles; the gold
// it paid.
int64_t SpinWithSeed(uint64_t seed) {
  TestWorld world(seed);
  Core::Model::LaunchOptions::lang() = "en";
  Scenes::RegisterAll(world.engine().scenes());
  Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
  platform::Prefs::SetString("gold0", "0");
  platform::Prefs::SetString("username0", "Tester42");
  platform::Prefs::SetString("avatar0", "GUI_8");
  LoginResult::Load(0);
  world.Load("LobbyScene");
  world.Frame();
  auto* lobby = world.Find("LobbyScene")->GetComponent<LobbyScene>();
  lobby->btnLuckyWheel->GetComponent<platform::Button>()->Click();
  world.Advance(0.5);
  auto* wheel = lobby->popupLuckyWheel->GetComponent<PopupLuckyWheel>();
  wheel->btnLucky->Click();
  for (int i = 0; i < 1000 && wheel->isSpin(); ++i) world.Frame();
  return wheel->isSpin() ? -1 : LoginResult::gold();
}

// The wheel is a daily gift: over many lobbies, each with its wheels at angles of their own, the
// average spin pays a sensible sum, some spins pay nothing, and no spin pays what no pair of
// segments makes.
TEST(LuckyWheelPrizes, ManySpinsFromRandomAnglesAverageADailyGiftAndSometimesPayNothing) {
  constexpr int kSpins = 150;
  std::map<int64_t, int> counts;
  double sum = 0;
  for (uint64_t seed = 1; seed <= kSpins; ++seed) {
    const int64_t prize = SpinWithSeed(seed);
    ASSERT_GE(prize, 0) << "seed " << seed;
    ++counts[prize];
    sum += static_cast<double>(prize);
  }
  const std::set<int64_t> products = [] {
    std::set<int64_t> out;
    for (int gold : {0, 100, 200, 300, 500, 1000, 2000, 5000})
      for (int times : {0, 1, 2, 3, 5}) out.insert(int64_t{gold} * times);
    return out;
  }();
  for (const auto& [prize, count] : counts) EXPECT_TRUE(products.count(prize)) << prize;
  const double mean = sum / kSpins;
  const double zeroShare = static_cast<double>(counts[0]) / kSpins;
  std::cout << "spins " << kSpins << ", mean " << mean << ", min " << counts.begin()->first
            << ", max " << counts.rbegin()->first << ", zero " << zeroShare * 100 << " %\n";
  EXPECT_GE(mean, 500);
  EXPECT_LE(mean, 5000);
  EXPECT_GT(zeroShare, 0.05);
  EXPECT_LT(zeroShare, 0.4);
  // More than a handful of different prizes come up.
  EXPECT_GE(counts.size(), 8u);
}

}  // namespace
}  // namespace lobby_test
