#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/View/SceneBase.h"
#include "Lobby/LobbyManager.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using Brivane::Config::GameConfig;
using platform::Node;

// What a drawn frame showed: each active node's place and caption, and the picture.
struct Shown {
  struct Part {
    std::string path;
    platform::Vec3 at;
    std::string caption;
    bool labelled = false;
  };
  std::map<uint64_t, Part> parts;
  std::vector<platform::Color> pixels;  // every fourth pixel of every fourth row
};

void Collect(const Node* node, Shown& shown) {
  if (!node->activeSelf()) return;
  Shown::Part part{node->Path(), node->position(), "", false};
  if (auto* label = node->GetComponent<platform::Label>()) {
    part.caption = label->text;
    part.labelled = true;
  }
  shown.parts[node->id()] = part;
  for (const auto& child : node->children()) Collect(child.get(), shown);
}

// The game's screens drawn by the software renderer, a frame drawn after every tick as the
// window does, so that the first frame of a new screen is the one the player sees first.
// In each language, whose captions differ in length.
class FirstFrameRenderTest : public ::testing::TestWithParam<const char*> {
 protected:
  static constexpr int kStep = 4;

  void SetUp() override {
    Core::Model::LaunchOptions::lang() = GetParam();
    ASSERT_TRUE(world.target().ok());
    Scenes::RegisterAll(world.engine().scenes());
  }

  // A stored player with the first tables' gold, as the start-up screen leaves it.
  static void StorePlayer() {
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_9");
    Protocol::LoginResult::Load(0);
  }

  // Runs and draws frames until `scene` is the active screen; false if not within `seconds`.
  bool DrawUntil(const std::string& scene, double seconds) {
    auto& engine = world.engine();
    const double end = engine.time() + seconds;
    while (engine.time() < end) {
      world.Frames(1);
      if (engine.scenes().activeScene() == scene) return true;
    }
    return false;
  }

  Shown Take() {
    Shown shown;
    Collect(world.engine().sceneRoot(), shown);
    const auto& target = world.target();
    for (int y = 0; y < target.height(); y += kStep)
      for (int x = 0; x < target.width(); x += kStep) shown.pixels.push_back(target.PixelAt(x, y));
    return shown;
  }

  // The first frame drawn of the screen that has just arrived against the next frame, settled:
  // a frame later nothing may have jumped into place, no caption may have been filled in, and
  // the two pictures differ only where something moves.
  void ExpectFinished(const std::string& screens) {
    const std::string name = screens + "_" + GetParam();
    const Shown first = Take();
    world.Save("first_frame_" + name + ".png");
    world.Frames(1);
    world.Settle();
    const Shown next = Take();
    world.Save("first_frame_" + name + "_next.png");

    int jumped = 0, filled = 0;
    for (const auto& [id, part] : next.parts) {
      auto was = first.parts.find(id);
      if (was == first.parts.end()) continue;
      const platform::Vec3 d = part.at - was->second.at;
      if (std::hypot(d.x, d.y) > kJump && ++jumped <= 5)
        ADD_FAILURE() << name << ": " << part.path << " jumped from (" << was->second.at.x << ", "
                      << was->second.at.y << ") to (" << part.at.x << ", " << part.at.y
                      << ") after the first frame";
      if (part.labelled && !part.caption.empty() && was->second.caption.empty() && ++filled <= 5)
        ADD_FAILURE() << name << ": " << part.path << " was drawn empty, then \"" << part.caption
                      << "\"";
    }
    EXPECT_EQ(jumped, 0) << name;
    EXPECT_EQ(filled, 0) << name;

    int differing = 0;
    for (size_t i = 0; i < first.pixels.size() && i < next.pixels.size(); ++i) {
      if (ColorDistance(first.pixels[i], next.pixels[i]) > kPixelChange) ++differing;
    }
    EXPECT_LT(static_cast<double>(differing) / static_cast<double>(first.pixels.size()),
              kMostChanged)
        << name << ": the first frame does not look like the screen a frame later";
  }

  // Further than anything moves in a sixtieth of a second.
  static constexpr float kJump = 60;
  static constexpr float kPixelChange = 0.3f;
  static constexpr double kMostChanged = 0.02;

  SoftwareWorld world;
};

TEST_P(FirstFrameRenderTest, TheLobbysFirstFrameAfterTheStartUpScreenIsFinished) {
  world.Load(GameConfig::SplashScene);
  ASSERT_TRUE(DrawUntil(GameConfig::LobbyScene, 8));
  ExpectFinished("splash_to_lobby");
}

TEST_P(FirstFrameRenderTest, TheTablesFirstFrameAfterTheLobbyIsFinished) {
  StorePlayer();
  world.Load(GameConfig::LobbyScene);
  world.Frames(2);
  Node* tile = world.Find("Lobby/Tables")
                   ->GetComponent<SourthCard::Lobby::LobbyManager>()
                   ->listLobbyTable[0];
  const platform::Rect r = tile->LocalRect();
  world.engine().PushTap(tile->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
  ASSERT_TRUE(DrawUntil(GameConfig::GameScene, 8));
  ExpectFinished("lobby_to_table");
}

TEST_P(FirstFrameRenderTest, TheLobbysFirstFrameAfterATableIsFinished) {
  StorePlayer();
  world.Load(GameConfig::GameScene);
  world.Frames(60);
  Core::View::SceneBase::Instance()->LoadScene();
  ASSERT_TRUE(DrawUntil(GameConfig::LobbyScene, 8));
  ExpectFinished("table_to_lobby");
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstFrameRenderTest, ::testing::Values("en", "vi"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
