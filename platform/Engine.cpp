#include "platform/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string_view>

#include "platform/Audio.h"
#include "platform/CachedPicture.h"
#include "platform/Component.h"
#include "platform/ContactShape.h"
#include "platform/Drawable.h"
#include "platform/InputShield.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/SubtreeGroup.h"

namespace platform {
namespace {
// The engine the facades reach. The main thread sets and reads it freely; other threads reach an
// engine only through PostToCurrent, under LiveMutex(), which an engine takes before it goes.
std::atomic<Engine*> g_current{nullptr};

std::mutex& LiveMutex() {
  static std::mutex m;
  return m;
}

// Engines alive, oldest first: when the current one goes, the newest one left takes over.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

[[noreturn]] void Fail(std::string_view message) {
  Log::Error(message);
  std::abort();
}

void RequireBackends(const EngineConfig& config) {
  std::string missing;
  for (auto [absent, name] :
       {std::pair{!config.prefs, "preference store"}, std::pair{!config.renderer, "renderer"},
        std::pair{!config.audio, "audio backend"}})
    if (absent) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty())
    Fail("Engine: the host supplied no " + missing +
         " (platform/headless/NullBackends.h has ones that need no device)");
}
}  // namespace

Engine::Engine(EngineConfig config)
    : resources_(std::move(config.assetRoot)), random_(config.seed) {
  RequireBackends(config);
  {
    std::lock_guard lock(LiveMutex());
    LiveEngines().push_back(this);
    g_current = this;
  }
  prefs_ = std::make_unique<PrefsService>(std::move(config.prefs));
  Prefs::Bind(prefs_.get());
  renderer_ = std::move(config.renderer);
  audio_ = std::move(config.audio);
  scenes_ = std::make_unique<SceneLoader>(*this);
  persistentRoot_ = std::make_unique<Node>(*this, "DontDestroyOnLoad");
  sceneRoot_ = std::make_unique<Node>(*this, "Scene");
  updates_.SetRoots(persistentRoot_.get(), sceneRoot_.get());
  SetViewport(config.viewportPixels);
}

Engine::~Engine() {
  scenes_.reset();  // joins a loading thread
  sceneRoot_->DestroyNowRecursive();
  persistentRoot_->DestroyNowRecursive();
  updates_.SetRoots(nullptr, nullptr);
  sceneRoot_.reset();
  persistentRoot_.reset();
  tweens_.Clear();
  Engine* next = nullptr;
  {
    // Once this lock is let go, no other thread can reach this engine's queue.
    std::lock_guard lock(LiveMutex());
    std::erase(LiveEngines(), this);
    next = g_current == this ? (LiveEngines().empty() ? nullptr : LiveEngines().back())
                             : g_current.load();
    g_current = next;
  }
  Prefs::Bind(next ? &next->prefs() : nullptr);
}

Engine& Engine::Current() {
  Engine* engine = g_current.load();
  if (!engine) [[unlikely]]
    Fail("Engine::Current(): there is no engine; the host creates one before the game runs");
  return *engine;
}

Engine* Engine::TryCurrent() { return g_current.load(); }

bool Engine::PostToCurrent(std::function<void()> work) {
  std::lock_guard lock(LiveMutex());
  Engine* engine = g_current.load();
  if (!engine) return false;
  engine->dispatcher_.Post(std::move(work));
  return true;
}

RunState& RunState::Current() { return Engine::Current().runState(); }

void Engine::RegisterNode(Node* node) { nodes_[node->id()] = node; }

void Engine::UnregisterNode(Node* node) {
  nodes_.erase(node->id());
  drawList_.Forget(node);
  contacts_.Forget(node);
}

void Engine::ComponentAdded(Node* node, Component* component) {
  if (auto* part = dynamic_cast<Drawable*>(component)) drawList_.Add(node, part);
  if (auto* picture = dynamic_cast<CachedPicture*>(component)) drawList_.Add(node, picture);
  if (auto* group = dynamic_cast<SubtreeGroup*>(component)) {
    drawList_.Add(node, group);
    if (!node->group_) {
      node->group_ = group;
      node->RefreshInherited();
    }
  }
  if (auto* shape = dynamic_cast<ContactShape*>(component)) contacts_.Add(node, shape);
  if (dynamic_cast<InputShield*>(component)) input_.AddShield(node);
}

