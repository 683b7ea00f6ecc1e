#pragma once

#include <cstddef>
#include <functional>

#include "platform/Component.h"

namespace platform {
class Button;
class Image;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// The game's own banner: a strip of the standard banner size in a corner of the screen that
// promotes the publisher's other games, one after another. It shows once loaded. It keeps the
// place its screen gave it in the tree, under the popups, so that a popup's backdrop dims it and
// takes the taps meant for it, as it does for the rest of the screen. A tap on it tells of the
// game's page in a notice, the strip being too small for the game's tagline.
class HouseBanner : public platform::Component {
 public:
  static constexpr float kWidth = 320;
  static constexpr float kHeight = 50;
  static constexpr float kRotateSeconds = 8;

  // The strip (inactive until loaded) and what it shows.
  platform::Node* strip = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Button* btnStrip = nullptr;
  // Told of each tap on the strip, after the notice of the game's page has come up.
  std::function<void()> clicked;
  // Told when the strip comes on screen (true) and goes (false), for a screen that makes room.
  std::function<void(bool shown)> shownChanged;

  // The banner of the screen on show; null on a screen without one.
  static HouseBanner* Current();

  void Awake() override;
  void OnDestroy() override;

  // Shows the strip and starts the rotation; a banner already loaded carries on as it is.
  void Load();
  // Takes the strip off the screen and stops the rotation, until the next Load().
  void Destroy();
  bool IsLoaded() const { return loaded_; }
  // The catalogue row on show.
  size_t ShownGame() const { return game_; }

 private:
  void ShowGame(size_t row);
  void ShowGamePage();
  void Rotate();

  bool loaded_ = false;
  size_t game_ = 0;
};

}  // namespace Brivane::Popups
