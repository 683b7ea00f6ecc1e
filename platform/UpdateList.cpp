/*
 * Keeps each tree's listed components in one flat vector in tree order, by working out a node's
 * index from subtree counts. Place gives that index, where Enable and Disable insert or erase one
 * member and Unlink and Link move a whole subtree as one block. The counts are kept for nodes
 * outside both trees too, so a detached subtree can be linked later without a recount. Unlink has
 * to run while the parent pointer is still set and Link once it is set again, since both walk up
 * through it.
 */
#include "platform/UpdateList.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

void UpdateList::SetRoots(const Node* persistentRoot, const Node* sceneRoot) {
  const Node* roots[2] = {persistentRoot, sceneRoot};
  for (int t = 0; t < 2; ++t)
    if (roots_[t] != roots[t]) {
      roots_[t] = roots[t];
      members_[t].clear();
    }
}

std::pair<int, size_t> UpdateList::Place(const Node* node) const {
  // Everything before the node in tree order: at each level up, the parent's own members and
  // the subtrees of the siblings before it, which is what the parent counts less the node and
  // the siblings after it. Those are counted from the end: new nodes go there.
  size_t before = 0;
  const Node* n = node;
  for (; n->parent_; n = n->parent_) {
    const Node* parent = n->parent_;
    int fromHere = 0;
    for (auto it = parent->children_.rbegin(); it != parent->children_.rend(); ++it) {
      fromHere += (*it)->subtreeUpdates_;
      if (it->get() == n) break;
    }
    // With a parent count of 7, one of them its own, and children counting 2, 3 and 1, the middle
    // child gets fromHere = 1 + 3 = 4 and adds 3: the parent's own one and the first child's 2.
    before += static_cast<size_t>(parent->subtreeUpdates_ - fromHere);
  }
  for (int t = 0; t < 2; ++t)
    if (n == roots_[t]) return {t, before};
  return {-1, 0};
}

void UpdateList::Gather(const Node* node, std::vector<Component*>& out) {
  if (node->subtreeUpdates_ == 0) return;
  for (const auto& c : node->components_)
    if (c->listed_) out.push_back(c.get());
  for (const auto& child : node->children_) Gather(child.get(), out);
}

void UpdateList::CountAbove(Node* node, int change) {
  for (Node* n = node->parent_; n; n = n->parent_) n->subtreeUpdates_ += change;
}

void UpdateList::Enable(Component* component) {
  if (component->listed_ || !component->takesUpdate_) return;
  component->listed_ = true;
  Node* node = component->node_;
  const auto [tree, at] = Place(node);
  if (tree >= 0) {
    // After the node's members that come before it among its components, before its children's.
    size_t own = 0;
    for (const auto& c : node->components_) {
      if (c.get() == component) break;
      if (c->listed_) ++own;
    }
    auto& members = members_[tree];
    members.insert(members.begin() + static_cast<std::ptrdiff_t>(at + own), component);
  }
  ++node->ownUpdates_;
  ++node->subtreeUpdates_;
  CountAbove(node, 1);
}

void UpdateList::Disable(Component* component) {
  if (!component->listed_) return;
  component->listed_ = false;
  Node* node = component->node_;
  const auto [tree, at] = Place(node);
  if (tree >= 0) {
    auto& members = members_[tree];
    const auto first = members.begin() + static_cast<std::ptrdiff_t>(at);
    // The search stays within the node's own members, so ownUpdates_ must still include this
    // component. Were it lowered first, a last member would not be found and the element after it
    // would be erased.
    members.erase(std::find(first, first + node->ownUpdates_, component));
  }
  --node->ownUpdates_;
  --node->subtreeUpdates_;
  CountAbove(node, -1);
}

void UpdateList::Leave(Component* component) {
  Disable(component);
  component->takesUpdate_ = false;
}

void UpdateList::Unlink(Node* node) {
  if (node->subtreeUpdates_ == 0) return;
  const auto [tree, at] = Place(node);
  if (tree >= 0) {
    auto& members = members_[tree];
    const auto first = members.begin() + static_cast<std::ptrdiff_t>(at);
    members.erase(first, first + node->subtreeUpdates_);
  }
  // Comes after Place, which needs a parent count that still includes this subtree. The node's own
  // count stays, for Link to add back.
  CountAbove(node, -node->subtreeUpdates_);
}

void UpdateList::Link(Node* node) {
  if (node->subtreeUpdates_ == 0) return;
  // Comes before Place, which subtracts this node's count from the parent's and would otherwise
  // come out too low by that amount.
  CountAbove(node, node->subtreeUpdates_);
  const auto [tree, at] = Place(node);
  if (tree < 0) return;
  std::vector<Component*> moved;
  moved.reserve(static_cast<size_t>(node->subtreeUpdates_));
  Gather(node, moved);
  auto& members = members_[tree];
  members.insert(members.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
}

void UpdateList::Snapshot(std::vector<Component*>& out) const {
  for (const auto& members : members_) out.insert(out.end(), members.begin(), members.end());
}

}  // namespace platform
