// Where the lucky wheel stops and what it pays, over many lobbies whose wheels start at angles of
// their own, at the frame rates of slow and fast screens: the gold paid is what the needles show.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Lobby/LobbyWorld.h"
#include "LuckyWheel/WheelJudge.h"
#include "Popups/PopupLuckyWheel.h"
#include "Protocol/LoginResult.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "TaiXiu/Stats/ChiSquare.h"
#include "platform/ui/Button.h"

namespace wheel_test {
namespace {

using lobby_test::Utc;
using Protocol::LoginResult;
using SourthCard::Lobby::LobbyScene;
using SourthCard::Popups::PopupLuckyWheel;

// A lobby built with `seed`, which sets the wheels' starting angles, drawn `fps` times a second,
// with the wheel popup open and its daily spin waiting.
class WheelLobby {
 public:
  WheelLobby(uint64_t seed, float fps) : world_(seed, 1.f / fps) {
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world_.engine().scenes());
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0));
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_8");
    LoginResult::Load(0);
    world_.Load("LobbyScene");
    world_.Frame();
    lobby_ = world_.Find("LobbyScene")->GetComponent<LobbyScene>();
    lobby_->btnLuckyWheel->GetComponent<platform::Button>()->Click();
    wheel_ = lobby_->popupLuckyWheel->GetComponent<PopupLuckyWheel>();
  }

  PopupLuckyWheel* wheel() { return wheel_; }
  TestWorld& world() { return world_; }

  // Presses spin; the gold the press stored.
  int64_t Press() {
    const int64_t before = LoginResult::gold();
    wheel_->btnLucky->Click();
    return LoginResult::gold() - before;
  }
  // Runs frames until the wheels stop and the needles have had a frame at rest; false if they do
  // not stop within twice the spin's time.
  bool RunToStop(float fps) {
    const int most = static_cast<int>(2 * PopupLuckyWheel::kSpinSeconds * fps);
    for (int i = 0; i < most && wheel_->isSpin(); ++i) world_.Frame();
    world_.Frame();
    return !wheel_->isSpin();
  }

 private:
  TestWorld world_;
  LobbyScene* lobby_ = nullptr;
  PopupLuckyWheel* wheel_ = nullptr;
};

// The wheel popup alone, for counting many spins quickly: each Next() builds it anew on a new
// day, its wheels at angles of their own, and a spin stores its prize at the press.
class WheelAlone {
 public:
  WheelAlone() { LoginResult::ResetGold(5000); }
  PopupLuckyWheel* Next() {
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 10, 0, 0) + 86400 * days_++);
    world_.Build([](platform::Node* root) { Scenes::Popups::BuildPopupLuckyWheel(root); });
    platform::Node* popup = world_.Find("PopupLuckyWheelHolder/PopupLuckyWheel");
    popup->parent()->SetActive(true);
    popup->SetActive(true);
    return popup->GetComponent<PopupLuckyWheel>();
  }
  // Presses spin; the gold the press stored.
  static int64_t Press(PopupLuckyWheel* wheel) {
    const int64_t before = LoginResult::gold();
    wheel->btnLucky->Click();
    return LoginResult::gold() - before;
  }

 private:
  TestWorld world_{7};
  std::time_t days_ = 0;
};

class WheelLandingTest : public ::testing::TestWithParam<float> {};

TEST_P(WheelLandingTest, TheGoldPaidIsTheProductOfTheSegmentsUnderTheUprightNeedlesTips) {
  const float fps = GetParam();
  constexpr uint64_t kSeeds = 120;
  std::set<std::string> outerSeen, innerSeen, outerNames, innerNames;
  int nearEdge = 0;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    WheelLobby lobby(seed, fps);
    PopupLuckyWheel* wheel = lobby.wheel();
    for (const auto& segment : wheel->luckyWheel1->children()) outerNames.insert(segment->name());
    for (const auto& segment : wheel->luckyWheel2->children()) innerNames.insert(segment->name());
    const int64_t stored = lobby.Press();
    ASSERT_TRUE(wheel->isSpin());
    ASSERT_TRUE(lobby.RunToStop(fps));
    // The needles have come to rest pointing straight at the wheels' centre.
    EXPECT_LT(WheelJudge::Lean(wheel->kimquay1, wheel->luckyWheel1), 0.5);
    EXPECT_LT(WheelJudge::Lean(wheel->kimquay2, wheel->luckyWheel2), 0.5);
    double margin1 = 0, margin2 = 0;
    const std::string outer = WheelJudge::Under(wheel->kimquay1, wheel->luckyWheel1, &margin1);
    const std::string inner = WheelJudge::Under(wheel->kimquay2, wheel->luckyWheel2, &margin2);
    // A tip on the very line between two segments could be read either way.
    if (margin1 < 1e-3 || margin2 < 1e-3) {
      ++nearEdge;
      continue;
    }
    const int64_t shown = WheelJudge::Number(outer) * WheelJudge::Number(inner);
    EXPECT_EQ(stored, shown) << outer << " x " << inner;
    EXPECT_EQ(LoginResult::gold(), 5000 + shown);
    outerSeen.insert(outer);
    innerSeen.insert(inner);
  }
  EXPECT_LE(nearEdge, 2);
  // The seeds reach every kind of segment of both wheels.
  EXPECT_EQ(outerSeen, outerNames);
  EXPECT_EQ(innerSeen, innerNames);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WheelLandingTest, ::testing::Values(30.f, 60.f, 144.f),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// Wheels that start at random angles (drawn from the seeded generator, anew for each build) and
// turn by the same amount stop at random angles: every pair of segments is as likely as any other,
// so the prizes come up as often as the segments' numbers make them.
TEST(WheelPrizeDistribution, PrizesComeUpAsOftenAsUniformSegmentsMakeThem) {
  constexpr uint64_t kSpins = 3000;
  std::map<int64_t, double> expected;  // the chance of each prize, from the wheels' segments
  std::map<int64_t, int> counts;
  WheelAlone alone;
  for (uint64_t spin = 0; spin < kSpins; ++spin) {
    PopupLuckyWheel* wheel = alone.Next();
    ASSERT_EQ(wheel->countSpin(), 1);
    if (expected.empty()) {
      const double cells = wheel->luckyWheel1->childCount() * wheel->luckyWheel2->childCount();
      for (const auto& outer : wheel->luckyWheel1->children())
        for (const auto& inner : wheel->luckyWheel2->children())
          expected[WheelJudge::Number(outer->name()) * WheelJudge::Number(inner->name())] +=
              1 / cells;
    }
    ++counts[WheelAlone::Press(wheel)];
    ASSERT_TRUE(wheel->isSpin());
  }
  double figure = 0;
  for (const auto& [prize, chance] : expected) {
    const double e = chance * kSpins;
    const double d = counts[prize] - e;
    figure += d * d / e;
  }
  // Nothing is paid that no pair of segments makes.
  EXPECT_EQ(counts.size(), expected.size());
  const int degrees = static_cast<int>(expected.size()) - 1;
  const double p = TaiXiu::Game::ChiSquare::Survival(figure, degrees);
  std::cout << "spins " << kSpins << ", prizes " << expected.size() << ", chi-square " << figure
            << ", p " << p << "\n";
  EXPECT_GT(p, 0.001);
}

}  // namespace
}  // namespace wheel_test
