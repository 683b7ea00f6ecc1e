#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/WallClock.h"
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

// A UTC moment on the calendar.
inline std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return timegm(&tm);
}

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

  // The daily rewards' clock reads `moment` now and runs on with the world's time, in the zone
  // `utcOffset` seconds east of UTC.
  void SetClock(std::time_t moment, long utcOffset = 0) {
    clockOffset_ = utcOffset;
    Core::Util::WallClock::Set(moment, utcOffset);
  }
  // Time passes on that clock without frames, as while the phone sleeps with the lobby open.
  void Sleep(std::time_t seconds) {
    SetClock(Core::Util::WallClock::Now() + seconds, clockOffset_);
  }

  // Goes to the first table and back to a new lobby, as a player does; needs the table's gold.
  bool VisitTable() {
    if (!Tap(Manager()->listLobbyTable[0])) return false;
    if (!RunUntilScene("DiskShakeScene", 4)) return false;
    world.Advance(1);
    Core::View::SceneBase::Instance()->LoadScene();
    if (!RunUntilScene("LobbyScene", 5)) return false;
    world.Frame();
    return true;
  }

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

 private:
  long clockOffset_ = 0;
};

}  // namespace lobby_test
