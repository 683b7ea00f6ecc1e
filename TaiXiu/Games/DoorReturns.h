#pragma once

#include <string>
#include <vector>

namespace TaiXiu::Game {

// What each door of the board gives back on average, worked out by DoorOdds from the payout
// table over the 216 throws, put in words for the help popup.
class DoorReturns {
 public:
  struct Line {
    std::vector<int> doors;  // doors that give back the same
    std::string name;        // what they are called, in the language asked for
    double back = 0;         // of every 100 staked
    double edge = 0;         // percent the house keeps
  };

  // One line per kind of door, doors with the same return told together (a total and its
  // mirror, the six triples, the six faces), in the board's order of reading.
  static std::vector<Line> Lines(const std::string& language);
  // The lines as the help popup shows them, under their heading.
  static std::string Text(const std::string& language);
  // A figure with `decimals` decimals, written with the language's decimal mark.
  static std::string Figure(double value, const std::string& language, int decimals = 2);
};

}  // namespace TaiXiu::Game
