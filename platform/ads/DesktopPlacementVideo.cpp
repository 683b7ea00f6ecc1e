/*
 * Plays the placement video SDK: Init sets the app id, LoadAd marks a placement as loaded, and
 * PlayAd shows a video for a loaded one. Results come back as events fired by Send, each with its
 * placement id, since the events belong to the whole source and not to one play. The mutex covers
 * the app id and the loaded set, and is released before anything is delivered or shown.
 */
#include "platform/ads/DesktopPlacementVideo.h"

#include <memory>

#include "platform/ads/DesktopAds.h"

namespace platform::ads {

void DesktopPlacementVideo::Init(const std::string& appId) {
  std::lock_guard lock(mutex_);
  appId_ = appId;
}

void DesktopPlacementVideo::LoadAd(const std::string& placementId) {
  const SourceBehaviour behaviour = ads_.config().placement;
  {
    std::lock_guard lock(mutex_);
    // With no app id yet, or with loads set to fail, the request ends silently and the placement
    // stays unloaded.
    if (appId_.empty() || !behaviour.loads) return;
    // A repeated load stops here, so a placement is announced as playable once.
    if (!loaded_.insert(placementId).second) return;
  }
  ads_.Deliver(behaviour.offThread,
               [this, placementId] { Send(Event::PlayableChanged, placementId, {}, true); });
}

bool DesktopPlacementVideo::IsAdvertAvailable(const std::string& placementId) {
  std::lock_guard lock(mutex_);
  return loaded_.contains(placementId) && ads_.config().placement.ready;
}

void DesktopPlacementVideo::PlayAd(const std::string& placementId) {
  // An unavailable placement gets no event and does not count as a play; a play that fails below
  // does count.
  if (!IsAdvertAvailable(placementId)) return;
  const SourceBehaviour behaviour = ads_.config().placement;
  ++plays_;
  // Serves both the configured failure and the presenter's own. The play still ends with Finished
  // and End, with both flags false.
  auto fail = [this, behaviour, placementId] {
    ads_.Deliver(behaviour.offThread, [this, placementId] {
      Send(Event::Finished, placementId, {false, false});
      Send(Event::End, placementId);
    });
  };
  if (behaviour.failsToShow) {
    fail();
    return;
  }
  // Shared because the clicked and closed functions are separate closures: a click and then
  // closed(true) gives args {true, true}, no click gives {false, true}.
  auto clicked = std::make_shared<bool>(false);
  VideoReport report;
  report.opened = [this, behaviour, placementId] {
    ads_.Deliver(behaviour.offThread, [this, placementId] { Send(Event::Started, placementId); });
  };
  report.clicked = [this, behaviour, placementId, clicked] {
    *clicked = true;
    ads_.Deliver(behaviour.offThread, [this, placementId] { Send(Event::Clicked, placementId); });
  };
  // The reward is told when the view completes, the finish when the player closes the video.
  report.watched = [this, behaviour, placementId] {
    ads_.DeliverNow(behaviour.offThread,
                    [this, placementId] { Send(Event::Rewarded, placementId); });
  };
  report.closed = [this, behaviour, placementId, clicked](bool watchedToEnd) {
    const AdFinishedEventArgs args{*clicked, watchedToEnd};
    // One delivery for both events keeps Finished ahead of End, even on a worker thread.
    ads_.Deliver(behaviour.offThread, [this, placementId, args] {
      Send(Event::Finished, placementId, args);
      Send(Event::End, placementId);
    });
  };
  report.failed = fail;
  ads_.Present({"placement", placementId}, std::move(report));
}

void DesktopPlacementVideo::Send(Event event, const std::string& placementId,
                                 AdFinishedEventArgs args, bool playable) {
  switch (event) {
    case Event::Started:
      onAdStartedEvent.Fire(placementId);
      break;
    case Event::Finished:
      onAdFinishedEvent.Fire(placementId, args);
      break;
    case Event::PlayableChanged:
      adPlayableEvent.Fire(placementId, playable);
      break;
    case Event::Clicked:
      onAdClickEvent.Fire(placementId);
      break;
    case Event::Rewarded:
      onAdRewardedEvent.Fire(placementId);
      break;
    case Event::End:
      onAdEndEvent.Fire(placementId);
      break;
  }
}

}  // namespace platform::ads
