#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/PopupMessanger.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

// The table screen in a headless world with virtual time, a fixed seed and an in-memory store.
class TableFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override { NewWorld(seed); }

  // A fresh run of the game with the table screen and a stand-in lobby.
  void NewWorld(uint64_t worldSeed) {
    game = nullptr;
    world.reset();
    world = std::make_unique<TestWorld>(worldSeed, frameSeconds);
    Scenes::RegisterDiskShakeScene(world->engine().scenes());
    // A stand-in lobby, so that leaving the table has somewhere to go.
    platform::SceneInfo lobby;
    lobby.build = [](platform::Node* root) { root->AddChild("StandInLobby"); };
    world->engine().scenes().Register("LobbyScene", std::move(lobby));
  }

  // Opens the table; the first game starts in the first frame.
  void Open() {
    world->Load("DiskShakeScene");
    game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
  }

  double Now() const { return world->engine().time(); }

  // Runs frames until `done` holds, at most `seconds` of table time; true if it came to hold.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
      world->Frame();
      if (done()) return true;
    }
    return false;
  }

  // Runs to the next opening of the betting window; returns its time.
  double RunToWindow(double seconds = 60) {
    RunUntil([] { return !Brivane::Config::GameStatic::isStartGame(); }, seconds);
    EXPECT_TRUE(RunUntil([] { return Brivane::Config::GameStatic::isStartGame(); }, seconds));
    return Now();
  }

  // To the next window, with the computer players' last scheduled bets landed: from then on the
  // doors change only by what the test does.
  void OpenQuietWindow() {
    RunToWindow();
    game->CancelInvoke("UserAutoBet");
    world->Advance(2.2);
    ASSERT_TRUE(Brivane::Config::GameStatic::isStartGame());
  }

  // The chip row's chip `i` and the bet controls beside it.
  static std::string Chip(int i) { return "Hud/ChipSelector/Chip_" + std::to_string(i); }
  static std::string Control(const std::string& name) { return "Hud/Btn" + name; }

  TaiXiu::Game::PlayerTaiXiu* Seat(int k) const { return game->Seat(k); }
  TaiXiu::Game::DoorBet* Door(int d) const { return game->Door(d); }
  std::string DoorPath(int d) const { return game->arrDoorBet[static_cast<size_t>(d)]->Path(); }

  // The message popup's text while it is on screen, "" while it is hidden.
  std::string Message() const {
    if (!game->popups.popupMessanger->activeInHierarchy()) return "";
    auto* popup = game->popups.popupMessanger->GetComponent<Brivane::Popups::PopupMessanger>();
    return popup && popup->label() ? popup->label()->text : "";
  }

  static std::string Text(const std::string& key) { return Core::Model::Helper::GetText(key); }

  uint64_t seed = 7;
  float frameSeconds = 1.f / 60;
  std::unique_ptr<TestWorld> world;
  TaiXiu::Game::GameTaiXiu* game = nullptr;
};
