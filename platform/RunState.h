#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// Everything that lives for one run of the game beside the screens: the player's profile, what
// the lobby hands to a table, the sound gate, the screens' published controllers. Each part is a
// plain struct of its own layer, made on first use with its default values and gone with the
// engine that owns this state, so a new engine is a new run and nothing leaks from one to the
// next. The game's static names (`LoginResult::gold()`, `GameStatic::isStartGame()`) are thin
// facades over the parts of the current engine.
class RunState {
 public:
  // The part of type `Part`, made with its default values on first use.
  template <class Part>
  Part& Get() {
    const size_t slot = SlotOf<Part>();
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    std::unique_ptr<Holder>& held = parts_[slot];
    if (!held) held = std::make_unique<Held<Part>>();
    return static_cast<Held<Part>*>(held.get())->part;
  }

  // The published one-per-run component of type `T` (a screen controller, a sprite manager):
  // null until one publishes itself, and cleared by it when it goes.
  template <class T>
  T*& Instance() {
    return Get<Published<T>>().pointer;
  }

  // The run state of the current engine.
  static RunState& Current();

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <class Part>
  struct Held final : Holder {
    Part part{};
  };
  template <class T>
  struct Published {
    T* pointer = nullptr;
  };

  // Each part type gets a fixed index the first time it is used, so a lookup is an index.
  static size_t NextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
  }
  template <class Part>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  std::vector<std::unique_ptr<Holder>> parts_;
};

}  // namespace platform
