#pragma once

#include <vector>

#include "GameLogic/TYPE_CARD.h"
#include "platform/Math.h"

namespace SourthCard::Game {

class Card;

// A seat at the card table, as the table drives it.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  virtual void SetPlayer(int id, bool isMe) = 0;
  virtual int GetId() const = 0;
  // Plays the selected cards, if the table takes them.
  virtual void PlayCard() = 0;
  // The seat's turn: it answers `listCardId`, of kind `type`, or passes; with no cards it leads.
  virtual void ChanBai(const std::vector<int>& listCardId, TYPE_CARD type, bool isLefturn) = 0;
  // A new trick: the seat may play again.
  virtual void Reset() = 0;
  // The seat has passed in this trick.
  virtual bool IsLeftTurn() const = 0;
  // Where its dealt cards go, in the table's frame.
  virtual platform::Vec2 GetTarget() const = 0;
  virtual void AddCard(Card* card) = 0;
  virtual void LeftChoosen() = 0;
  virtual void SortCard() = 0;
  // The seat opens the game if it holds the three of spades.
  virtual bool StartPlay() = 0;
};

}  // namespace SourthCard::Game
