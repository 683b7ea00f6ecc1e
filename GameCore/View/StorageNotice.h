#pragma once

#include "platform/Component.h"
#include "platform/RunState.h"

namespace Core::View {

// Tells the player once a run that their progress is not being kept: the saved game exists but
// cannot be read, or a save failed; and, once, that the saved game was damaged on disk and may
// not be quite what was saved. The failure may come before any screen can show a notice
// (the start-up screen's first save), so the notice waits for one. Lives for the whole run.
class StorageNotice : public platform::Component {
 public:
  static StorageNotice*& Instance() {
    return platform::RunState::Current().Instance<StorageNotice>();
  }

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  bool shown_ = false;
  bool damageShown_ = false;
};

}  // namespace Core::View
