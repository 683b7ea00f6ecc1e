#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config)
    : resources_(std::move(config.assetRoot)), random_(config.seed) {
  previous_ = g_current;
  g_current = this;
  if (!config.prefs) config.prefs = std::make_unique<MemoryPrefsStore>();
  prefs_ = std::make_unique<PrefsService>(std::move(config.prefs));
  Prefs::Bind(prefs_.get());
  renderer_ = config.renderer ? std::move(config.renderer) : std::make_unique<NullRenderer>();
  audio_ = config.audio ? std::move(config.audio) : std::make_unique<NullAudio>();
  scenes_ = std::make_unique<SceneLoader>(*this);
  persistentRoot_ = std::make_unique<Node>(*this, "DontDestroyOnLoad");
  sceneRoot_ = std::make_unique<Node>(*this, "Scene");
  SetViewport(config.viewportPixels);
  MainThreadDispatcher::Clear();
}

Engine::~Engine() {
  scenes_.reset();  // joins a loading thread
  sceneRoot_->DestroyNowRecursive();
  persistentRoot_->DestroyNowRecursive();
  sceneRoot_.reset();
  persistentRoot_.reset();
  tweens_.Clear();
  Prefs::Bind(previous_ ? &previous_->prefs() : nullptr);
  g_current = previous_;
}

Engine& Engine::Current() { return *g_current; }
Engine* Engine::TryCurrent() { return g_current; }

RunState& RunState::Current() { return Engine::Current().runState(); }

void Engine::RegisterNode(Node* node) { nodes_[node->id()] = node; }
void Engine::UnregisterNode(Node* node) { nodes_.erase(node->id()); }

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
  pressed_ = {};
  keyboardFocus_ = {};
  focusedField_ = nullptr;
  sceneRoot_->DestroyNowRecursive();
  sceneRoot_ = std::make_unique<Node>(*this, "Scene");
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

void Engine::PushInput(InputEvent event) { events_.push_back(std::move(event)); }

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

void Engine::SetFocusedField(InputField* field) {
  if (focusedField_ == field) return;
  InputField* previous = focusedField_;
  focusedField_ = field;
  if (previous) previous->EndEdit();
}

Selectable* Engine::keyboardFocus() const {
  Node* n = keyboardFocus_.get();
  if (!n || !n->activeInHierarchy()) return nullptr;
  return n->GetComponent<Selectable>();
}

namespace {
bool BlocksTaps(const Node* node) {
  auto* group = node->GetComponent<CanvasGroup>();
  return group && !group->blocksRaycasts;
}

void CollectHits(Node* node, Vec2 p, Node*& topmost) {
  if (!node->activeSelf() || BlocksTaps(node)) return;
  bool target = false;
  for (auto& c : node->components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled && g->raycastTarget)
      target = true;
    if (dynamic_cast<Selectable*>(c.get())) target = true;
  }
  if (target && node->ContainsWorldPoint(p)) topmost = node;
  for (auto& child : node->children()) CollectHits(child.get(), p, topmost);
}
}  // namespace

Selectable* Engine::HitTest(Vec2 canvasPoint) const {
  Node* topmost = nullptr;
  CollectHits(sceneRoot_.get(), canvasPoint, topmost);
  CollectHits(persistentRoot_.get(), canvasPoint, topmost);
  // The tap goes to the nearest selectable at or above what was hit.
  for (Node* n = topmost; n; n = n->parent())
    if (auto* s = n->GetComponent<Selectable>()) return s;
  return nullptr;
}

