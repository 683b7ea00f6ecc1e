/*
 * Plays key-framed clips on a node and its descendants. Play picks a state and poses it at time 0;
 * Update then advances the time, wraps or ends the clip, and has Sample write each track's
 * interpolated value straight into the nodes.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Node.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
// Linear between neighbouring keys, held at the end values outside them: keys (0, 0) and (2, 10)
// give 2.5 at 0.5. The search relies on keys in time order.
float ValueAt(const std::vector<std::pair<float, float>>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto [t0, v0] = keys[i - 1];
      const auto [t1, v1] = keys[i];
      return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
  }
  return keys.back().second;
}
}  // namespace

void Animator::AddState(std::string name, AnimationClip clip) {
  states_[std::move(name)] = std::move(clip);
}

void Animator::Play(const std::string& state) {
  current_ = state;
  time_ = 0;
  auto it = states_.find(state);
  playing_ = it != states_.end();
  if (playing_) Sample(it->second, 0);
}

std::optional<double> Animator::UpdateDue(double now) const {
  if (!playing_) return std::numeric_limits<double>::infinity();
  auto it = states_.find(current_);
  // An unknown state stops it at its next frame.
  if (it == states_.end()) return now;
  const AnimationClip& clip = it->second;
  if (clip.loop && clip.length > 0) return std::numeric_limits<double>::infinity();
  if (speed <= 0) return std::numeric_limits<double>::infinity();
  // With length 2, time 1.5 and speed 0.5 the end is due at now + 1.
  return now + static_cast<double>(clip.length - time_) / static_cast<double>(speed);
}

void Animator::Update(float dt) {
  if (!playing_) return;
  auto it = states_.find(current_);
  if (it == states_.end()) {
    playing_ = false;
    return;
  }
  const AnimationClip& clip = it->second;
  time_ += dt * speed;
  if (clip.loop && clip.length > 0) {
    // `time_` itself is not wrapped: at 5 in a clip of length 2 the pose is that of 1.
    Sample(clip, std::fmod(time_, clip.length));
    return;
  }
  if (time_ >= clip.length) {
    // Sampled at the length itself, so a long frame that overshoots still leaves the exact final
    // pose.
    Sample(clip, clip.length);
    // Cleared before the callback, so that a Play made inside it stays in effect.
    playing_ = false;
    const std::string state = current_;
    if (clip.onEnd) {
      // A copy, because the callback may replace this very clip through AddState and destroy the
      // function while it runs.
      auto fn = clip.onEnd;
      fn();
    }
    return;
  }
  Sample(clip, time_);
}

void Animator::Sample(const AnimationClip& clip, float t) {
  for (const auto& track : clip.tracks) {
    Node* n = track.path.empty() ? node() : node()->Find(track.path);
    // A path that finds no node skips its track; the others still apply.
    if (!n) continue;
    const float v = ValueAt(track.keys, t);
    using P = AnimationTrack::Property;
    switch (track.property) {
      case P::PositionX:
        n->localPosition.x = v;
        break;
      case P::PositionY:
        n->localPosition.y = v;
        break;
      case P::Rotation:
        n->localRotation = v;
        break;
      case P::ScaleX:
        n->localScale.x = v;
        break;
      case P::ScaleY:
        n->localScale.y = v;
        break;
      case P::Scale:
        n->localScale = {v, v, v};
        break;
      case P::Alpha:
        if (auto* g = n->GetComponent<Graphic>()) g->color.a = v;
        break;
    }
  }
}

}  // namespace platform
