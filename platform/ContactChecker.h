#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace platform {

class ContactShape;
class Node;

// Tells contact shapes when they begin to touch: once a frame, every pair that touches now and
// did not at the last check, both sides with the other's node name, in tree order. Shapes are
// registered as they are added, so a frame walks no tree; a sweep along x skips the pairs that
// are far apart.
class ContactChecker {
 public:
  void Add(Node* node, ContactShape* shape) { shapes_.push_back({node, shape}); }
  // A node is gone, with its shapes.
  void Forget(const Node* node);
  // Only shapes in the two trees whose nodes are active in the hierarchy take part.
  void Check(const Node* persistentRoot, const Node* sceneRoot);
  // Whether the next check may have news: a shape takes part, or a contact has yet to end.
  bool Live(const Node* persistentRoot, const Node* sceneRoot) const;

 private:
  struct Entry {
    Node* node;
    ContactShape* shape;
  };
  struct Circle {
    Entry entry;
    Vec2 centre;
    float radius;
    float left, right;  // the extent along x that a touching circle must overlap
  };
  // Where a shape stands in the order the trees are drawn: root, sibling indices, component.
  std::vector<size_t> TreePosition(const Entry& entry, const Node* persistentRoot) const;

  std::vector<Entry> shapes_;
  std::vector<Circle> circles_;
  std::set<std::pair<uint64_t, uint64_t>> touching_;
};

}  // namespace platform
