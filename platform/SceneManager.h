#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Engine;
class Node;
class Renderer;
class ResourceCache;

// Builds a screen's node tree under the scene root.
using SceneBuilder = std::function<void(Node* root)>;

struct SceneInfo {
  SceneBuilder build{};
  std::vector<std::string> sheets{};  // sprite sheets decoded ahead of the build
  std::vector<std::string> sounds{};
};

// A scene load in progress. Progress runs to 0.9 while the images decode on a worker
// thread, and reaches 1 with isDone when the new screen has replaced the old one.
class AsyncOperation {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }

 private:
  friend class SceneLoader;
  std::atomic<float> progress_{0};
  std::atomic<bool> decoded_{false};
  std::atomic<bool> done_{false};
};

// The engine's screen loader.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);
  ~SceneLoader();

  void Register(std::string name, SceneInfo info);
  bool Has(const std::string& name) const;
  // The registered screens' names, in alphabetical order.
  std::vector<std::string> Names() const;
  // Replaces the current screen after this frame.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Starts putting a screen's images ready in the background (for the window, on disk at its
  // scale) ahead of a load of it that is sure to come, so that the load then finds them made.
  // Nothing on screen changes; a later load of any screen waits for this work first. Only where
  // allowed: runs on virtual time keep every picture's making where it is, frame by frame.
  void Prefetch(const std::string& name);
  void SetPrefetchAllowed(bool allowed) { prefetchAllowed_ = allowed; }
  const std::string& activeScene() const { return active_; }
  // A screen is on its way: it switches after a frame to come.
  bool loading() const { return pendingOp_ != nullptr; }

  // Called by the engine at the end of a frame: a screen whose load is ready is due to switch.
  void EndOfFrame();
  // Called by the engine before a frame's input: makes the switch that came due at the end of
  // the frame before. The frame drawn in between still shows the old screen, so the new one is
  // first drawn after its components have started and laid themselves out.
  void SwitchIfDue();
  // Builds a screen at once (start-up and tests).
  void SwitchNow(const std::string& name);
  // Waits until the loading thread has decoded the screen being loaded, if any. Runs on virtual
  // time call it before every frame, so that a screen arrives after the same frames however
  // busy the machine is.
  void FinishDecoding() { JoinWorker(); }

 private:
  void JoinWorker();
  // Reads the sheets' sprites and has the renderer make them ready, on a few threads at once;
  // `done` is told after each one, from any of them. Returns how many there were.
  static size_t PreloadSprites(const std::vector<std::string>& sheets, ResourceCache& resources,
                               Renderer& renderer, const std::function<void(size_t, size_t)>& done);
  Engine& engine_;
  std::map<std::string, SceneInfo> scenes_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> pendingOp_;
  // The frame in which the pending background load began: it switches at the end of a later
  // frame, never of that one, so how fast the loading thread happens to be does not decide the
  // frame the new screen arrives in.
  uint64_t pendingSince_ = 0;
  bool pendingAsync_ = false;
  bool switchDue_ = false;
  std::thread worker_;
  std::thread prefetch_;
  bool prefetchAllowed_ = false;
};

// Static facade in the style of the game code.
class SceneManager {
 public:
  static void Register(std::string name, SceneInfo info);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static void Prefetch(const std::string& name);
  static const std::string& ActiveScene();
};

}  // namespace platform