Node* Engine::FindNode(uint64_t id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : it->second;
}

Node* Engine::Find(std::string_view path) const {
  if (Node* n = sceneRoot_->Find(path)) return n;
  return persistentRoot_->Find(path);
}

void Engine::QueueDestroy(Node* node) { destroyQueue_.push_back(node->ref()); }

void Engine::DontDestroyOnLoad(Node* node) {
  if (!node || node->IsChildOf(persistentRoot_.get())) return;
  Node* top = node;
  while (top->parent() && top->parent() != sceneRoot_.get()) top = top->parent();
  if (top->parent() == sceneRoot_.get()) top->SetParent(persistentRoot_.get(), true);
}

void Engine::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  --buildDepth_;
  if (buildDepth_ == 0) {
    WakeTree(persistentRoot_.get());
    WakeTree(sceneRoot_.get());
  }
}

void Engine::WakeTree(Node* node) {
  if (!node->activeSelf()) return;
  for (size_t i = 0; i < node->components_.size(); ++i) {
    Component* c = node->components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (!c->enabledNotified_ && node->activeInHierarchy()) {
      c->enabledNotified_ = true;
      updates_.Enable(c);
      c->OnEnable();
    }
  }
  // A hook may move children away (DontDestroyOnLoad); walk the children as they were.
  std::vector<Node*> children;
  children.reserve(node->children_.size());
  for (auto& child : node->children_) children.push_back(child.get());
  for (Node* child : children) WakeTree(child);
}

void Engine::ReplaceScene(const std::function<void(Node*)>& build) {
  // The old screen goes completely before the new one is built.
  input_.Reset();
  sceneRoot_->DestroyNowRecursive();
  updates_.SetRoots(persistentRoot_.get(), nullptr);
  sceneRoot_ = std::make_unique<Node>(*this, "Scene");
  updates_.SetRoots(persistentRoot_.get(), sceneRoot_.get());
  Build([&] { build(sceneRoot_.get()); });
}

void Engine::SetViewport(Vec2 pixels) {
  viewport_ = {std::max(1.f, pixels.x), std::max(1.f, pixels.y)};
  const float scale = std::min(viewport_.x / kDesignWidth, viewport_.y / kDesignHeight);
  canvas_ = {viewport_.x / scale, viewport_.y / scale};
}

Vec2 Engine::PixelToCanvas(Vec2 pixel) const {
  const float unitsPerPixel = canvas_.y / viewport_.y;
  return {(pixel.x - viewport_.x / 2) * unitsPerPixel, (viewport_.y / 2 - pixel.y) * unitsPerPixel};
}

void Engine::PushTap(Vec2 canvasPoint) {
  InputEvent down;
  down.type = InputEvent::Type::PointerDown;
  down.point = canvasPoint;
  InputEvent up = down;
  up.type = InputEvent::Type::PointerUp;
  PushInput(down);
  PushInput(up);
}

void Engine::PushKey(Key key, bool shift) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = key;
  e.shift = shift;
  PushInput(e);
}

void Engine::PushText(std::string text) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = std::move(text);
  PushInput(std::move(e));
}

void Engine::ForEachComponent(Node* node, const std::function<void(Component*)>& fn) {
  for (size_t i = 0; i < node->components_.size(); ++i) fn(node->components_[i].get());
  for (size_t i = 0; i < node->children_.size(); ++i)
    ForEachComponent(node->children_[i].get(), fn);
}

void Engine::UpdateComponents(float dt) {
  updating_.clear();
  updates_.Snapshot(updating_);
  // Components stay alive until the end of the frame, so the list stays valid; each one is
  // checked again because earlier updates may have hidden or destroyed it.
  for (Component* c : updating_) {
    if (leaveOutWaiting_ && c->started_ && c->due_ == Component::Due::MayWait) continue;
    if (!c->awoken_ || !c->enabledNotified_ || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->isActiveAndEnabled()) continue;
    }
    c->Update(dt);
    if (!c->takesUpdate_) updates_.Leave(c);
  }
}

void Engine::ProcessDestroys() {
  // Destroying may queue more destroys (OnDestroy hooks); loop until the queue is empty.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Node* n = ref.get();
      if (!n || !n->parent()) continue;
      n->DestroyNowRecursive();
      n->Detach();  // the returned owner deletes the node and its subtree
    }
  }
}

