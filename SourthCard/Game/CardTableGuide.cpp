#include "SourthCard/Game/CardTableGuide.h"

#include <string>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Game {

using Core::Model::Helper;

namespace {

const char* const kTextKeys[CardTableGuide::kSteps] = {"card_guide_select", "card_guide_play",
                                                       "card_guide_pass", "card_guide_turn"};

// Frame padding around a part of the table.
constexpr float kRingPad = 8;

}  // namespace

void CardTableGuide::Start() {
  if (!wired_) {
    wired_ = true;
    if (btnNext)
      btnNext->AddListener([this] {
        Core::Model::SoundManager::PlaySound(btnNext->audio);
        Next();
      });
    if (btnSkip)
      btnSkip->AddListener([this] {
        Core::Model::SoundManager::PlaySound(btnSkip->audio);
        Skip();
      });
  }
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
  const bool on = step != Step::Done;
  if (ring) ring->SetActive(on);
  if (bubble) bubble->SetActive(on);
  if (!on) return;
  const auto i = static_cast<size_t>(step);
  played_ = passed_ = false;
  lastHand_ = HandSize();
  Player* me = table ? table->Seat(0) : nullptr;
  selectedAtStart_ = me ? me->listCardPlay.size() : 0;
  lastPassed_ = Passed();
  std::string count = Helper::GetText("guide_step");
  if (const size_t at = count.find("{n}"); at != std::string::npos)
    count.replace(at, 3, std::to_string(i + 1));
  if (const size_t at = count.find("{total}"); at != std::string::npos)
    count.replace(at, 7, std::to_string(kSteps));
  if (txtStep) txtStep->text = count;
  if (txtBody) txtBody->text = Helper::GetText(kTextKeys[i]);
  // Selecting and playing wait for the player's own action: no Next until it is done.
  if (btnNext) {
    btnNext->node()->SetActive(step == Step::Pass || step == Step::Turn);
    if (auto* caption = btnNext->node()->GetComponentInChildren<platform::Label>(true))
      caption->text = Helper::GetText(step == Step::Turn ? "guide_done" : "guide_next");
  }
  if (bubble) bubble->localPosition = {bubbleAt[i].x, bubbleAt[i].y, 0};
  if (ring && targets[i]) {
    const platform::Rect r = targets[i]->LocalRect();
    const platform::Vec2 centre = targets[i]->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
    const platform::Vec2 size{r.w + 2 * kRingPad, r.h + 2 * kRingPad};
    ring->localPosition = {centre.x, centre.y, 0};
    ring->size = size;
    // The frame's four sides, in the order the screen made them: top, bottom, left, right.
    const float t = ring->childCount() > 0 ? ring->GetChild(0)->size.y : 4;
    const platform::Vec2 at[4] = {
        {0, size.y / 2}, {0, -size.y / 2}, {-size.x / 2, 0}, {size.x / 2, 0}};
    const platform::Vec2 sides[4] = {{size.x + t, t}, {size.x + t, t}, {t, size.y}, {t, size.y}};
    for (int k = 0; k < 4 && k < static_cast<int>(ring->childCount()); ++k) {
      platform::Node* side = ring->GetChild(k);
      side->localPosition = {at[k].x, at[k].y, 0};
      side->size = sides[k];
    }
  }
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
