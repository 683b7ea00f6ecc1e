#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Node;
}

namespace Core::Dialog {

// Base of every popup: a panel that slides or scales in on Open() and out on Close(), and runs
// a callback when it has gone. Popups live in their screen from the start, inactive; the opener
// shows one with Show().
class DialogHandler : public platform::Component {
 public:
  using HandlerEvent = std::function<void()>;
  using Action = std::function<void()>;

  // How a popup comes and goes: on the y position between 0 and its parking height, or, for a
  // fold-out panel, on the y scale between 1 and 0, in the times given.
  struct Slide {
    bool scalesY = false;
    float parked = 2000;
    float openSeconds = 0.3f;
    float closeSeconds = 0.3f;

    static constexpr Slide Y(float parked, float seconds) {
      return {false, parked, seconds, seconds};
    }
    static constexpr Slide ScaleY(float seconds) { return {true, 0, seconds, seconds}; }
  };
  // What the finish step does with the popup's holder: off after the popup, off before it, or
  // left as it is.
  enum class Holder { Off, OffFirst, Kept };
  // What the finish step does with `_okCallback` once the popup is off: nothing, run it and keep
  // it, or run it once (cleared first, so that it may hand the popup its next one).
  enum class End { None, Run, RunOnce };

  DialogHandler() = default;
  explicit DialogHandler(Slide slide) : slide_(slide) {}
  const Slide& slide() const { return slide_; }

  static constexpr std::string_view KEY_RESUME = "resume";
  static constexpr std::string_view KEY_QUIT = "quit";
  static constexpr std::string_view KEY_RETRY = "retry";

  // What the opener or a button wants done at the end of the dialog; each popup says when.
  Action _okCallback;

  // Runs the set-up on first activation; popups that override it call it first.
  void Awake() override;
  void OnEnable() override {}

  // Every popup's Open() and Close() end with these, which keep track of whether it is open.
  virtual void Close() { open_ = false; }
  virtual void Open() { open_ = true; }
  // Shown and not yet closed: on screen, or on its way in.
  bool isOpen() const;
  // Activates the popup's holder (its parent), then the popup, then opens it. `prepare`, when
  // given, runs between the activation and Open(): the popup has woken by then and can take the
  // data it shows.
  void Show(const Action& prepare = nullptr);

  // The rectangle the animations move; the popup's own node unless the screen sets another.
  platform::Node* rectTransform() const { return rectTransform_; }
  void SetRectTransform(platform::Node* rect) { rectTransform_ = rect; }

  // Tweens with the default ease; `action`, if given, runs when the tween completes.
  void RunScaleY(float end, float duration, Action action = nullptr);
  void RunAnimation(platform::Vec2 end, float duration, Action action = nullptr);
  void RunAnimationX(float end, float duration, Action action = nullptr);
  void RunAnimationY(float end, float duration, Action action = nullptr);

  // Named actions, one per method name. A second action under a name already present is
  // refused (returns false).
  bool AddAction(std::string methodName, HandlerEvent evt);
  void RemoveAction(std::string_view methodName);
  // Runs the action under `key`; nothing when there is none.
  void Run(std::string_view key);
  bool HasAction(std::string_view key) const;

  // The same movements as RunAnimation*, with the named action `key` as completion.
  void RunAni(platform::Vec2 end, float duration, std::string key);
  void RunAniX(float end, float duration, std::string key);
  // An empty key runs nothing at the end.
  void RunAniY(float end, float duration, std::string key);

 protected:
  // The popups' Open(): the entrance movement, and the popup counts as open.
  void SlideIn();
  // The popups' Close(): the exit movement with `finish` as its completion; the popup counts as
  // closed at once.
  void SlideOut(Action finish);
  // The movements alone, for a popup that comes and goes by itself without being opened or
  // closed (the message that closes itself).
  void MoveIn();
  void MoveOut(Action finish);
  // The finish step: the popup off, its holder as `holder` says, then `_okCallback` as `end` says.
  void FinishDialog(Holder holder = Holder::Off, End end = End::None);

 private:
  platform::Node* Rect();
  Action NamedCompletion(std::string key);

  Slide slide_;
  platform::Node* rectTransform_ = nullptr;
  bool open_ = false;
  std::map<std::string, HandlerEvent, std::less<>> listHandler_;
};

}  // namespace Core::Dialog
