#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// A subscription to a Signal. Dropping it (or calling Cancel) unsubscribes, and once that has
// returned the handler is not running and never runs again, whichever thread fires the signal.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) {
    other.cancel_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::move(other.cancel_);
      other.cancel_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  template <class...>
  friend class Signal;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  std::function<void()> cancel_;
};

// An event that any number of handlers listen to. The ad SDKs fire theirs from
// whichever thread they run on, so subscribing, firing and unsubscribing are safe from any thread.
template <class... Args>
class Signal {
 public:
  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    {
      std::lock_guard lock(state_->mutex);
      state_->slots.push_back(slot);
    }
    std::weak_ptr<State> weakState = state_;
    return Subscription([weakState, slot] {
      {
        // Waits for a call in progress on another thread, then keeps the handler from the next.
        std::lock_guard lock(slot->mutex);
        slot->handler = nullptr;
      }
      if (auto state = weakState.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase(state->slots, slot);
      }
    });
  }

  // Calls every handler subscribed when the call begins, in the order they subscribed.
  void Fire(Args... args) const {
    std::vector<std::shared_ptr<Slot>> slots;
    {
      std::lock_guard lock(state_->mutex);
      slots = state_->slots;
    }
    for (const auto& slot : slots) {
      std::lock_guard lock(slot->mutex);
      if (!slot->handler) continue;
      const std::function<void(Args...)> handler = slot->handler;
      handler(args...);
    }
  }

  // Unsubscribes everyone: an ad that is destroyed tells nobody anything more.
  void Clear() {
    std::vector<std::shared_ptr<Slot>> slots;
    {
      std::lock_guard lock(state_->mutex);
      slots.swap(state_->slots);
    }
    for (const auto& slot : slots) {
      std::lock_guard lock(slot->mutex);
      slot->handler = nullptr;
    }
  }

  size_t subscribers() const {
    std::lock_guard lock(state_->mutex);
    return state_->slots.size();
  }

 private:
  // Recursive, so that a handler may unsubscribe or clear its own signal (an ad destroyed by
  // its own closed event); the handler runs from a copy, which that leaves intact.
  struct Slot {
    std::recursive_mutex mutex;
    std::function<void(Args...)> handler;
  };
  struct State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> state_;
};

}  // namespace platform
