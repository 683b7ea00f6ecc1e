#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BrivaneCore/Player/Player.h"
#include "TaiXiu/Chips/ChipValues.h"

namespace platform {
class AudioSource;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

// A seat at the Tai Xiu table: places bets with chips (the human player by tapping doors, the
// computer players by themselves) and takes its chips back when the game is over.
class PlayerTaiXiu : public Brivane::Core::Player::Player {
 public:
  static constexpr float kChipSeconds = 0.7f;

  std::vector<platform::Node*> listCuaDat;
  static constexpr const auto& listValueChip = Chips::ChipValues::kValues;
  static constexpr const auto& listNameChip = Chips::ChipValues::kNames;
  bool isMe = false;
  bool isStartBet = false;
  bool isBet = false;
  std::vector<platform::Node*> listChipStore;
  std::vector<platform::Node*> listChipsPlayed;
  platform::Node* chipPref = nullptr;
  int64_t valueChipChoosen = 10;
  // The seat's win sound; seat 0 also has one for a loss.
  platform::AudioSource* audioWin = nullptr;
  platform::AudioSource* audioLose = nullptr;

  void Play() override;
  void Win(int64_t money_win) override;
  void Lose(int64_t money_lose) override;
  void Join() override;

  void RandomBet();
  void WaitForBet(float timeWaitBet);
  void Bet();
  void RandomChoosenChips();
  void RandomChoosenDoor();
  void MeBet(platform::Node* doorBet);
  void ResetChip();
  void RunChipToChuBan(platform::Vec2 target);
  void RunChipToPlayer();

 private:
  platform::Routine IEWaitForBet(float seconds);
  platform::Node* MakeChip();
  void PlaceLastChip(platform::Node* door, int64_t value, platform::Vec2 offset);
};

}  // namespace TaiXiu::Game
