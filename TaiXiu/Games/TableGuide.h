#pragma once

#include <array>

#include "GameCore/UI/CoachMarks.h"
#include "platform/Math.h"
#include "platform/Signal.h"

namespace TaiXiu::Game {

class GameTaiXiu;

// The first-table guide: coach marks that point out, one at a time, the clock, the chip row, the
// doors, the bet controls, the road of results and the result, each framed on the table with a
// short text beside it. A step that asks for an action (choose a chip, bet on a door, wait for
// the result) goes on when the player has done it; the others with Next. Skip ends it at any
// step. It starts by itself the first time a player sits at a dice table, which is stored with
// the profile at once, and the help's button plays it again.
class TableGuide : public Core::UI::CoachMarks {
 public:
  enum class Step { Timer, Chip, Door, Controls, Road, Result, Done };
  static constexpr int kSteps = 6;
  // Set once the guide has been shown to this profile.
  static constexpr const char* kSeenKey = "table_guide_seen0";

  GameTaiXiu* game = nullptr;
  // Each step's part of the table and where its bubble stands.
  std::array<platform::Node*, kSteps> targets{};
  std::array<platform::Vec2, kSteps> bubbleAt{};

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // From the first step, whether or not it was shown before.
  void Begin();
  void Next() override;
  void Skip() override;
  Step step() const { return step_; }
  bool showing() const { return step_ != Step::Done; }

 private:
  void Show(Step step);
  // Whether the player has done what the step asks.
  bool Done() const;

  Step step_ = Step::Done;
  int chipAtStart_ = 0;
  bool settled_ = false;
  platform::Subscription onSettled_;
};

}  // namespace TaiXiu::Game
