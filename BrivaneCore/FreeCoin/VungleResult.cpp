/*
 * Turns the second source's callbacks into at most one payment per completed view. onVideoView
 * records the completion and onAdEnd takes that record and queues the credit, so the view report
 * has to arrive before the end.
 */
#include "BrivaneCore/FreeCoin/VungleResult.h"

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "platform/MainThreadDispatcher.h"

namespace Brivane::Core::FreeCoin {

namespace {
// An argument that is missing or of another type gives none instead of throwing, so a view report
// without arguments counts as not completed.
template <class T>
T Argument(const platform::ads::AndroidArgs& args, size_t index, T none) {
  const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
  return value ? *value : none;
}
}  // namespace

bool VungleResult::Invoke(std::string_view method, const platform::ads::AndroidArgs& args) {
  if (method == "onAdEnd") {
    onAdEnd();
  } else if (method == "onNotReady") {
    onNotReady();
  } else if (method == "onVideoView") {
    onVideoView(Argument(args, 0, false), Argument(args, 1, 0), Argument(args, 2, 0));
  } else if (method == "onAdStart") {
    onAdStart();
  } else if (method == "onAdPlayableChanged") {
    onAdPlayableChanged(Argument(args, 0, false));
  } else if (method == "onAdUnavailable") {
    onAdUnavailable(Argument(args, 0, std::string()));
  } else {
    return false;
  }
  return true;
}

void VungleResult::onVideoView(bool isCompletedView, int, int) {
  // A later report of false does not undo a completion already recorded.
  if (isCompletedView) completedView_ = true;
}

// The exchange reads and clears the flag in one atomic step, so two ends after one completed view
// queue a single credit.
void VungleResult::onAdEnd() {
  // An advert closed before its end pays nothing.
  if (!completedView_.exchange(false)) return;
  platform::MainThreadDispatcher::Enqueue([] { Show(); });
}

void VungleResult::onNotReady() {
  platform::MainThreadDispatcher::Enqueue([] { NotReady(); });
}

void VungleResult::Show() { FreeCoinReward::Credit(true); }

void VungleResult::NotReady() { FreeCoinReward::NotReady(true); }

}  // namespace Brivane::Core::FreeCoin
