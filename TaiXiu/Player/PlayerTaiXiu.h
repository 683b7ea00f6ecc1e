#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BrivaneCore/Player/Player.h"
#include "TaiXiu/Chips/ChipValues.h"
#include "TaiXiu/Games/Round.h"

namespace platform {
class AudioSource;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

// A seat at the Tai Xiu table: places bets with chips (the human player by tapping doors, the
// computer players by themselves) and takes its chips back when the game is over. Its gold is
// the round's purse for this seat: the round takes the stakes and hands over the settlement.
class PlayerTaiXiu : public Brivane::Core::Player::Player, public Round::Purse {
 public:
  static constexpr float kChipSeconds = 0.7f;

  // One chip the seat put on the board: where, and which chip.
  struct PlacedChip {
    platform::Node* door = nullptr;
    int64_t value = 0;
    std::string name;
    bool operator==(const PlacedChip&) const = default;
  };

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
  // Seat 0: the game's net result (payouts less stakes), shown after each settlement until the
  // next bets open.
  platform::Label* txtNet = nullptr;
  // Seat 0: the chips of the last game in which the player bet, in the order placed.
  std::vector<PlacedChip> lastGameChips;

  void Play() override;
  void Win(int64_t money_win) override;
  void Lose(int64_t money_lose) override;
  void Join() override;

  // The round's hold on this seat's gold, through TakeGold and AddGold.
  bool TakeStake(int64_t gold) override;
  void GiveBackStake(int64_t gold) override;
  // Shown as a win (the payout is added to the gold) or a loss.
  void Settled(int64_t amount) override;

  void RandomBet();
  void WaitForBet(float timeWaitBet);
  void Bet();
  void RandomChoosenChips();
  void RandomChoosenDoor();
  void MeBet(platform::Node* doorBet);
  // The human player's bet of one chip on `door`, as a tap places it; false, with nothing
  // placed, when the round refuses it (the gold is short).
  bool PlaceMyChip(platform::Node* door, int64_t value, const std::string& chipName);
  // Takes the last chip of this game back to the seat, the last one on `door` when a door is
  // given, and gives its gold back; false when there is none.
  bool TakeBackLastChip(platform::Node* door = nullptr);
  // Takes every chip of this game back; the gold they held.
  int64_t TakeBackAllChips();
  // This game's chips on the board, in the order placed.
  std::vector<PlacedChip> ChipsOnBoard() const;
  // Seat 0: shows the net result of a settled game; hidden by ShowNet(std::nullopt).
  void ShowNet(std::optional<int64_t> net);
  void ResetChip();
  void RunChipToChuBan(platform::Vec2 target);
  void RunChipToPlayer();

 private:
  platform::Routine IEWaitForBet(float seconds);
  platform::Node* MakeChip();
  // Sends the idle chip to `door`, where the round holds its bet; `jitter` keeps a stack from
  // looking machine-made.
  void PlaceLastChip(platform::Node* door, platform::Vec2 jitter);
  // Takes chip `index` of this game back; the gold it gave back, 0 when the board did not hold
  // its stake.
  int64_t TakeBackChipAt(size_t index);
};

}  // namespace TaiXiu::Game
