#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace platform {
class MemoryPrefsStore;
class NullAudio;
class NullRenderer;
class PrefsStore;
}  // namespace platform

// A headless engine for one test: in-memory preferences, a fixed seed, virtual time.
class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1, float frameSeconds = 1.f / 60.f);
  // The same with the preferences in `prefs` instead (the file store, for what must survive a
  // restart); store() is then not there to call.
  explicit TestWorld(std::unique_ptr<platform::PrefsStore> prefs, uint64_t seed = 1);
  ~TestWorld();

  platform::Engine& engine() { return *engine_; }
  platform::MemoryPrefsStore& store() { return *store_; }
  platform::NullAudio& audio() { return *audio_; }
  platform::NullRenderer& renderer() { return *renderer_; }

  // Builds an ad-hoc screen; components wake once the builder has wired them.
  void Build(const std::function<void(platform::Node* root)>& build);
  // Loads a registered screen at once.
  void Load(const std::string& scene);

  void Frame(int n = 1);
  void Advance(double seconds);
  // Taps the centre of the node at `path`. Returns false when the node is missing or something
  // else would take the tap (hidden, covered, not a button).
  bool Tap(const std::string& path);
  // A right click on the centre of the node at `path`; false as for Tap.
  bool RightClick(const std::string& path);
  // Presses the centre of the node at `path`, holds it for `seconds` and lets go; false as for
  // Tap.
  bool Hold(const std::string& path, double seconds);
  void Key(platform::Key key);
  void Type(const std::string& text);

  platform::Node* Find(const std::string& path) const;
  // The text of the label on the node, or of its first labelled descendant.
  std::string TextOf(const std::string& path) const;

 private:
  void Start(std::unique_ptr<platform::PrefsStore> prefs, uint64_t seed);
  // The centre of the node at `path`, if it is shown, and whether a tap there reaches it.
  std::optional<platform::Vec2> Aim(const std::string& path, bool& reaches) const;

  platform::MemoryPrefsStore* store_ = nullptr;
  platform::NullAudio* audio_ = nullptr;
  platform::NullRenderer* renderer_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
  float frameSeconds_;
};
