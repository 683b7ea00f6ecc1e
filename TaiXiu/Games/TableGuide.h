#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Signal.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class GameTaiXiu;

// The first-table guide: coach marks that point out, one at a time, the clock, the chip row, the
// doors, the bet controls, the road of results and the result, each framed on the table with a
// short text beside it. A step that asks for an action (choose a chip, bet on a door, wait for
// the result) goes on when the player has done it; the others with Next. Skip ends it at any
// step. It starts by itself the first time a player sits at a dice table, which is stored with
// the profile at once, and the help's button plays it again.
class TableGuide : public platform::Component {
 public:
  enum class Step { Timer, Chip, Door, Controls, Road, Result, Done };
  static constexpr int kSteps = 6;
  // Set once the guide has been shown to this profile.
  static constexpr const char* kSeenKey = "table_guide_seen0";

  GameTaiXiu* game = nullptr;
  platform::Node* ring = nullptr;  // the frame around the step's part of the table
  platform::Node* bubble = nullptr;
  platform::Label* txtStep = nullptr;
  platform::Label* txtBody = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Button* btnSkip = nullptr;
  // Each step's part of the table and where its bubble stands.
  std::array<platform::Node*, kSteps> targets{};
  std::array<platform::Vec2, kSteps> bubbleAt{};

  void Start() override;
  void Update(float dt) override;
  // What it follows (taps, keys, the settlement) comes in frames that run anyway.
  std::optional<double> UpdateDue(double) const override {
    return std::numeric_limits<double>::infinity();
  }
  void OnDestroy() override;

  // From the first step, whether or not it was shown before.
  void Begin();
  void Next();
  void Skip();
  Step step() const { return step_; }
  bool showing() const { return step_ != Step::Done; }

 private:
  void Show(Step step);
  // Whether the player has done what the step asks.
  bool Done() const;

  Step step_ = Step::Done;
  int chipAtStart_ = 0;
  bool settled_ = false;
  bool wired_ = false;
  platform::Subscription onSettled_;
};

}  // namespace TaiXiu::Game
