#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class AudioSource;
class Image;
struct Sprite;
}  // namespace platform

namespace TaiXiu::Chips {

// One chip on the table: shows its value's picture and flies between seats, doors and the dealer.
class Chips : public platform::Component {
 public:
  bool isMove = false;
  int64_t chipValue = 0;
  std::string chipName;
  std::map<int64_t, const platform::Sprite*> listSprite;
  std::function<void(int)> _callbackUpdateZoder;
  std::vector<std::function<void(int)>> listCallbackUpdateZoder;
  platform::Node* rectTransform = nullptr;
  int zoder = 1;

  // The door this chip lies on in the current game, while it lies on one.
  platform::Node* door = nullptr;

  platform::Image* image = nullptr;
  platform::AudioSource* audio = nullptr;

  void Awake() override;
  void Start() override;

  void SetValue(int64_t _chipValue, const std::string& name);
  void Move(platform::Vec2 target, float duration, int zoder, std::function<void()> _callback);
  void FinishMove();
  void Reset(platform::Vec2 pos);
  void Finish();
  void CheckListCallback();

  // Makes a chip from the template under `parent` at `localPosition`: the same picture size,
  // sound and look, with a Chips component of its own.
  static Chips* Create(platform::Node* chipPref, platform::Node* parent,
                       platform::Vec2 localPosition);
};

}  // namespace TaiXiu::Chips
