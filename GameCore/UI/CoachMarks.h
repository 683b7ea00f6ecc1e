#pragma once

#include <limits>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace Core::UI {

// What a table's guide shows: a gold frame around the part of the screen a step is about and a
// bubble beside it with the step's count, its text, Next and Skip. The guides of the two tables
// say which steps there are and when each is done; this shows them.
class CoachMarks : public platform::Component {
 public:
  platform::Node* ring = nullptr;  // the frame: four sides, top, bottom, left, right
  platform::Node* bubble = nullptr;
  platform::Label* txtStep = nullptr;
  platform::Label* txtBody = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Button* btnSkip = nullptr;

  // What a guide follows (taps, keys, the game) comes in frames that run anyway.
  std::optional<double> UpdateDue(double) const override {
    return std::numeric_limits<double>::infinity();
  }

  virtual void Next() = 0;
  virtual void Skip() = 0;

 protected:
  // Next and Skip answer with the button's sound; once, however often it is asked.
  void WireButtons();
  // Shows or hides the frame and the bubble together.
  void ShowMarks(bool on);
  // Step `index` of `total`: its text, the frame `ringPad` outside `target` and the bubble at
  // `bubbleAt`. Next shows when `nextShown`, captioned Done on the last step.
  void ShowStep(int index, int total, const std::string& textKey, platform::Node* target,
                platform::Vec2 bubbleAt, bool nextShown, float ringPad);

 private:
  bool wired_ = false;
};

}  // namespace Core::UI
