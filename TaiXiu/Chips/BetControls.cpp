#include "TaiXiu/Chips/BetControls.h"

#include <algorithm>

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Saturating.h"
#include "GameCore/View/SceneBase.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace TaiXiu::Chips {

using Brivane::Config::GameStatic;
using Core::Model::Helper;

namespace {

// Only the first occurrence is replaced, and a text without the mark is left as it is, so a
// translation may omit a figure.
void Replace(std::string& text, const std::string& mark, const std::string& by) {
  if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
}

}  // namespace

void BetControls::Start() {
  if (wired_) return;
  wired_ = true;
  const std::pair<platform::Button*, void (BetControls::*)()> controls[] = {
      {btnUndo, &BetControls::Undo},
      {btnClear, &BetControls::Clear},
      {btnRebet, &BetControls::Rebet},
      {btnDouble, &BetControls::Double}};
  for (const auto& control : controls)
    if (platform::Button* button = control.first)
      button->AddListener([this, button, action = control.second] {
        Core::Model::SoundManager::PlaySound(button->audio);
        (this->*action)();
      });
  ShowOpen(GameStatic::isStartGame());
}

void BetControls::Update(float) {
  const bool open = GameStatic::isStartGame();
  // A new window: the last game's bets may be placed again once more.
  if (open && !shownOpen_) rebetDone_ = false;
  // ShowOpen overwrites shownOpen_, so it has to come after the rebet check above, which compares
  // with the previous state.
  if (open != shownOpen_) ShowOpen(open);
  using platform::Input;
  using platform::Key;
  // A key does what its button does, and only when a tap could reach the button: not under a
  // popup.
  if (Input::GetKeyDown(Key::U) && AllButtonChips::TapReaches(btnUndo)) Undo();
  if (Input::GetKeyDown(Key::C) && AllButtonChips::TapReaches(btnClear)) Clear();
  if ((Input::GetKeyDown(Key::R) || Input::GetKeyDown(Key::Space)) &&
      AllButtonChips::TapReaches(btnRebet))
    Rebet();
  if (Input::GetKeyDown(Key::D) && AllButtonChips::TapReaches(btnDouble)) Double();
}

void BetControls::ShowOpen(bool open) {
  shownOpen_ = open;
  for (platform::Button* button : {btnUndo, btnClear, btnRebet, btnDouble})
    if (auto* group = button ? button->node()->GetComponent<platform::CanvasGroup>() : nullptr)
      group->alpha = open ? 1.f : AllButtonChips::kDimmed;
}

bool BetControls::BetsOpen() const {
  if (GameStatic::isPause()) {
    Tell(Helper::GetText("not_bet_game_pause"));
    return false;
  }
  if (!GameStatic::isStartGame()) {
    Tell(Helper::GetText("not_time_bet"));
    return false;
  }
  // Without a seat the answer is a silent no, which lets the callers use seat unchecked.
  return seat != nullptr;
}

void BetControls::Tell(const std::string& message) const {
  if (auto* scene = Core::View::SceneBase::Instance()) scene->ShowNotifySystem(message);
}

void BetControls::Undo() {
  if (!BetsOpen()) return;
  if (!seat->TakeBackLastChip()) Tell(Helper::GetText("no_bets_yet"));
}

void BetControls::Clear() {
  if (!BetsOpen()) return;
  if (seat->TakeBackAllChips() == 0) Tell(Helper::GetText("no_bets_yet"));
}

void BetControls::Rebet() {
  if (!BetsOpen()) return;
  if (seat->lastGameChips.empty()) {
    Tell(Helper::GetText("no_last_bets"));
    return;
  }
  // Nothing of this window left on the board: whatever the rebet placed has been taken back.
  if (seat->ChipsOnBoard().empty()) rebetDone_ = false;
  if (rebetDone_) {
    Tell(Helper::GetText(RebetStillOnBoard() ? "rebet_done" : "rebet_changed"));
    return;
  }
  rebetDone_ = true;
  rebetPlaced_ = PlaceAll(seat->lastGameChips);
}

bool BetControls::RebetStillOnBoard() const {
  std::vector<PlacedChip> board = seat->ChipsOnBoard();
  for (const PlacedChip& chip : rebetPlaced_) {
    const auto it = std::find(board.begin(), board.end(), chip);
    if (it == board.end()) return false;
    board.erase(it);
  }
  return true;
}

void BetControls::Double() {
  if (!BetsOpen()) return;
  // A copy of the board as it stands, so the chips PlaceAll adds cannot lengthen the list it is
  // walking through.
  const std::vector<PlacedChip> chips = seat->ChipsOnBoard();
  if (chips.empty()) {
    Tell(Helper::GetText("no_bets_yet"));
    return;
  }
  PlaceAll(chips);
}

std::vector<BetControls::PlacedChip> BetControls::PlaceAll(const std::vector<PlacedChip>& chips) {
  using Core::Util::Saturating;
  std::vector<PlacedChip> done;
  int64_t asked = 0;
  int64_t placed = 0;
  bool short_ = false;
  for (const PlacedChip& chip : chips) {
    asked = Saturating::Add(asked, chip.value);
    // The bets go down in the order they were made, as far as the gold goes.
    if (short_ || !chip.door || !seat->PlaceMyChip(chip.door, chip.value, chip.name)) {
      short_ = true;
      continue;
    }
    placed = Saturating::Add(placed, chip.value);
    done.push_back(chip);
  }
  if (!short_) return done;
  if (placed == 0) {
    Tell(Helper::GetText("enought_money_bet"));
    return done;
  }
  using Brivane::Utility::BrivaneUtility;
  std::string message = Helper::GetText("bets_partly_placed");
  Replace(message, "{0}", BrivaneUtility::ConvertMoney(placed));
  Replace(message, "{1}", BrivaneUtility::ConvertMoney(asked));
  Tell(message);
  return done;
}

}  // namespace TaiXiu::Chips
