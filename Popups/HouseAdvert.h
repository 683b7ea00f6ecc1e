#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Component.h"

namespace platform {
class Button;
class Image;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// What a house advert tells the one who showed it, in the order a video advert network does:
// opened when it is on screen, clicked for each tap on its call to action, watched once in the
// frame its countdown runs out and it says the reward is earned, closed once when it goes, with
// whether the player stayed to the end of the countdown (then closing it by the close button or
// the back key alike keeps the reward).
struct HouseAdvertEvents {
  std::function<void()> opened;
  std::function<void()> clicked;
  std::function<void()> watched;
  std::function<void(bool watchedToEnd)> closed;
};

// The game's own full-screen "video" advert: one of the publisher's other games with its art,
// a pitch and an install button, and a countdown after which a close button appears. While it
// shows it covers the whole screen and takes every tap; the back key closes it early. Each
// showing promotes the next game of the catalogue.
class HouseAdvert : public platform::Component {
 public:
  float countdownSeconds = 5;

  // The parts the screen wires: the cover (inactive until shown) and what it shows.
  platform::Node* view = nullptr;
  platform::Image* imgArt = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtPitch = nullptr;
  platform::Label* txtReward = nullptr;     // how long until the reward, then that it is earned
  platform::Node* countdown = nullptr;      // the ring with the seconds left
  platform::Label* txtCountdown = nullptr;  // the seconds left, inside the ring
  platform::Image* imgCountdownRing = nullptr;
  platform::Image* imgProgress = nullptr;  // fills along the art as a video's progress bar does
  platform::Button* btnInstall = nullptr;
  platform::Button* btnClose = nullptr;
  // While the countdown runs: a link that closes the advert at once and says it pays nothing.
  platform::Button* btnCloseEarly = nullptr;

  // The advert of the screen on show; null on a screen without one.
  static HouseAdvert* Current();
  // Shows the advert of the screen on show. False, and nothing is told, when the screen has none
  // or its advert already shows: the way an advert that cannot be shown is reported.
  static bool ShowOnCurrentScreen(HouseAdvertEvents events);
  // Whether the back key of this frame is the advert's: one shows, or it just closed on it.
  static bool TakesBackKey();

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;
  // Every frame while it shows (the countdown and its ring move); hidden, it waits for nothing.
  std::optional<double> UpdateDue(double now) const override;

  // Shows the advert over everything on the screen. An advert already showing keeps its
  // events; the second request is refused and gets closed(false) at once.
  void Show(HouseAdvertEvents events);
  bool IsShowing() const { return showing_; }
  // The catalogue row on show (or last shown).
  size_t ShownGame() const { return game_; }
  float SecondsLeft() const { return remaining_; }

  void OnInstallClick();
  void OnCloseClick();
  void OnCloseEarlyClick();

 private:
  void ShowCountdown();
  // The countdown has run out: the view counts as watched.
  void Watched();
  void Close(bool watchedToEnd);
  // The game's music is silent while the advert plays, as under a network's video, and comes
  // back as the player had it.
  void HoldMusic(bool hold);

  HouseAdvertEvents events_;
  bool showing_ = false;
  float remaining_ = 0;
  size_t game_ = 0;
  uint64_t backKeyFrame_ = UINT64_MAX;
  bool musicWasMuted_ = false;
};

}  // namespace Brivane::Popups
