/*
 * Translates SDL events into input pushed to the engine, and drops those that belong to no
 * accepted press. Handle is the entry: window and app events move the away state, a press must
 * pass PressActs before it is recorded as held, and moves and releases count only while that
 * record stands. Losing focus, being minimised or going to the background runs through GoAway,
 * which cancels the held press, so what is left of that gesture finds no record and is ignored.
 * FollowFocus works the other way round, reading the engine's focused field to switch SDL's text
 * input on or off.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/TextInputTarget.h"

namespace platform::sdl {
namespace {
// Expects renderer pixels: mouse callers first multiply window coordinates by pixelsPerPoint,
// while finger callers scale by the viewport, which is in pixels already.
void Pointer(Engine& engine, InputEvent::Type type, Vec2 pixel) {
  InputEvent e;
  e.type = type;
  e.point = engine.PixelToCanvas(pixel);
  engine.PushInput(std::move(e));
}

// Keys that repeat while held: deleting, moving through the buttons and through a page. The
// others act once.
bool Repeats(Key key) {
  return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up ||
         key == Key::Down || key == Key::PageUp || key == Key::PageDown;
}
}  // namespace

std::optional<Key> SdlInput::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key, so it acts like Escape.
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Num1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Num2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Num3;
    case SDLK_4:
    case SDLK_KP_4:
      return Key::Num4;
    case SDLK_5:
    case SDLK_KP_5:
      return Key::Num5;
    case SDLK_6:
    case SDLK_KP_6:
      return Key::Num6;
    case SDLK_u:
      return Key::U;
    case SDLK_c:
      return Key::C;
    case SDLK_r:
      return Key::R;
    case SDLK_d:
      return Key::D;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_F11:
      return Key::F11;
    default:
      return std::nullopt;
  }
}

void SdlInput::GoAway(Engine& engine, bool& reason) {
  // Must run before `reason` is set: `reason` refers to unfocused_ or hidden_, which away() reads.
  // A second reason while already away, such as minimising after the focus is lost, thus keeps the
  // note of an earlier press.
  if (!away()) pressedWhileAway_ = false;
  reason = true;
  focusBackAt_.reset();
  CancelPress(engine);
}

// Sends a cancel only if something is held, so calling it again does nothing more. Both records
// are cleared, which makes the later motion and release of that press fall through in Handle.
void SdlInput::CancelPress(Engine& engine) {
  if (mouseDown_ || finger_) {
    InputEvent e;
    e.type = InputEvent::Type::PointerCancel;
    engine.PushInput(std::move(e));
  }
  mouseDown_ = false;
  finger_.reset();
}

void SdlInput::FocusGained(Uint32 timestamp) {
  // A gain with no loss before it, as when the window first opens, arms nothing, so the first
  // click acts.
  if (!unfocused_) return;
  unfocused_ = false;
  // A press while away was the click that brought the window back; else one may follow.
  if (!away() && !pressedWhileAway_) focusBackAt_ = timestamp;
}

// Uses up the wait for the activation click: whatever the answer, the next press is no longer
// compared with the focus time. With focus back at 1000 ms, a press at 1200 is swallowed and
// another at 1210 acts; a first press at 1300 acts at once.
bool SdlInput::PressActs(Uint32 timestamp) {
  if (away()) {
    pressedWhileAway_ = true;
    return false;
  }
  if (!focusBackAt_) return true;
  // Unsigned subtraction stays right when the millisecond counter wraps: focus at 4294967290 and a
  // press at 4 give 10.
  const Uint32 since = timestamp - *focusBackAt_;
  focusBackAt_.reset();
  return since > kActivationClickMs;
}

void SdlInput::Handle(const SDL_Event& event, Engine& engine, float pixelsPerPoint) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          GoAway(engine, unfocused_);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          FocusGained(event.window.timestamp);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          GoAway(engine, hidden_);
          break;
        case SDL_WINDOWEVENT_HIDDEN:
          // Also while a window is made anew, with no focus change around it.
          CancelPress(engine);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      GoAway(engine, hidden_);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      hidden_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A refused press leaves mouseDown_ false, so its drag and release are dropped too.
      if (!PressActs(event.button.timestamp)) break;
      mouseDown_ = true;
      Pointer(engine, Type::PointerDown,
              Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} *
                  pixelsPerPoint);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      Pointer(engine, Type::PointerMove,
              Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} *
                  pixelsPerPoint);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT) {
        Pointer(engine, Type::SecondaryTap,
                Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} *
                    pixelsPerPoint);
        break;
      }
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        break;
      mouseDown_ = false;
      Pointer(engine, Type::PointerUp,
              Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} *
                  pixelsPerPoint);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || away()) break;
      // SDL reverses the values when the system scrolls the flipped way; negating them gives the
      // engine one sign convention.
      const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                          : event.wheel.preciseY;
      // A purely sideways scroll has no vertical step to pass on.
      if (steps == 0) break;
      InputEvent e;
      e.type = Type::Wheel;
      e.point = engine.PixelToCanvas(
          Vec2{static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)} *
          pixelsPerPoint);
      e.wheel = steps;
      engine.PushInput(std::move(e));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // PressActs has a side effect, so it is asked only for a finger that could become the
      // pointer; a second finger does not use up the activation press.
      if (event.type == SDL_FINGERDOWN && !finger_ && PressActs(f.timestamp)) finger_ = f.fingerId;
      if (!finger_ || *finger_ != f.fingerId) break;
      // Finger positions are fractions of the window.
      const Vec2 viewport = engine.viewportPixels();
      const Vec2 pixel{f.x * viewport.x, f.y * viewport.y};
      const Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                        : event.type == SDL_FINGERUP ? Type::PointerUp
                                                     : Type::PointerMove;
      if (event.type == SDL_FINGERUP) finger_.reset();
      Pointer(engine, type, pixel);
      break;
    }
    case SDL_KEYDOWN: {
      const std::optional<Key> key = KeyFor(event.key.keysym.sym);
      if (!key || (event.key.repeat && !Repeats(*key))) break;
      engine.PushKey(*key, (event.key.keysym.mod & KMOD_SHIFT) != 0);
      break;
    }
    case SDL_TEXTINPUT:
      engine.PushText(event.text.text);
      break;
    case SDL_TEXTEDITING: {
      InputEvent e;
      e.type = Type::Composition;
      e.text = event.edit.text;
      engine.PushInput(std::move(e));
      break;
    }
    default:
      break;
  }
}

// Compares the engine's focus with SDL's own active flag, so repeated calls change nothing until
// one of them differs.
void SdlInput::FollowFocus(Engine& engine, float pixelsPerPoint) {
  TextInputTarget* field = engine.focusedField();
  const bool active = SDL_IsTextInputActive() == SDL_TRUE;
  if (!field) {
    if (active) SDL_StopTextInput();
    return;
  }
  if (active) return;
  // The field's rectangle in window coordinates, so the input method opens beside it.
  const Vec2 viewport = engine.viewportPixels();
  const float pixelsPerUnit = engine.pixelsPerUnit();
  const Rect r = field->node()->LocalRect();
  const Affine m = field->node()->WorldMatrix();
  float left = viewport.x, top = viewport.y, right = 0, bottom = 0;
  // The world matrix may turn the field, so the box is taken around all four transformed corners.
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 c = m.Apply(corner);
    // Canvas units start at the centre with y upwards; window coordinates start at the top left
    // with y downwards. With an 800 by 600 viewport, 2 pixels per unit and 2 per point, (100, 50)
    // becomes (400 + 200) / 2 = 300 and (300 - 100) / 2 = 100.
    const float px = (viewport.x / 2 + c.x * pixelsPerUnit) / pixelsPerPoint;
    const float py = (viewport.y / 2 - c.y * pixelsPerUnit) / pixelsPerPoint;
    left = std::min(left, px);
    right = std::max(right, px);
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  SDL_Rect rect{static_cast<int>(left), static_cast<int>(top),
                std::max(1, static_cast<int>(right - left)),
                std::max(1, static_cast<int>(bottom - top))};
  // Set before text input starts, so the input method already knows the place when it opens.
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace platform::sdl
