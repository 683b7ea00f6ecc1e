#pragma once

#include <cstdint>
#include <string>

#include "platform/RunState.h"

namespace Brivane::Config {

// What the lobby hands to the table, the human player's chip, the pause flag and the open
// table's betting window. Lives for the whole run; screen changes do not reset it.
class GameStatic {
 public:
  // The betting window of the table on screen, which that table's game keeps: everyone else
  // only asks it, or asks it to close.
  class BettingWindow {
   public:
    virtual ~BettingWindow() = default;
    virtual bool BetsOpen() const = 0;
    virtual void CloseBets() = 0;
  };

  struct State {
    std::string gameId;
    int64_t goldBet = 0;
    int64_t goldEnterTable = 0;
    int64_t goldMeBet = 10;
    std::string chipNameMeBet = "CHIP_0";
    bool isPause = false;
    BettingWindow* bettingWindow = nullptr;
  };

  static std::string& gameId() { return state().gameId; }
  static int64_t& goldBet() { return state().goldBet; }
  static int64_t& goldEnterTable() { return state().goldEnterTable; }
  static int64_t& goldMeBet() { return state().goldMeBet; }
  static std::string& chipNameMeBet() { return state().chipNameMeBet; }
  static bool& isPause() { return state().isPause; }
  // The betting window is open: the game of the table on screen says so.
  static bool isStartGame() {
    const BettingWindow* window = state().bettingWindow;
    return window && window->BetsOpen();
  }
  // The player is leaving: the table on screen takes no more bets.
  static void CloseBetting() {
    if (BettingWindow* window = state().bettingWindow) window->CloseBets();
  }
  // The table on screen puts its game here while it is open, and takes it away when it goes.
  static BettingWindow*& bettingWindow() { return state().bettingWindow; }

 private:
  static State& state() { return platform::RunState::Current().Get<State>(); }
};

}  // namespace Brivane::Config
