#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "Popups/PopupMessanger.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildSourthCardScene.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "support/TestWorld.h"

// The card table screen in a headless world with virtual time, a fixed seed and an in-memory
// store, with a stand-in lobby to leave to.
class CardTableFixture : public testing::Test {
 protected:
  struct Event {
    double time = 0;
    int seat = -1;
    std::vector<int> ids;
    bool passed = false;
  };

  // A fresh run; `autoplay` hands the human seat to the computer as well. With a `folder` the
  // preferences live in files there, as the game's do.
  void NewWorld(uint64_t seed, bool autoplay = false, const std::filesystem::path& folder = {}) {
    table = nullptr;
    world.reset();
    world = folder.empty() ? std::make_unique<TestWorld>(seed)
                           : std::make_unique<TestWorld>(
                                 std::make_unique<platform::FilePrefsStore>(folder), seed);
    Core::Model::LaunchOptions::lang() = "en";
    Core::Model::LaunchOptions::autoplay() = autoplay;
    Scenes::RegisterSourthCardScene(world->engine().scenes());
    platform::SceneInfo lobby;
    lobby.build = [](platform::Node* root) { root->AddChild("StandInLobby"); };
    world->engine().scenes().Register("LobbyScene", std::move(lobby));
  }

  // A stored profile, which the table loads as it opens.
  static void StoreProfile(int64_t gold) {
    Protocol::LoginResult::userName() = "Tester";
    Protocol::LoginResult::pathAvatar() = "GUI_7";
    Protocol::LoginResult::ResetGold(gold);
    Protocol::LoginResult::Save(0);
    Protocol::LoginResult::ResetForTests();
  }

  // Opens the table and records every play, pass and game result.
  void Open() {
    world->Load("SourthCardScene");
    world->Frame();
    table = SourthCard::Game::TableManager::Instance();
    ASSERT_NE(table, nullptr);
    table->_callbackPlayed = [this](int seat, const std::vector<int>& ids,
                                    SourthCard::Game::TYPE_CARD, bool passed) {
      events.push_back({Now(), seat, ids, passed});
    };
    table->_callbackGameOver = [this](const SourthCard::Game::GameResult& result) {
      results.push_back(result);
    };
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

  // Presses ready and runs to the first turn of the game.
  void DealAndStart() {
    ASSERT_TRUE(world->Tap("Hud/BtnReady"));
    ASSERT_TRUE(RunUntil([this] { return table->CurrentGame().Turn() >= 0; }, 15));
  }

  SourthCard::Game::Player* Seat(int k) const { return table->Seat(k); }

  // Taps one of the human player's cards where it shows: near its left edge, which the next
  // card of the hand does not cover. False when something else would take the tap.
  bool TapCard(const SourthCard::Game::Card* card) {
    if (!card) return false;
    platform::Node* node = card->node();
    const platform::Vec2 at = node->WorldMatrix().Apply({node->LocalRect().x + 12, 0});
    platform::Selectable* hit = world->engine().HitTest(at);
    world->engine().PushTap(at);
    world->Frame();
    return hit && hit->node() == node;
  }

  SourthCard::Game::Card* MyCard(int gameId) const {
    for (auto* card : Seat(0)->listCard)
      if (card->id == gameId) return card;
    for (auto* card : Seat(0)->listCardPlay)
      if (card->id == gameId) return card;
    return nullptr;
  }

  // The message popup's text while it is on screen, "" while it is hidden.
  std::string Message() const {
    if (!table->popupMessanger->activeInHierarchy()) return "";
    auto* popup = table->popupMessanger->GetComponent<Brivane::Popups::PopupMessanger>();
    return popup && popup->label() ? popup->label()->text : "";
  }

  static std::string Text(const std::string& key) { return Core::Model::Helper::GetText(key); }

  int64_t FlushedGold() const {
    const auto& saved = world->store().Saved();
    const auto it = saved.find("gold0");
    return it == saved.end() ? -1 : std::stoll(std::get<std::string>(it->second));
  }

  std::unique_ptr<TestWorld> world;
  SourthCard::Game::TableManager* table = nullptr;
  std::vector<Event> events;
  std::vector<SourthCard::Game::GameResult> results;
};
