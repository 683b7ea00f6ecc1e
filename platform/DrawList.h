#pragma once

#include <unordered_map>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Drawable;
class Node;
class Renderer;
class SubtreeGroup;

// Draws the screen: every node's drawable parts in tree order (parents before children, siblings
// in order, the screen's tree before the one that survives screen changes), faded by the groups
// above them. Parts are registered as they are added, so a frame looks nothing up; the order of
// the nodes that lead to something drawn is worked out again only after the tree changed shape.
class DrawList {
 public:
  void Add(Node* node, Drawable* part);
  // Only a node's first group counts.
  void Add(Node* node, SubtreeGroup* group);
  // A node is gone, with its parts.
  void Forget(const Node* node);
  // Children were moved, reordered or taken out somewhere.
  void TreeChanged() { stale_ = true; }

  void Draw(Renderer& renderer, Node* sceneRoot, Node* persistentRoot);
  // A gold frame around a node: where the keyboard is.
  static void DrawFocusFrame(Renderer& renderer, const Node& node);

 private:
  struct Parts {
    std::vector<Drawable*> drawables;
    SubtreeGroup* group = nullptr;
  };
  // A node with parts, or above one; `parent` indexes order_, -1 at a root.
  struct Step {
    Node* node;
    int parent;
    const Parts* parts;
  };
  bool Collect(Node* node, int parent);

  std::unordered_map<const Node*, Parts> parts_;
  std::vector<Step> order_;
  // Per step while drawing: the world transform, and the alpha (at most 0: nothing drawn there
  // or below).
  std::vector<Affine> world_;
  std::vector<float> alpha_;
  Node* orderedRoots_[2] = {nullptr, nullptr};
  bool stale_ = true;
};

}  // namespace platform
