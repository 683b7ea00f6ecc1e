#pragma once

#include <string>

#include "platform/RunState.h"

namespace Core::Model {

// What the command line asked of this run; the program fills it before the first screen.
class LaunchOptions {
 public:
  struct State {
    std::string lang;        // "vi" or "en" overrides the device language
    std::string startScene;  // a screen to start at instead of the start-up screen
    int tier = 1;            // 1..5: the table tier for a table started directly
    bool autoplay = false;   // a bot plays the human seat
    bool headless = false;
    // The first dice table shows a new player its guide: a player's run only, not tests nor
    // runs where the computer plays the seat.
    bool firstTableGuide = false;
    // The dice's secrets come from the system's random source, not the seeded generator: a run
    // without --seed, where nobody may know them ahead.
    bool secretsFromSystem = false;
  };

  static std::string& lang() { return state().lang; }
  static std::string& startScene() { return state().startScene; }
  static int& tier() { return state().tier; }
  static bool& autoplay() { return state().autoplay; }
  static bool& headless() { return state().headless; }
  static bool& firstTableGuide() { return state().firstTableGuide; }
  static bool& secretsFromSystem() { return state().secretsFromSystem; }

 private:
  static State& state() { return platform::RunState::Current().Get<State>(); }
};

}  // namespace Core::Model
