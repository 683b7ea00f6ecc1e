/*
 * Edits a working copy of the three house rules, shown_, and draws the switches from it. A click
 * flips the copy and redraws; storage is touched only when OK saves the copy or when waking and
 * Cancel reload it. Code that changes shown_ has to call ShowSwitches afterwards, or the switches
 * show the old state.
 */
#include "SourthCard/Game/HouseRulesSwitches.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/SoundManager.h"
#include "SourthCard/Game/CardHouseRules.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SourthCard::Game {

namespace {

// Returns a reference so that a click can write through it. Any number other than the first two
// means the five pairs rule, so callers keep the index within range.
bool& RuleOf(HouseRules& rules, int rule) {
  switch (rule) {
    case HouseRulesSwitches::kInstantWins:
      return rules.instantWins;
    case HouseRulesSwitches::kPenalties:
      return rules.penalties;
    default:
      return rules.fivePairsCutThreeTwos;
  }
}

}  // namespace

void HouseRulesSwitches::Awake() {
  using Core::Model::EventListener;
  // The index is captured by value, which leaves each button with its own rule after the loop has
  // ended.
  for (int rule = 0; rule < kRules; ++rule)
    if (platform::Button* button = btnRules[static_cast<size_t>(rule)])
      EventListener::AddEvent(button, [this, rule] { OnRuleClick(rule); });
  if (btnOk) EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
  if (btnCancel) EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
  shown_ = CardHouseRules::Load();
  ShowSwitches();
}

void HouseRulesSwitches::OnRuleClick(int rule) {
  if (rule < 0 || rule >= kRules) return;
  platform::Button* button = btnRules[static_cast<size_t>(rule)];
  Core::Model::SoundManager::PlaySound(button ? button->audio : nullptr);
  bool& on = RuleOf(shown_, rule);
  on = !on;
  ShowSwitches();
}

void HouseRulesSwitches::OnOkClick() { CardHouseRules::Save(shown_); }

void HouseRulesSwitches::OnCancelClick() {
  shown_ = CardHouseRules::Load();
  ShowSwitches();
}

void HouseRulesSwitches::ShowSwitches() {
  for (int rule = 0; rule < kRules; ++rule) {
    platform::Button* button = btnRules[static_cast<size_t>(rule)];
    if (!button) continue;
    const bool on = RuleOf(shown_, rule);
    if (auto* image = button->node()->GetComponent<platform::Image>())
      image->sprite = listSprSetting[on ? 0 : 1];
    if (platform::Node* knob = knobRules[static_cast<size_t>(rule)]) {
      // The knob's distance from the centre, keeping 6 units from the edge: a switch 100 wide with
      // a knob 40 wide gives (100 - 40) / 2 - 6 = 24, so the knob sits at 24 when on and -24 when
      // off.
      const float travel = (button->node()->size.x - knob->size.x) / 2 - 6;
      knob->localPosition.x = on ? travel : -travel;
    }
  }
}

}  // namespace SourthCard::Game
