#pragma once

#include <cstdint>

namespace SourthCard::Game {

// The kinds of play of the Southern card game.
enum class TYPE_CARD : int32_t {
  Single = 0,
  Pair = 1,
  ThreePairs = 2,
  FourPairs = 3,
  FivePairs = 4,
  SixPairs = 5,
  Triangle = 6,
  QuarterQuarter = 7,
  ThirdWire = 8,
  FourWire = 9,
  FiveWire = 10,
  SixWire = 11,
  SevenWire = 12,
  EightWire = 13,
  NineWire = 14,
  TenWire = 15,
  ElevenWire = 16,
  TwelveWire = 17,
  ThirteenWire = 18,
};

}  // namespace SourthCard::Game