void Engine::ProcessInput() {
  keysDown_.fill(false);
  auto events = std::move(events_);
  events_.clear();
  for (auto& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown: {
        Selectable* s = HitTest(e.point);
        if (focusedField_ && s != focusedField_) SetFocusedField(nullptr);
        pressed_ = s ? s->node()->ref() : NodeRef();
        if (s) {
          s->SetPressed(true);
          s->OnPointerDown(e.point);
        }
        break;
      }
      case InputEvent::Type::PointerMove:
        if (Node* n = pressed_.get())
          if (auto* s = n->GetComponent<Selectable>()) s->OnDrag(e.point);
        break;
      case InputEvent::Type::PointerUp: {
        Node* n = pressed_.get();
        pressed_ = {};
        if (!n) break;
        auto* s = n->GetComponent<Selectable>();
        if (!s) break;
        s->SetPressed(false);
        s->OnPointerUp(e.point);
        if (n->activeInHierarchy() && HitTest(e.point) == s) s->OnTap(e.point);
        break;
      }
      case InputEvent::Type::Key:
        HandleKey(e);
        break;
      case InputEvent::Type::Text:
        if (focusedField_) focusedField_->InsertText(e.text);
        break;
      case InputEvent::Type::Composition:
        if (focusedField_) focusedField_->SetComposition(e.text);
        break;
    }
  }
}

void Engine::HandleKey(const InputEvent& e) {
  if (focusedField_) {
    switch (e.key) {
      case Key::Backspace:
        focusedField_->Backspace();
        return;
      case Key::Enter:
        focusedField_->Submit();
        return;
      case Key::Back:
        focusedField_->Cancel();
        return;
      case Key::Tab:
        focusedField_->EndEdit();
        break;
      default:
        return;  // other keys belong to the text being typed
    }
  }
  keysDown_[static_cast<size_t>(e.key)] = true;
  switch (e.key) {
    case Key::Tab:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      MoveKeyboardFocus(e.key, e.shift);
      break;
    case Key::Enter:
    case Key::Space:
      if (Selectable* s = keyboardFocus(); s && s->IsInteractable())
        s->OnTap(s->node()->position().xy());
      break;
    default:
      break;
  }
}

void Engine::CollectSelectables(Node* node, std::vector<Selectable*>& out) const {
  if (!node->activeSelf() || BlocksTaps(node)) return;
  if (auto* s = node->GetComponent<Selectable>(); s && s->IsInteractable()) out.push_back(s);
  for (auto& child : node->children()) CollectSelectables(child.get(), out);
}

void Engine::MoveKeyboardFocus(Key key, bool backwards) {
  std::vector<Selectable*> all;
  CollectSelectables(sceneRoot_.get(), all);
  CollectSelectables(persistentRoot_.get(), all);
  // Only what a tap could reach: a popup covering the screen keeps the focus inside it.
  std::erase_if(all, [this](Selectable* s) { return HitTest(s->node()->position().xy()) != s; });
  if (all.empty()) return;
  Selectable* current = keyboardFocus();
  auto it = std::find(all.begin(), all.end(), current);
  if (key == Key::Tab || it == all.end()) {
    if (it == all.end()) {
      keyboardFocus_ = all.front()->node()->ref();
      return;
    }
    const auto n = static_cast<long>(all.size());
    long index = (it - all.begin() + (backwards ? n - 1 : 1)) % n;
    keyboardFocus_ = all[static_cast<size_t>(index)]->node()->ref();
    return;
  }
  const Vec2 from = current->node()->position().xy();
  const Vec2 dir = key == Key::Left    ? Vec2{-1, 0}
                   : key == Key::Right ? Vec2{1, 0}
                   : key == Key::Up    ? Vec2{0, 1}
                                       : Vec2{0, -1};
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : all) {
    if (s == current) continue;
    const Vec2 d = s->node()->position().xy() - from;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best) keyboardFocus_ = best->node()->ref();
}

void Engine::ForEachComponent(Node* node, const std::function<void(Component*)>& fn) {
  for (size_t i = 0; i < node->components_.size(); ++i) fn(node->components_[i].get());
  for (size_t i = 0; i < node->children_.size(); ++i)
    ForEachComponent(node->children_[i].get(), fn);
}

