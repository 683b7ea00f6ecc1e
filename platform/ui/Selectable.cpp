/*
 * Decides whether a control may be used and tints its graphic to match. IsInteractable joins the
 * control's own switch with those of the canvas groups above it, and Update asks it again each
 * time, so a change in a group shows without any notice.
 */
#include "platform/ui/Selectable.h"

#include <limits>

#include "platform/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Every CanvasGroup is a SubtreeGroup: most selectables have none above them.
  return !node() || !node()->underSubtreeGroup() || GroupsAllowIt();
}

bool Selectable::GroupsAllowIt() const {
  // The walk starts at the node itself, so a group on the same node counts too; one group switched
  // off is enough to block.
  for (const Node* n = node(); n; n = n->parent())
    if (n->subtreeGroup())
      if (auto* group = n->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

std::optional<double> Selectable::UpdateDue(double) const {
  return std::numeric_limits<double>::infinity();
}

void Selectable::Update(float) {
  if (!targetGraphic) return;
  // Tested before pressed_, so a control disabled during a press looks disabled.
  if (!IsInteractable())
    targetGraphic->stateTint = {0.6f, 0.6f, 0.6f, 0.8f};
  else if (pressed_)
    targetGraphic->stateTint = {0.78f, 0.78f, 0.78f, 1};
  else
    targetGraphic->stateTint = {1, 1, 1, 1};
}

}  // namespace platform
