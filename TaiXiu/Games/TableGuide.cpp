#include "TaiXiu/Games/TableGuide.h"

#include <map>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Model::Helper;

namespace {

const char* const kTextKeys[TableGuide::kSteps] = {"guide_timer",    "guide_chip", "guide_door",
                                                   "guide_controls", "guide_road", "guide_result"};

// Frame padding around a part of the table.
constexpr float kRingPad = 10;

}  // namespace

void TableGuide::Start() {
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
    if (game)
      onSettled_ = game->_callbackSettled.Subscribe(
          [this](const std::map<int, int64_t>&) { settled_ = true; });
  }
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
  const bool on = step != Step::Done;
  if (ring) ring->SetActive(on);
  if (bubble) bubble->SetActive(on);
  if (!on) return;
  const auto i = static_cast<size_t>(step);
  chipAtStart_ = Chips::AllButtonChips::SelectedIndex();
  settled_ = false;
  std::string count = Helper::GetText("guide_step");
  if (const size_t at = count.find("{n}"); at != std::string::npos)
    count.replace(at, 3, std::to_string(i + 1));
  if (const size_t at = count.find("{total}"); at != std::string::npos)
    count.replace(at, 7, std::to_string(kSteps));
  if (txtStep) txtStep->text = count;
  if (txtBody) txtBody->text = Helper::GetText(kTextKeys[i]);
  // Steps that wait for the player's own action show no Next until it is done.
  if (btnNext) {
    btnNext->node()->SetActive(!(step == Step::Chip || step == Step::Door || step == Step::Result));
    if (auto* caption = btnNext->node()->GetComponentInChildren<platform::Label>(true))
      caption->text = Helper::GetText(step == Step::Result ? "guide_done" : "guide_next");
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