void Engine::Tick(float dt) {
  g_current = this;
  // Between frames, as at the end of the last one; the input that came meanwhile was aimed at
  // the screen that goes, so it goes with it.
  scenes_->SwitchIfDue();
  dt = std::max(0.f, dt);
  deltaTime_ = dt;
  time_ += dt;
  ++frame_;
  input_.Process();
  UpdateComponents(dt);
  scheduler_.Step(time_, frame_);
  tweens_.Step(dt);
  contacts_.Check(persistentRoot_.get(), sceneRoot_.get());
  dispatcher_.Drain();
  ProcessDestroys();
  scenes_->EndOfFrame();
  audio_->Update(time_);
}

long Engine::TickToNextDue(float frameSeconds, long maxFrames) {
  // The run lands in the frame of the next thing due, or in the one before when rounding leaves
  // that in doubt: a frame in which nothing is due changes nothing.
  constexpr double kInDoubt = 0.01;
  const double frames = std::ceil((NextDueTime() - time_) / frameSeconds - kInDoubt);
  const long most = std::max(1L, maxFrames);
  const long n =
      frames >= static_cast<double>(most) ? most : std::max(1L, static_cast<long>(frames));
  if (n > 1) StepOver(frameSeconds, n - 1);
  Tick(frameSeconds);
  return n;
}

void Engine::StepOver(float frameSeconds, long frames) {
  // Nothing is due in these frames, so nothing starts, wakes, fires or ends in them: the keys of
  // the frame before are let go, the updates (every one of which may wait) get the time that
  // passed, and the tweens move to where it leaves them, which the next frame may look at before
  // its own tween step.
  g_current = this;
  const float dt = frameSeconds * static_cast<float>(frames);
  deltaTime_ = dt;
  time_ += static_cast<double>(frameSeconds) * static_cast<double>(frames);
  frame_ += static_cast<uint64_t>(frames);
  input_.Process();
  UpdateComponents(dt);
  tweens_.Step(dt);
  audio_->Update(time_);
}

double Engine::NextDueTime() {
  if (input_.pending() || scenes_->loading() || !destroyQueue_.empty() || dispatcher_.Pending() ||
      contacts_.Live(persistentRoot_.get(), sceneRoot_.get()))
    return time_;
  double due = std::min(scheduler_.NextDue(time_), time_ + tweens_.TimeToNextChange());
  for (int tree = 0; tree < 2; ++tree)
    for (Component* c : updates_.members(tree)) {
      // Most of them are the host's to let wait: asked once, they need no more looking at.
      if (c->started_ && c->due_ == Component::Due::MayWait) continue;
      if (!c->awoken_ || !c->enabledNotified_ || !c->isActiveAndEnabled()) continue;
      if (!c->started_) return time_;
      due = std::min(due, UpdateDueOf(*c));
      if (due <= time_) return time_;
    }
  return due;
}

double Engine::UpdateDueOf(Component& c) {
  using Due = Component::Due;
  if (c.due_ == Due::NotAsked || c.due_ == Due::Answers) {
    if (const std::optional<double> due = c.UpdateDue(time_)) {
      c.due_ = Due::Answers;
      return *due;
    }
    c.due_ = updatesMayWait_ && updatesMayWait_(c) ? Due::MayWait : Due::EveryFrame;
  }
  return c.due_ == Due::MayWait ? std::numeric_limits<double>::infinity() : time_;
}

void Engine::Draw() {
  renderer_->BeginFrame(canvas_, clearColor);
  drawList_.Draw(*renderer_, canvas_, sceneRoot_.get(), persistentRoot_.get());
  if (Tappable* focus = input_.keyboardFocus())
    DrawList::DrawFocusFrame(*renderer_, *focus->node());
  renderer_->EndFrame();
}

void Engine::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (Node* root : {persistentRoot_.get(), sceneRoot_.get()})
    ForEachComponent(root, [paused](Component* c) {
      if (c->awoken_) c->OnApplicationPause(paused);
    });
}

void Engine::NotifyQuit() {
  for (Node* root : {persistentRoot_.get(), sceneRoot_.get()})
    ForEachComponent(root, [](Component* c) {
      if (c->awoken_) c->OnApplicationQuit();
    });
}

bool Input::GetKeyDown(Key key) { return Engine::Current().KeyDown(key); }

}  // namespace platform
