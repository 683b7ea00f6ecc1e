#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

// Key frames of one property of the animated node or of one of its descendants.
struct AnimationTrack {
  enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY, Scale, Alpha };
  std::string path;  // "" for the animated node itself
  Property property = Property::PositionX;
  std::vector<std::pair<float, float>> keys;  // (time, value), in time order
};

struct AnimationClip {
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  // Runs once when a clip that does not loop reaches its end.
  std::function<void()> onEnd;
};

// Plays named states made of code-defined key frames.
class Animator : public Component {
 public:
  void AddState(std::string name, AnimationClip clip);
  // Starts a state from its beginning. Unknown names stop the animation.
  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  bool playing() const { return playing_; }
  float speed = 1;

  void Update(float dt) override;
  // The end of a state that does not loop; the poses in between only follow the clock.
  std::optional<double> UpdateDue(double now) const override;

 private:
  void Sample(const AnimationClip& clip, float t);
  std::map<std::string, AnimationClip> states_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace platform
