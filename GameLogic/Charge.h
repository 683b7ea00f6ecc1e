#pragma once

namespace SourthCard::Game {

// What a line of a game's payments is for.
enum class Charge {
  kPlace,       // the places: second pays one stake, third two, last three
  kInstantWin,  // every other seat pays the instant winner as a last place does
  kCong,        // a loser who never played a card
  kBlackTwo,    // a two of spades or clubs left in a loser's hand
  kRedTwo,      // a two of diamonds or hearts left
  kThreePairs,  // bombs left in a loser's hand, by kind
  kFourOfAKind,
  kFourPairs,
  kFivePairs,
  kSixPairs,
  kCut,   // a bomb on twos or on a weaker bomb, paid at once by the seat cut
  kLeft,  // a seat that left during the game pays every other seat a stake
};

}  // namespace SourthCard::Game
