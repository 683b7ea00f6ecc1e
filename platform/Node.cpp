/*
 * Keeps the tree of nodes and tells components when their activity changes. Each node caches
 * whether it is active in the hierarchy and under a group; a change of parent or switch first
 * refreshes these flags downwards through RefreshInherited, and only then runs the hooks through
 * PropagateActive. Moves within the tree also take the node out of the engine's update list and
 * link it again at its new place. While the engine is building, no hooks run from here. Positions
 * are stored relative to the parent and worked out through the chain of ancestors on each request.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {

// Ids start at 1, so 0 can stand for no node.
NodeRef::NodeRef(const Node* node) : id_(node ? node->id() : 0) {}

Node* NodeRef::get() const {
  if (id_ == 0) return nullptr;
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindNode(id_) : nullptr;
}

namespace {
uint64_t NextNodeId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Node::Node(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), id_(NextNodeId()) {
  engine_.RegisterNode(this);
}

Node::~Node() {
  // Components go first: their destructors may still look at the node.
  components_.clear();
  // Cleared by hand so that the children go while this node is still registered with the engine.
  children_.clear();
  engine_.UnregisterNode(this);
}

Node* Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(engine_, std::move(name));
  child->parent_ = this;
  // A new child is switched on and has no group of its own, so the parent's flags are right for it
  // as they are.
  child->activeInHierarchy_ = activeInHierarchy_;
  child->underGroup_ = underGroup_;
  children_.push_back(std::move(child));
  return children_.back().get();
}

Node* Node::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int Node::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the final place, counted after the node is taken out: moving A to 2 in A B C D
// leaves B C D, then gives B C A D. Out-of-range values are clamped to the ends.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  engine_.updates_.Unlink(this);
  auto self = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
  engine_.updates_.Link(this);
  engine_.TreeChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Hands ownership to the caller, who must keep the result or the subtree is destroyed. The flags
// are refreshed as for a root, but no hooks run.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  engine_.updates_.Unlink(this);
  auto& siblings = parent_->children_;
  const int index = GetSiblingIndex();
  auto self = std::move(siblings[static_cast<size_t>(index)]);
  siblings.erase(siblings.begin() + index);
  parent_ = nullptr;
  RefreshInherited();
  engine_.TreeChanged();
  return self;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
  // A move below itself would cut the subtree off in a cycle of ownership.
  if (!newParent || newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;
  const Vec3 world = position();
  // Read before Detach, which refreshes the flag as if the node were a root. Comparing it with the
  // final state runs the hooks only for a real change, not for the moment without a parent.
  const bool wasActive = activeInHierarchy();
  auto self = Detach();
  if (!self) return;
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  RefreshInherited();
  engine_.updates_.Link(this);
  // Only the position is kept; rotation and scale stay local and so follow the new parent.
  if (worldPositionStays) SetPosition(world);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !engine_.building()) PropagateActive(nowActive);
}

// Takes one name per round: "Board/Door_7" looks for Board, then for Door_7 among its children.
// The first child of a name wins, with no return to a later namesake if the rest of the path
// fails. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* found = nullptr;
    for (auto& child : current->children_)
      if (child->name_ == part) {
        found = child.get();
        break;
      }
    current = found;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

// The root's own name is left out below it: Door_7 in Board under the root gives "Board/Door_7".
std::string Node::Path() const {
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

void Node::RefreshInherited() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  const bool grouped = group_ || (parent_ && parent_->underGroup_);
  if (active == activeInHierarchy_ && grouped == underGroup_) return;  // and so it is below
  activeInHierarchy_ = active;
  underGroup_ = grouped;
  for (auto& child : children_) child->RefreshInherited();
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshInherited();
  const bool now = activeInHierarchy();
  if (was != now && !engine_.building()) PropagateActive(now);
}

// Awake runs once in a component's life, OnEnable and OnDisable in turns. Each flag is set before
// its hook, so a hook that switches the node again does not get the same call twice.
void Node::PropagateActive(bool nowActive) {
  // Hooks may add components or children; walk by index.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have switched the node off, or off and on again with OnEnable already run.
      if (!c->enabledNotified_ && activeInHierarchy()) {
        c->enabledNotified_ = true;
        engine_.updates_.Enable(c);
        c->OnEnable();
      }
    } else if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      engine_.updates_.Disable(c);
      c->OnDisable();
      engine_.scheduler().ForgetOwner(c);
    }
  }
  // A hook may move children away; walk the children as they were, and only those still here.
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.push_back(child.get());
  // If a hook flipped this node meanwhile, the nested call has dealt with the children, and going
  // on would tell them the wrong state.
  for (Node* child : children)
    if (child->parent_ == this && child->activeSelf_ && nowActive == activeInHierarchy())
      child->PropagateActive(nowActive);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->node_ = this;
  components_.push_back(std::move(component));
  // Done before the hooks below, so that a lookup from Awake finds the new component.
  std::erase_if(found_, [](const auto& answer) { return answer.second == nullptr; });
  engine_.ComponentAdded(this, c);
  // Awake then waits until PropagateActive first reaches the component.
  if (engine_.building() || !activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  if (!c->enabledNotified_ && activeInHierarchy()) {
    c->enabledNotified_ = true;
    engine_.updates_.Enable(c);
    c->OnEnable();
  }
}

// Only x and y go through the parents; z is passed on as stored.
Vec3 Node::position() const {
  const Vec2 p = parent_ ? parent_->WorldMatrix().Apply(localPosition.xy()) : localPosition.xy();
  return {p.x, p.y, localPosition.z};
}

void Node::SetPosition(Vec3 world) {
  const Vec2 p = parent_ ? parent_->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
  localPosition = {p.x, p.y, world.z};
}

// Scale applies first, then rotation, then translation: with scale 2, 90 degrees and position (10,
// 0), the point (1, 0) becomes (2, 0), (0, 2) and at last (10, 2).
Affine Node::LocalMatrix() const {
  return Affine::Translate(localPosition.x, localPosition.y) * Affine::Rotate(localRotation) *
         Affine::Scale(localScale.x, localScale.y);
}

Affine Node::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// The pivot is the local origin: size 100 with pivot 0.5 spans -50 to 50.
Rect Node::LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

bool Node::ContainsWorldPoint(Vec2 canvasPoint) const {
  const Vec2 local = WorldMatrix().Inverse().Apply(canvasPoint);
  return LocalRect().Contains(local);
}

void Node::Destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  engine_.QueueDestroy(this);
}

void Node::DestroyNowRecursive() {
  // The active flag stays set, so PropagateActive stops at this node's own components; each child
  // disables its own in the call below. OnDestroy thus reaches children before their parent, and
  // skips components that never woke.
  if (activeInHierarchy()) PropagateActive(false);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyNowRecursive();
  for (auto& c : components_) {
    if (c->awoken_) c->OnDestroy();
    engine_.scheduler().ForgetOwner(c.get());
  }
}

}  // namespace platform
