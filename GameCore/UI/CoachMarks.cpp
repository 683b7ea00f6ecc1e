/*
 * Draws one guide step at a time: ShowStep turns the marks on, fills the captions, places the
 * bubble and stretches the ring's sides round the target. Taps go through WireButtons to Next and
 * Skip, which the derived guide supplies; ShowStep does not wire the buttons itself.
 */
#include "GameCore/UI/CoachMarks.h"

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Core::UI {

using Core::Model::Helper;

void CoachMarks::WireButtons() {
  // The flag is set even when a button is still null, so both buttons must be assigned before the
  // first call.
  if (wired_) return;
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

void CoachMarks::ShowMarks(bool on) {
  if (ring) ring->SetActive(on);
  if (bubble) bubble->SetActive(on);
}

void CoachMarks::ShowStep(int index, int total, const std::string& textKey, platform::Node* target,
                          platform::Vec2 bubbleAt, bool nextShown, float ringPad) {
  ShowMarks(true);
  std::string count = Helper::GetText("guide_step");
  // `index` counts from 0 but the caption from 1: index 0 of total 5 fills in 1 and 5.
  if (const size_t at = count.find("{n}"); at != std::string::npos)
    count.replace(at, 3, std::to_string(index + 1));
  if (const size_t at = count.find("{total}"); at != std::string::npos)
    count.replace(at, 7, std::to_string(total));
  if (txtStep) txtStep->text = count;
  if (txtBody) txtBody->text = Helper::GetText(textKey);
  if (btnNext) {
    btnNext->node()->SetActive(nextShown);
    if (auto* caption = btnNext->node()->GetComponentInChildren<platform::Label>(true))
      caption->text = Helper::GetText(index + 1 == total ? "guide_done" : "guide_next");
  }
  if (bubble) bubble->localPosition = {bubbleAt.x, bubbleAt.y, 0};
  if (!ring || !target) return;
  const platform::Rect r = target->LocalRect();
  // A world position goes into a local one and the size takes no scale, so this relies on a ring
  // parent at the origin and an unscaled target.
  const platform::Vec2 centre = target->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2});
  const platform::Vec2 size{r.w + 2 * ringPad, r.h + 2 * ringPad};
  ring->localPosition = {centre.x, centre.y, 0};
  ring->size = size;
  // The frame's four sides, in the order the screen made them: top, bottom, left, right.
  const float t = ring->childCount() > 0 ? ring->GetChild(0)->size.y : 4;
  const platform::Vec2 at[4] = {
      {0, size.y / 2}, {0, -size.y / 2}, {-size.x / 2, 0}, {size.x / 2, 0}};
  // Top and bottom run `t` longer to fill the corners: a 100 by 60 ring with `t` 4 gets bars of
  // 104 by 4 and 4 by 60.
  const platform::Vec2 sides[4] = {{size.x + t, t}, {size.x + t, t}, {t, size.y}, {t, size.y}};
  for (int k = 0; k < 4 && k < static_cast<int>(ring->childCount()); ++k) {
    platform::Node* side = ring->GetChild(k);
    side->localPosition = {at[k].x, at[k].y, 0};
    side->size = sides[k];
  }
}

}  // namespace Core::UI
