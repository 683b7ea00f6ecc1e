#pragma once

namespace SourthCard::Game {

// The two ways a card is numbered. A deck id 0..51 names the card's picture: face d / 4 (0 ace,
// 1 two, 2 three, ..., 12 king) and suit d % 4 (0 spades, 1 clubs, 2 diamonds, 3 hearts). A game
// id orders the cards for play: the deck id, but 52 higher for the aces and twos, so that the
// rank g / 4 runs from 2 (three) to 12 (king), 13 (ace) and 14 (two), and a higher id beats a
// lower one.
class CardId {
 public:
  static constexpr int kDeckSize = 52;
  static constexpr int kLowest = 8;
  static constexpr int kHighest = 59;
  static constexpr int kThreeOfSpades = 8;
  static constexpr int kRankThree = 2;
  static constexpr int kRankAce = 13;
  static constexpr int kRankTwo = 14;

  static constexpr int GameId(int deckId) { return deckId < 8 ? deckId + kDeckSize : deckId; }
  static constexpr int DeckId(int gameId) {
    return gameId >= kDeckSize ? gameId - kDeckSize : gameId;
  }
  static constexpr int Rank(int gameId) { return gameId / 4; }
  static constexpr int Suit(int id) { return id % 4; }
  static constexpr bool IsGameId(int id) { return id >= kLowest && id <= kHighest; }
};

}  // namespace SourthCard::Game
