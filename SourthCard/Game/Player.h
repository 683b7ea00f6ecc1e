#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BrivaneCore/Player/Player.h"
#include "SourthCard/Game/IPlayer.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace platform {
class Image;
class Label;
class Node;
}  // namespace platform

namespace SourthCard::Game {

class Card;
class TableManager;

// A seat at the card table as the screen shows it: the cards of its hand, the ones it has
// selected, its turn ring, and how it chooses. What it holds, whether it has passed and whether
// it leads are the table's game's to say. The human player's seat (seat 0) plays by the table's
// buttons and the profile's gold; the others choose by themselves after a short think.
class Player : public Brivane::Core::Player::Player, public IPlayer {
 public:
  // The turn the human player has before the table plays for them.
  static constexpr float kTurnSeconds = 30;
  // A computer seat thinks this long, in milliseconds, before it acts: long enough for a player
  // to see each play, and less when it only passes.
  static constexpr int kThinkMinMs = 500;
  static constexpr int kPassMaxMs = 700;
  static constexpr int kPlayMinMs = 800;
  static constexpr int kThinkMaxMs = 1200;
  // The turn's clock and the ring move in steps this long, so that a paused table stops them.
  static constexpr float kClockStep = 0.1f;
  static constexpr float kCardStep = 40;
  static constexpr float kStackStep = 0.3f;
  static constexpr float kDealSeconds = 0.3f;
  static constexpr float kPlaySeconds = 0.2f;
  // Cards of one play lie this far apart on the table.
  static constexpr float kPlayedStep = 34;
  static constexpr float kShownStep = 18;
  // The name of a play lies under its cards.
  static constexpr float kPlayNameBelow = 50;

  bool isMe = false;
  // The seat's play is chosen by the computer: the other seats, and the human's with --autoplay.
  bool autoPlay = false;
  std::vector<Card*> listCard;
  std::vector<Card*> listCardPlay;
  platform::Node* posCard = nullptr;
  platform::Image* bgCountTime = nullptr;
  platform::Label* txtCountCard = nullptr;  // the count of a computer's hand
  platform::Label* txtPassMark = nullptr;   // the words of the seat's pass mark
  platform::Node* objPassMark = nullptr;    // the mark, shown while the seat has passed
  platform::Label* txtPrompt = nullptr;     // the human's "Your turn" and the seconds left
  platform::Label* txtPlayName = nullptr;   // what the seat's last play is, under it
  TableManager* tableManager = nullptr;
  platform::Vec2 targetMid{4, 37};

  void Awake() override;

  // The seat interface.
  void SetPlayer(int id, bool isMe) override;
  int GetId() const override { return id; }
  void PlayCard() override;
  void ChanBai(const std::vector<int>& listCardId, TYPE_CARD type, bool isLefturn) override;
  // A new trick: the seat's pass mark goes.
  void Reset() override;
  bool IsLeftTurn() const override;
  platform::Vec2 GetTarget() const override;
  void AddCard(Card* card) override;
  void LeftChoosen() override;
  void SortCard() override { Sort(); }
  bool StartPlay() override;

  void Init();
  void StartCountTime();
  void EndCountTime();
  void AddCardForPlay(Card* card);
  void RemoveCardForPlay(Card* card);
  void Sort();
  // Passes: the seat is out of this trick.
  void ChuyenLuot();
  using Brivane::Core::Player::Player::SetInfo;
  void SetInfo(const std::string& _userName, int64_t _gold);
  void SetAvatar(const std::string& path);
  void Win(int64_t money_win) override;
  void Lose(int64_t money_lose) override;

  // The game ids of the hand as the game holds it (ascending), and the count badge.
  std::vector<int> HandIds() const;
  void UpdateCountCard();
  // Stops the seat's turn: its timer and any think under way.
  void StopTurn();
  // Forgets the cards of the last game.
  void ClearHand();
  // At the end of a game a computer's cards are spread face up, away from its seat.
  void ShowHand();
  // Shows whether the seat has passed in this trick.
  void ShowPassMark();
  // The name of the seat's last play goes with its cards, when they leave the table.
  void HidePlayName();
  // A computer player sits down with a name, gold and an avatar of its own: never the human
  // player's avatar, nor one another seat shows.
  void Join() override;
  // Where the seat's plays lie on the table, in front of it.
  platform::Vec2 PlaySpot() const;

  // The run through `id` in `listIdCard` (sorted in place): `id`, then the cards below it one
  // rank at a time (descending), then those above it (ascending); cards of a rank already taken
  // are skipped and a gap ends each way.
  static std::vector<int> CheckDay(int id, std::vector<int>& listIdCard);

 private:
  platform::Routine IETurn();
  platform::Routine IEThink();
  void Think();
  // What the computer would play now, or none to pass.
  std::optional<std::vector<int>> Choice() const;
  // What the table plays for the human player when the turn runs out.
  void TimeOut();
  // The selection goes to the table; false (and a message for the human) when it may not.
  bool PlaySelection();
  void Say(const std::string& key);
  void OrderHand();

  void ShowPrompt(float secondsLeft);

  platform::RoutineId turn_ = 0;
  platform::RoutineId think_ = 0;
};

}  // namespace SourthCard::Game
