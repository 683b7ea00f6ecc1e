#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ContactChecker.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/InputRouter.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Math.h"
#include "platform/NodeRef.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/RunState.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Tappable.h"
#include "platform/Tween.h"
#include "platform/UpdateList.h"

namespace platform {

class AudioBackend;
class Component;
class Node;
class PrefsStore;
class Renderer;
class Selectable;
class TextInputTarget;

// What a host hands the engine. The backends are the host's choice and must all be there;
// platform/headless/NullBackends.h fills the ones a run without devices leaves empty.
struct EngineConfig {
  std::filesystem::path assetRoot;
  std::unique_ptr<PrefsStore> prefs;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioBackend> audio;
  uint64_t seed = 1;
  Vec2 viewportPixels{1280, 720};
};

// Owns every service of the running game and runs one frame at a time:
//   0 the screen switch that came due in the frame before  1 input  2 Update
//   3 routines and repeating calls  4 tweens, then contacts  5 the main-thread queue
//   6 destroys, and a finished screen load comes due  (7 Draw, called by the host)
class Engine {
 public:
  // The visible play area: 16:10, 720 units high. The canvas grows beyond it to fill the window.
  static constexpr float kDesignWidth = 1152;
  static constexpr float kDesignHeight = 720;

  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the static facades reach; there must be one (it aborts with a message if not).
  static Engine& Current();
  static Engine* TryCurrent();

  void Tick(float dt);
  void Draw();
  // Runs on virtual time that draw nothing may step over the frames of `frameSeconds` in which
  // nothing is due: this passes them in one step (the clocks move on, the updates get the time,
  // the tweens follow it), runs the first frame in which something is (at most `maxFrames` frames
  // on), and returns how many frames that covered. The clock and the frame count end as frame by
  // frame; with a frame length that is a binary fraction of a second (0.25, 1/64) so does
  // everything else.
  long TickToNextDue(float frameSeconds, long maxFrames);
  // The engine time of the next thing due: input, a screen switch, work for the main thread, a
  // destroy, a contact check, a component's Start or an Update that cannot wait, a routine, a
  // repeating call, a tween's start, callback or end. The time now means the next frame.
  double NextDueTime();
  // Components whose Update may wait for the next thing due although they do not say so
  // themselves (Component::UpdateDue): the host of a run knows its screens. Asked once for each.
  void LetUpdatesWait(std::function<bool(const Component&)> mayWait) {
    updatesMayWait_ = std::move(mayWait);
  }
  // A run that never draws may go further: the updates the host let wait keep only the look or
  // the layout, which nobody sees, so once asked about they are left out of every frame.
  void LeaveOutUpdatesThatWait(bool leaveOut) { leaveOutWaiting_ = leaveOut; }

  // Services.
  SceneLoader& scenes() { return *scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return tweens_; }
  PrefsService& prefs() { return *prefs_; }
  ResourceCache& resources() { return resources_; }
  Renderer& renderer() { return *renderer_; }
  AudioBackend& audio() { return *audio_; }
  RandomSource& random() { return random_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  // What lives for this run beside the screens.
  RunState& runState() { return runState_; }

  // Clock.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }

  // Screen.
  Node* sceneRoot() const { return sceneRoot_.get(); }
  Node* persistentRoot() const { return persistentRoot_.get(); }
  void DontDestroyOnLoad(Node* node);
  // Destroys the current screen and builds a new one; the builder's components wake after it.
  void ReplaceScene(const std::function<void(Node*)>& build);
  // Wakes components added while `build` runs only after it returns, once fields are wired.
  void Build(const std::function<void()>& build);
  bool building() const { return buildDepth_ > 0; }
  Node* FindNode(uint64_t id) const;
  // Finds a node by path from the scene root, then from the persistent root.
  Node* Find(std::string_view path) const;

  // Viewport and canvas.
  void SetViewport(Vec2 pixels);
  Vec2 viewportPixels() const { return viewport_; }
  Vec2 canvasSize() const { return canvas_; }
  DrawList& drawList() { return drawList_; }
  float pixelsPerUnit() const { return viewport_.y / canvas_.y; }
  Vec2 PixelToCanvas(Vec2 pixel) const;
  float cameraAspect = 1.6f;
  Color clearColor = Color::Hex(0x0b1a14);

  // Input, reported by the host.
  void PushInput(InputEvent event) { input_.Push(std::move(event)); }
  void PushTap(Vec2 canvasPoint);
  void PushKey(Key key, bool shift = false);
  void PushText(std::string text);
  bool KeyDown(Key key) const { return input_.KeyDown(key); }
  TextInputTarget* focusedField() const { return input_.focusedField(); }
  void SetFocusedField(TextInputTarget* field) { input_.SetFocusedField(field); }
  // The engine knows tappables; game code and tests ask for the ui's Selectable that they hold.
  template <class T = Selectable>
  T* keyboardFocus() const {
    return dynamic_cast<T*>(input_.keyboardFocus());
  }
  // The topmost tappable under a canvas point, or nullptr if something else covers it.
  template <class T = Selectable>
  T* HitTest(Vec2 canvasPoint) const {
    return dynamic_cast<T*>(input_.HitTest(canvasPoint));
  }

  // Application life.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void NotifyQuit();

 private:
  friend class Node;
  friend class Component;
  friend class MainThreadDispatcher;

  // Hands work to the current engine's main-thread queue from any thread; false when there is
  // no engine to take it.
  static bool PostToCurrent(std::function<void()> work);

  void RegisterNode(Node* node);
  void UnregisterNode(Node* node);
  void ComponentAdded(Node* node, Component* component);
  void TreeChanged() { drawList_.TreeChanged(); }
  void QueueDestroy(Node* node);
  void WakeTree(Node* node);
  // Runs frames in which nothing is due as one.
  void StepOver(float frameSeconds, long frames);
  void UpdateComponents(float dt);
  double UpdateDueOf(Component& component);
  void ProcessDestroys();
  void ForEachComponent(Node* node, const std::function<void(Component*)>& fn);

  RunState runState_;
  ResourceCache resources_;
  RandomSource random_;
  Scheduler scheduler_;
  TweenManager tweens_;
  MainThreadDispatcher dispatcher_;
  std::unique_ptr<PrefsService> prefs_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<SceneLoader> scenes_;
  // Nodes register with these as they come and go: declared before the roots, gone after them.
  std::unordered_map<uint64_t, Node*> nodes_;
  InputRouter input_{*this};
  DrawList drawList_;
  ContactChecker contacts_;
  UpdateList updates_;
  std::unique_ptr<Node> persistentRoot_;
  std::unique_ptr<Node> sceneRoot_;
  std::vector<NodeRef> destroyQueue_;
  std::vector<Component*> updating_;
  std::function<bool(const Component&)> updatesMayWait_;
  bool leaveOutWaiting_ = false;

  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t frame_ = 0;
  int buildDepth_ = 0;
  Vec2 viewport_{1280, 720};
  Vec2 canvas_{1280, 720};

  bool quitRequested_ = false;
  bool paused_ = false;
};

// Static facades in the style of the game code.
class Time {
 public:
  static float deltaTime() { return Engine::Current().deltaTime(); }
  static double time() { return Engine::Current().time(); }
  static uint64_t frameCount() { return Engine::Current().frameCount(); }
};

class Application {
 public:
  static void Quit() { Engine::Current().Quit(); }
};

class Screen {
 public:
  // Window size in pixels.
  static int width() { return static_cast<int>(Engine::Current().viewportPixels().x); }
  static int height() { return static_cast<int>(Engine::Current().viewportPixels().y); }
};

}  // namespace platform
