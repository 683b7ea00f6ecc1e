#pragma once

#include <array>
#include <cstddef>

#include "GameCore/UI/CoachMarks.h"
#include "platform/Math.h"

namespace SourthCard::Game {

class TableManager;

// The card table's first-game guide: coach marks that point out, one at a time, the hand, Play,
// Pass and the turn prompt, each framed on the table with a short text beside it. Selecting a
// card and playing go on when the player has done them; Pass goes on when the player passes or
// taps Next; the prompt with Done. Skip ends it at any step. It starts by itself once the first
// game a player sits down to is dealt, which is stored with the profile at once, and the help's
// button plays it again.
class CardTableGuide : public Core::UI::CoachMarks {
 public:
  enum class Step { Select, Play, Pass, Turn, Done };
  static constexpr int kSteps = 4;
  // Set once the guide has been shown to this profile.
  static constexpr const char* kSeenKey = "card_guide_seen0";

  TableManager* table = nullptr;
  // Each step's part of the table and where its bubble stands.
  std::array<platform::Node*, kSteps> targets{};
  std::array<platform::Vec2, kSteps> bubbleAt{};

  void Start() override;
  void Update(float dt) override;

  // From the first step, whether or not it was shown before: at once while a game is being
  // played, else as soon as the next one is dealt.
  void Begin();
  void Next() override;
  void Skip() override;
  Step step() const { return step_; }
  bool showing() const { return step_ != Step::Done; }
  // Waiting for a game to be dealt before its first step.
  bool waiting() const { return waiting_; }

 private:
  void Show(Step step);
  // Whether the player has done what the step asks.
  bool Done() const;
  std::size_t HandSize() const;
  bool Passed() const;

  Step step_ = Step::Done;
  bool waiting_ = false;
  // What the player did since the step showed: cards played, a pass made.
  bool played_ = false;
  bool passed_ = false;
  std::size_t lastHand_ = 0;
  bool lastPassed_ = false;
  std::size_t selectedAtStart_ = 0;
};

}  // namespace SourthCard::Game