namespace {
void CollectActive(Node* node, std::vector<Component*>& out) {
  if (!node->activeSelf()) return;
  for (auto& c : node->components()) out.push_back(c.get());
  for (auto& child : node->children()) CollectActive(child.get(), out);
}
}  // namespace

void Engine::UpdateComponents(float dt) {
  updateList_.clear();
  CollectActive(persistentRoot_.get(), updateList_);
  CollectActive(sceneRoot_.get(), updateList_);
  // Components stay alive until the end of the frame, so the list stays valid; each one is
  // checked again because earlier updates may have hidden or destroyed it.
  for (Component* c : updateList_) {
    if (!c->awoken_ || !c->enabledNotified_ || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->isActiveAndEnabled()) continue;
    }
    c->Update(dt);
  }
}

void Engine::CheckContacts() {
  std::vector<Collider2D*> colliders;
  for (Node* root : {persistentRoot_.get(), sceneRoot_.get()}) {
    root->GetComponentsInChildren<Collider2D>(colliders);
  }
  if (colliders.empty() && contacts_.empty()) return;
  struct Circle {
    Collider2D* c;
    Vec2 centre;
    float radius;
  };
  std::vector<Circle> circles;
  for (auto* c : colliders) {
    const Affine m = c->node()->WorldMatrix();
    circles.push_back({c, m.Apply({0, 0}), c->radius * m.ScaleFactor()});
  }
  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<Collider2D*, Collider2D*>> begun;
  for (size_t i = 0; i < circles.size(); ++i)
    for (size_t j = i + 1; j < circles.size(); ++j) {
      const Vec2 d = circles[i].centre - circles[j].centre;
      const float r = circles[i].radius + circles[j].radius;
      if (d.x * d.x + d.y * d.y > r * r) continue;
      auto key = std::minmax(circles[i].c->node()->id(), circles[j].c->node()->id());
      now.insert(key);
      if (!contacts_.count(key)) begun.emplace_back(circles[i].c, circles[j].c);
    }
  contacts_ = std::move(now);
  for (auto& [a, b] : begun) {
    const std::string nameA = a->node()->name(), nameB = b->node()->name();
    a->NotifyContact(nameB);
    b->NotifyContact(nameA);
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
  dt = std::max(0.f, dt);
  deltaTime_ = dt;
  time_ += dt;
  ++frame_;
  ProcessInput();
  UpdateComponents(dt);
  scheduler_.Step(time_, frame_);
  tweens_.Step(dt);
  CheckContacts();
  MainThreadDispatcher::Drain();
  ProcessDestroys();
  scenes_->EndOfFrame();
  audio_->Update(time_);
}

void Engine::DrawNode(Node* node, const Affine& parent, float alpha) {
  if (!node->activeSelf()) return;
  const Affine world = parent * node->LocalMatrix();
  if (auto* group = node->GetComponent<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0.f) return;
  for (auto& c : node->components_)
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled)
      g->Draw(*renderer_, world, alpha);
  for (auto& child : node->children_) DrawNode(child.get(), world, alpha);
}

void Engine::Draw() {
  renderer_->BeginFrame(canvas_, clearColor);
  DrawNode(sceneRoot_.get(), Affine{}, 1);
  DrawNode(persistentRoot_.get(), Affine{}, 1);
  if (Selectable* s = keyboardFocus()) {
    // A gold frame shows where the keyboard is.
    const Rect r = s->node()->LocalRect();
    const Affine m = s->node()->WorldMatrix();
    const float t = 3 / std::max(0.01f, m.ScaleFactor());
    const Color gold = Color::Hex(0xffd54a);
    for (Rect edge :
         {Rect{r.x - t, r.y - t, r.w + 2 * t, t}, Rect{r.x - t, r.y + r.h, r.w + 2 * t, t},
          Rect{r.x - t, r.y, t, r.h}, Rect{r.x + r.w, r.y, t, r.h}}) {
      SpriteDraw d;
      d.transform = m;
      d.rect = edge;
      d.color = gold;
      renderer_->DrawSprite(d);
    }
  }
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
