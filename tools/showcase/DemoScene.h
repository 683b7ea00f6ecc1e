#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Animator;
class AudioSource;
class Image;
class Label;
class Node;
class SceneLoader;
}  // namespace platform

namespace Showcase {

// A table at night that shows every kind of screen part the engine draws: images from both
// sheets, tints and transparency, the three fill methods, a spinning and breathing group, labels
// with every Vietnamese diacritic, a button with its click, a text field, a slider, a toggle,
// an animated bowl and the music loop, made with the same kit as the game's screens.
class DemoScene : public platform::Component {
 public:
  static constexpr const char* kName = "DemoScene";
  static constexpr float kClockSeconds = 15;

  static void Register(platform::SceneLoader& loader);
  static void Build(platform::Node* root);

  void Update(float dt) override;

  // Wired by Build.
  platform::Node* background = nullptr;
  platform::Image* clockRing = nullptr;
  platform::Label* clockText = nullptr;
  platform::Image* barFill = nullptr;
  platform::Label* barText = nullptr;
  platform::Animator* bowl = nullptr;
  platform::Label* bowlText = nullptr;
  platform::AudioSource* music = nullptr;
  platform::AudioSource* click = nullptr;
  platform::Label* clicksText = nullptr;
  platform::Label* greetingText = nullptr;
  platform::Label* volumeText = nullptr;
  platform::Label* musicText = nullptr;
  platform::Image* musicOffIcon = nullptr;

  // The player's actions, as the controls report them.
  void OnBet();
  void OnName(const std::string& name);
  void OnVolume(float volume);
  void OnMusic(bool on);

  int clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace Showcase
