#pragma once

#include <unordered_map>
#include <vector>

#include "platform/Math.h"

namespace platform {

class CachedPicture;
class Drawable;
class Node;
class Renderer;
class SubtreeGroup;

// Draws the screen: every node's drawable parts in tree order (parents before children, siblings
// in order, the screen's tree before the one that survives screen changes), faded by the groups
// above them. Parts are registered as they are added, so a frame looks nothing up; the order of
// the nodes that lead to something drawn is worked out again only after the tree changed shape.
// A part that opaque parts drawn after it cover entirely is left out: a window-wide sheet hides
// everything before it, an opaque rectangle the images wholly inside it.
class DrawList {
 public:
  void Add(Node* node, Drawable* part);
  // Only a node's first group counts.
  void Add(Node* node, SubtreeGroup* group);
  // The node's children are handed to the renderer as one picture.
  void Add(Node* node, CachedPicture* picture);
  // A node is gone, with its parts.
  void Forget(const Node* node);
  // Children were moved, reordered or taken out somewhere.
  void TreeChanged() { stale_ = true; }

  // `canvas`: the canvas's size in units, centred on the origin.
  void Draw(Renderer& renderer, Vec2 canvas, Node* sceneRoot, Node* persistentRoot);
  // Off: every part is drawn, covered or not (to compare pictures with).
  void SetDropCovered(bool on) { dropCovered_ = on; }
  // Parts handed to the renderer in the last frame, and parts left out as covered.
  size_t lastDrawn() const { return lastDrawn_; }
  size_t lastCovered() const { return lastCovered_; }
  // A gold frame around a node: where the keyboard is.
  static void DrawFocusFrame(Renderer& renderer, const Node& node);

 private:
  struct Parts {
    std::vector<Drawable*> drawables;
    SubtreeGroup* group = nullptr;
    CachedPicture* picture = nullptr;
  };
  // A node with parts, or above one; `parent` indexes order_, -1 at a root; `end` is the step
  // after its last descendant.
  struct Step {
    Node* node;
    int parent;
    const Parts* parts;
    size_t end = 0;
  };
  // What a frame hands the renderer, in order: a part, or where a picture's children begin or end.
  struct Item {
    enum class Kind { Part, PictureBegins, PictureEnds } kind;
    Drawable* part;
    size_t step;
    float alpha;
    bool covered = false;
  };
  void LeaveOutCovered(Vec2 canvas);
  bool Collect(Node* node, int parent);

  std::unordered_map<const Node*, Parts> parts_;
  std::vector<Step> order_;
  // Per step while drawing: the world transform, and the alpha (at most 0: nothing drawn there
  // or below).
  std::vector<Affine> world_;
  std::vector<float> alpha_;
  std::vector<Item> items_;
  std::vector<Rect> opaque_;  // canvas boxes of the opaque rectangles met, from the top down
  std::vector<size_t> pictureEnds_;
  bool dropCovered_ = true;
  size_t lastDrawn_ = 0;
  size_t lastCovered_ = 0;
  Node* orderedRoots_[2] = {nullptr, nullptr};
  bool stale_ = true;
};

}  // namespace platform
