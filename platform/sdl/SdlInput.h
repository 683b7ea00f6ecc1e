#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Input.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

// Turns SDL's mouse, touch, keyboard and text events into the engine's input, in canvas units.
// One pointer at a time: the mouse, or the first finger down; the mouse events SDL makes up
// from touches are ignored, since the touches themselves arrive too.
//
// Clicks are not saved up while the window is away: a press held when the window loses its
// focus (or is minimised, hidden, sent to the background) is let go without a tap, presses that
// arrive before the focus is back do nothing, and neither does the click that brings it back.
class SdlInput {
 public:
  // How soon after the focus comes back a press counts as the click that brought it back.
  static constexpr Uint32 kActivationClickMs = 250;

  // `pixelsPerPoint`: renderer pixels per window coordinate (more than 1 on dense screens).
  void Handle(const SDL_Event& event, Engine& engine, float pixelsPerPoint = 1);
  // Runs SDL's text input (and a phone's keyboard) while a field has focus, and stops it after,
  // with the field's place on screen for the input method's window.
  void FollowFocus(Engine& engine, float pixelsPerPoint = 1);
  static std::optional<Key> KeyFor(SDL_Keycode key);

 private:
  // The window goes away for `reason` (it lost the focus, or it is out of sight); a press being
  // held is let go without a tap.
  void GoAway(Engine& engine, bool& reason);
  void CancelPress(Engine& engine);
  void FocusGained(Uint32 timestamp);
  bool away() const { return unfocused_ || hidden_; }
  // Whether a press (mouse or finger) at `timestamp` may act; false for the window's
  // activation click and for presses while it is away.
  bool PressActs(Uint32 timestamp);

  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  // Another window has the keyboard focus, until SDL says it is back.
  bool unfocused_ = false;
  // Minimised or in the background, until it is shown again (focus events need not follow).
  bool hidden_ = false;
  bool pressedWhileAway_ = false;
  // Set while the focus is back but its activation click has not been seen: when it came.
  std::optional<Uint32> focusBackAt_;
};

}  // namespace platform::sdl
