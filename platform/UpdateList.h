#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

class Component;
class Node;

// The enabled components that take Update, in tree order (the tree that survives screen changes
// first, then the screen's), kept as the tree changes so that a frame walks no tree. A component
// is listed while it is enabled (between OnEnable and OnDisable), until it has started and its
// first Update showed that it has none of its own. Every node counts the members at and below
// it, which places a newcomer or a moved subtree without a walk of the rest of the tree.
class UpdateList {
 public:
  // The roots of the two trees. Replacing one drops the members of the tree it held.
  void SetRoots(const Node* persistentRoot, const Node* sceneRoot);

  // The component is being enabled or disabled.
  void Enable(Component* component);
  void Disable(Component* component);
  // A started component whose Update turned out to be the base one: no more updates.
  void Leave(Component* component);
  // The node is about to leave its parent, with everything below it.
  void Unlink(Node* node);
  // The node has just been given a parent (or a new place among its siblings).
  void Link(Node* node);

  // The members, in tree order.
  void Snapshot(std::vector<Component*>& out) const;
  // The members of one tree (0: the one that survives screen changes), in tree order.
  const std::vector<Component*>& members(int tree) const { return members_[tree]; }

 private:
  // Where the node's first member goes in its tree's list, and which tree that is (-1: the node
  // is in neither tree).
  std::pair<int, size_t> Place(const Node* node) const;
  static void Gather(const Node* node, std::vector<Component*>& out);
  static void CountAbove(Node* node, int change);

  const Node* roots_[2] = {nullptr, nullptr};
  std::vector<Component*> members_[2];
};

}  // namespace platform
