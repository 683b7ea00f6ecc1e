#include "TaiXiu/Games/TableGuide.h"

#include <map>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"

namespace TaiXiu::Game {

namespace {

const char* const kTextKeys[TableGuide::kSteps] = {"guide_timer",    "guide_chip", "guide_door",
                                                   "guide_controls", "guide_road", "guide_result"};

// Frame padding around a part of the table.
constexpr float kRingPad = 10;

}  // namespace

void TableGuide::Start() {
  WireButtons();
  if (game && !onSettled_.active())
    onSettled_ = game->_callbackSettled.Subscribe(
        [this](const std::map<int, int64_t>&) { settled_ = true; });
  if (step_ == Step::Done) Show(Step::Done);
  // A new player's first table; never in a run the computer plays, nor where nobody asked.
  if (Core::Model::LaunchOptions::firstTableGuide() && platform::Prefs::GetInt(kSeenKey, 0) == 0) {
    platform::Prefs::SetInt(kSeenKey, 1);
    platform::Prefs::Save();
    Begin();
  }
}

void TableGuide::OnDestroy() { onSettled_.Cancel(); }

void TableGuide::Begin() { Show(Step::Timer); }

void TableGuide::Skip() { Show(Step::Done); }

void TableGuide::Next() {
  if (step_ != Step::Done) Show(static_cast<Step>(static_cast<int>(step_) + 1));
}

void TableGuide::Show(Step step) {
  step_ = step;
  ShowMarks(step != Step::Done);
  if (step == Step::Done) return;
  chipAtStart_ = Chips::AllButtonChips::SelectedIndex();
  settled_ = false;
  const auto i = static_cast<size_t>(step);
  // Steps that wait for the player's own action show no Next until it is done.
  const bool waits = step == Step::Chip || step == Step::Door || step == Step::Result;
  ShowStep(static_cast<int>(i), kSteps, kTextKeys[i], targets[i], bubbleAt[i], !waits, kRingPad);
}

bool TableGuide::Done() const {
  switch (step_) {
    case Step::Chip:
      return Chips::AllButtonChips::SelectedIndex() != chipAtStart_;
    case Step::Door:
      return game && game->Seat(0) && !game->Seat(0)->ChipsOnBoard().empty();
    case Step::Result:
      return settled_;
    default:
      return false;
  }
}

void TableGuide::Update(float) {
  if (step_ == Step::Done || !Done()) return;
  if (step_ == Step::Result) {
    // The result is in: the last mark waits for the player to close it.
    if (btnNext) btnNext->node()->SetActive(true);
    return;
  }
  Next();
}

}  // namespace TaiXiu::Game
