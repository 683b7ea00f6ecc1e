#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

enum class Key {
  Back,  // Escape on desktop, the back key on Android
  Enter,
  Space,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  // Letters the table's bet controls answer to.
  U,
  C,
  R,
  D,
  // Scrolling a page of text.
  PageUp,
  PageDown,
  F11,
  Count
};

// What the host reports during a frame; the engine handles it at the start of the next frame.
struct InputEvent {
  // SecondaryTap: a right click at `point`, which a held press (a long press on touch) also
  // becomes. PointerCancel: the press ends without a tap (the window lost the pointer or its
  // focus). Wheel: the wheel over `point` turned by `wheel` steps, positive away from the player
  // (towards the top of a page).
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    SecondaryTap,
    Key,
    Text,
    Composition,
    Wheel
  };
  Type type = Type::Key;
  Vec2 point;  // canvas units
  Key key = Key::Back;
  bool shift = false;
  std::string text;
  float wheel = 0;
};

// Keys pressed in this frame, as the game's per-frame code reads them.
class Input {
 public:
  static bool GetKeyDown(Key key);
  static bool BackPressed() { return GetKeyDown(Key::Back); }
};

}  // namespace platform
