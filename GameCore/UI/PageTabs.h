#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Button;
class Node;
struct Sprite;
}  // namespace platform

namespace Core::UI {

// Pages of a popup with a tab for each: a tap on a tab shows its page and hides the others, and
// the tab of the page shown wears `spriteOn`, the others `spriteOff`.
class PageTabs : public platform::Component {
 public:
  std::vector<platform::Button*> tabs;
  std::vector<platform::Node*> pages;
  const platform::Sprite* spriteOn = nullptr;
  const platform::Sprite* spriteOff = nullptr;
  // Runs after a page was shown, with its index.
  std::function<void(int)> _callbackSelect;

  void Awake() override;
  void Select(int page);
  int current() const { return current_; }

 private:
  int current_ = 0;
};

}  // namespace Core::UI
