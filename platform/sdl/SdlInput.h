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
class SdlInput {
 public:
  // `pixelsPerPoint`: renderer pixels per window coordinate (more than 1 on dense screens).
  void Handle(const SDL_Event& event, Engine& engine, float pixelsPerPoint = 1);
  // Runs SDL's text input (and a phone's keyboard) while a field has focus, and stops it after,
  // with the field's place on screen for the input method's window.
  void FollowFocus(Engine& engine, float pixelsPerPoint = 1);
  static std::optional<Key> KeyFor(SDL_Keycode key);

 private:
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace platform::sdl
