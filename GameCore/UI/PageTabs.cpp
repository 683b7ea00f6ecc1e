/*
 * Switches between pages by index and keeps the tab sprites in step. Awake wires each tab to
 * Select and then selects the current page, so the lists, sprites and callback must be set before
 * it runs.
 */
#include "GameCore/UI/PageTabs.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Core::UI {

void PageTabs::Awake() {
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->AddListener([this, i] { Select(static_cast<int>(i)); });
  Select(current_);
}

void PageTabs::Select(int page) {
  // Tabs without pages of their own choose a view that `_callbackSelect` draws.
  const size_t count = std::max(tabs.size(), pages.size());
  // Three tabs without pages still accept 0 to 2.
  if (page < 0 || page >= static_cast<int>(count)) return;
  current_ = page;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
  for (size_t i = 0; i < tabs.size(); ++i) {
    auto* face = tabs[i] ? tabs[i]->node()->GetComponent<platform::Image>() : nullptr;
    const platform::Sprite* sprite = static_cast<int>(i) == page ? spriteOn : spriteOff;
    // A null sprite leaves the tab's image as it is.
    if (face && sprite) face->sprite = sprite;
  }
  if (_callbackSelect) _callbackSelect(page);
}

}  // namespace Core::UI
