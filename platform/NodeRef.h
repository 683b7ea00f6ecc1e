#pragma once

#include <cstdint>

namespace platform {

class Node;

// A weak reference to a node for callbacks that may outlive it. Node ids are never reused
// within a run, so an id alone tells a live node from a dead one.
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(const Node* node);

  Node* get() const;  // nullptr once the node is gone
  bool alive() const { return get() != nullptr; }
  uint64_t id() const { return id_; }
  explicit operator bool() const { return alive(); }
  Node* operator->() const { return get(); }

 private:
  uint64_t id_ = 0;
};

}  // namespace platform
