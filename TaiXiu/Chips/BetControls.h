#pragma once

#include <string>
#include <vector>

#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Component.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace TaiXiu::Chips {

// The buttons beside the chip row that change the human player's bets of the betting window:
// undo the last chip, clear them all, place the last game's bets again, double them. Each also
// answers to a key (U, C, R or Space, D). Outside the window they are dimmed and say why.
class BetControls : public platform::Component {
 public:
  using PlacedChip = Game::PlayerTaiXiu::PlacedChip;

  platform::Button* btnUndo = nullptr;
  platform::Button* btnClear = nullptr;
  platform::Button* btnRebet = nullptr;
  platform::Button* btnDouble = nullptr;
  // The human player's seat.
  Game::PlayerTaiXiu* seat = nullptr;

  void Start() override;
  void Update(float dt) override;

  void Undo();
  void Clear();
  void Rebet();
  void Double();

 private:
  // Whether bets are open now; if not, tells the player so as a door does.
  bool BetsOpen() const;
  // Places `chips` in order while the gold lasts, and says so when it does not last; the chips
  // that were placed.
  std::vector<PlacedChip> PlaceAll(const std::vector<PlacedChip>& chips);
  // Whether every chip the rebet of this window placed still lies on the board.
  bool RebetStillOnBoard() const;
  void Tell(const std::string& message) const;
  void ShowOpen(bool open);

  // The last game's bets were placed again in this window: the chips that rebet placed. An
  // empty board (after Clear, or Undo of every chip) makes the rebet available again.
  bool rebetDone_ = false;
  std::vector<PlacedChip> rebetPlaced_;
  bool shownOpen_ = true;
  bool wired_ = false;
};

}  // namespace TaiXiu::Chips
