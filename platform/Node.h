#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/NodeRef.h"

namespace platform {

class Component;
class Engine;
class SubtreeGroup;

// A screen object: a rectangle anchored at its parent's centre, with children and components.
// Nodes own their children and components; everything else points at them.
class Node {
 public:
  Node(Engine& engine, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t id() const { return id_; }
  NodeRef ref() const { return NodeRef(this); }
  Engine& engine() const { return engine_; }

  // Tree.
  Node* AddChild(std::string name);
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Moves this node under another parent (ownership moves with it).
  void SetParent(Node* newParent, bool worldPositionStays = false);
  // Finds a descendant by a path of names separated by '/', e.g. "Board/Door_7".
  Node* Find(std::string_view path) const;
  // Names from the root down, separated by '/'.
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;

  // Activity.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  // Kept on the node as the tree changes, so that asking costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }

  // Transform, in canvas units; y grows upwards.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;  // local units to canvas units
  Rect LocalRect() const;      // the node's rectangle in its own units
  bool ContainsWorldPoint(Vec2 canvasPoint) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // Answers are kept by type. Components are only ever added, at the end, so one found stays
    // the first of its type; only a "none" can change, and Attach forgets those.
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : found_)
      if (asked == type) return static_cast<T*>(const_cast<void*>(found));
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    found_.emplace_back(type, found);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first of its components that is a SubtreeGroup, or nullptr: most nodes have none, and
  // walks up the tree skip them without looking at their components.
  SubtreeGroup* subtreeGroup() const { return group_; }
  // Whether this node or one above it has a SubtreeGroup; most have none, and need no walk.
  bool underSubtreeGroup() const { return underGroup_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Destruction is deferred to the end of the frame.
  void Destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Engine;
  friend class Component;
  friend class UpdateList;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void PropagateActive(bool nowActive);
  // Works out again what this node inherits from above (active in the hierarchy, under a
  // group), here and below, after its own switch, its group or its parent changed. The hooks
  // run afterwards, so that they always see it right.
  void RefreshInherited();
  void DestroyNowRecursive();

  Engine& engine_;
  std::string name_;
  uint64_t id_;
  Node* parent_ = nullptr;
  bool activeSelf_ = true;
  // activeSelf_ here and at every ancestor.
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  // Members of the engine's update list: this node's own, and those at and below it.
  int ownUpdates_ = 0;
  int subtreeUpdates_ = 0;
  SubtreeGroup* group_ = nullptr;
  bool underGroup_ = false;
  // GetComponent's answers: the type asked for, and the component found as that type.
  mutable std::vector<std::pair<const std::type_info*, const void*>> found_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
