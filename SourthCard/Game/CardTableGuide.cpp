#include "SourthCard/Game/CardTableGuide.h"

#include "GameCore/Model/LaunchOptions.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/Prefs.h"

namespace SourthCard::Game {

namespace {

const char* const kTextKeys[CardTableGuide::kSteps] = {"card_guide_select", "card_guide_play",
                                                       "card_guide_pass", "card_guide_turn"};

// Frame padding around a part of the table.
constexpr float kRingPad = 8;

}  // namespace

void CardTableGuide::Start() {
  WireButtons();
  if (step_ == Step::Done) Show(Step::Done);
  // A new player's first card game; never in a run the computer plays, nor where nobody asked.
  if (Core::Model::LaunchOptions::firstTableGuide() && platform::Prefs::GetInt(kSeenKey, 0) == 0)
    waiting_ = true;
}

void CardTableGuide::Begin() {
  waiting_ = true;
  Update(0);
}

void CardTableGuide::Skip() {
  waiting_ = false;
  Show(Step::Done);
}

void CardTableGuide::Next() {
  if (step_ != Step::Done) Show(static_cast<Step>(static_cast<int>(step_) + 1));
}

std::size_t CardTableGuide::HandSize() const {
  Player* me = table ? table->Seat(0) : nullptr;
  // Raised cards wait in a list of their own until they are played or lowered.
  return me ? me->listCard.size() + me->listCardPlay.size() : 0;
}

void CardTableGuide::Show(Step step) {
  step_ = step;
  ShowMarks(step != Step::Done);
  if (step == Step::Done) return;
  played_ = passed_ = false;
  lastHand_ = HandSize();
  Player* me = table ? table->Seat(0) : nullptr;
  selectedAtStart_ = me ? me->listCardPlay.size() : 0;
  lastPassed_ = Passed();
  const auto i = static_cast<size_t>(step);
  // Selecting and playing wait for the player's own action: no Next until it is done.
  const bool next = step == Step::Pass || step == Step::Turn;
  ShowStep(static_cast<int>(i), kSteps, kTextKeys[i], targets[i], bubbleAt[i], next, kRingPad);
}

bool CardTableGuide::Passed() const {
  return table && table->StartGame && table->CurrentGame().HasPassed(0);
}

bool CardTableGuide::Done() const {
  Player* me = table ? table->Seat(0) : nullptr;
  if (!me) return false;
  switch (step_) {
    case Step::Select:
      // A card raised or lowered since the step showed.
      return me->listCardPlay.size() != selectedAtStart_;
    case Step::Play:
      return played_;
    case Step::Pass:
      return passed_;
    default:
      return false;
  }
}

void CardTableGuide::Update(float) {
  if (waiting_) {
    // The first step needs a dealt hand to point at.
    if (!table || !table->StartGame || HandSize() == 0) return;
    waiting_ = false;
    platform::Prefs::SetInt(kSeenKey, 1);
    platform::Prefs::Save();
    Show(Step::Select);
    return;
  }
  if (step_ == Step::Done) return;
  // Cards leave the hand during a game only when the player plays them.
  const std::size_t hand = HandSize();
  if (table && table->StartGame && hand < lastHand_) played_ = true;
  lastHand_ = hand;
  const bool passed = Passed();
  if (passed && !lastPassed_) passed_ = true;
  lastPassed_ = passed;
  if (Done()) Next();
}

}  // namespace SourthCard::Game
