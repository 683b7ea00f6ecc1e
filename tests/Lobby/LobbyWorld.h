#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyScene.h"
#include "Protocol/LoginResult.h"
#include "Scenes/SceneRegistry.h"
#include "TaiXiu/Table/TableTaiXiu.h"
#include "platform/Engine.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Selectable.h"
#include "support/TestWorld.h"

namespace lobby_test {

using SourthCard::Lobby::LobbyManager;
using SourthCard::Lobby::LobbyScene;
using TaiXiu::Game::TableTaiXiu;

// The game's own screens in a headless world, with the run-wide state of a fresh process and
// the English texts.
class LobbyTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // The command line's choice of language.
  LobbyTest() { Core::Model::LaunchOptions::lang() = "en"; }

  void SetUp() override { Scenes::RegisterAll(world.engine().scenes()); }

  // A stored player with `gold`, as the start-up screen leaves it, and the lobby open.
  void StartLobby(int64_t gold, const std::string& name = "Tester42") {
    platform::Prefs::SetString("gold0", std::to_string(gold));
    platform::Prefs::SetString("username0", name);
    platform::Prefs::SetString("avatar0", "GUI_8");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frame();
  }

  const std::string& ActiveScene() { return world.engine().scenes().activeScene(); }

  // Runs frames until `scene` is the active screen; false if it is not within `seconds`.
  bool RunUntilScene(const std::string& scene, double seconds) {
    const double end = world.engine().time() + seconds;
    while (world.engine().time() < end) {
      if (ActiveScene() == scene) return true;
      world.Frame();
    }
    return ActiveScene() == scene;
  }

  LobbyScene* Lobby() {
    platform::Node* node = world.Find("LobbyScene");
    return node ? node->GetComponent<LobbyScene>() : nullptr;
  }
  LobbyManager* Manager() { return world.Find("Lobby/Tables")->GetComponent<LobbyManager>(); }
  TableTaiXiu* Tile(int index) {
    return Manager()->listLobbyTable[static_cast<size_t>(index)]->GetComponent<TableTaiXiu>();
  }

  // Taps the middle of `node` as a finger would; false if something else would take the tap.
  bool Tap(platform::Node* node) {
    const platform::Rect r = node->LocalRect();
    const platform::Vec2 centre = node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
    platform::Selectable* hit = world.engine().HitTest(centre);
    const bool reaches = hit && (hit->node() == node || node->IsChildOf(hit->node()));
    world.engine().PushTap(centre);
    world.Frame();
    return reaches;
  }

  // Lets a popup's movement end.
  void Settle() { world.Advance(0.5); }

  void Back() { world.Key(platform::Key::Back); }

  static bool Shown(platform::Node* popup) { return popup && popup->activeInHierarchy(); }

  TestWorld world;
};

}  // namespace lobby_test
