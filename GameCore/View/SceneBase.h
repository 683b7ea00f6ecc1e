#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "platform/RunState.h"

namespace Core::View {

// Base of every screen controller. Popups, seats and reward routines reach the active screen
// only through `Instance`: to move on, to show a message or a notice, and to show the profile
// again after a change.
class SceneBase : public platform::Component {
 public:
  // The current screen controller; the lobby and the table set and clear it themselves.
  static SceneBase*& Instance() { return platform::RunState::Current().Instance<SceneBase>(); }

  // The base creation step: fit the camera, then read the stored sound switch. A controller
  // with its own creation step replaces it.
  void Awake() override;
  void OnDestroy() override;

  virtual void ExitEvent() {}
  // Silences effects while the next screen loads; the next controller reads the switch again.
  virtual void LoadScene();
  // A short message (the table's auto-closing message popup).
  virtual void ShowNotifySystem(const std::string& msg);
  // A notice with one button (`isOne`) or two; `isCloseParent` also hides its holder on close.
  virtual void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                               bool isCloseParent);
  // A notice the player must not miss, shown the way this screen shows notices; false when it
  // cannot be shown now (no place for notices, or one already on screen), to be asked again.
  virtual bool ShowNotice(const std::string& /*msg*/) { return false; }
  virtual void PlayerInfoUpdate() {}
  virtual void ResizeCamera() {}

  // Seconds a loading bar takes to fill before a screen change starts loading.
  static constexpr float kLoadFillSeconds = 3;
  // The first phase of a screen change: `bar` fills over kLoadFillSeconds and is emptied, then
  // `loadPhase` starts the load itself. Without a bar the load starts at once.
  static void FillThenLoad(platform::Node* bar, std::function<void()> loadPhase);
  // The second phase, the load routine any screen runs: starts the background load of
  // `sceneName`, then each frame shows its progress on `bar` until the engine switches screens.
  static platform::Routine LoadWithBar(platform::NodeRef bar, std::string sceneName);
};

}  // namespace Core::View
