/*
 * Flattens the two node trees into order_, then draws by walking that list from front to back. The
 * list is rebuilt only when stale_ is set or a root differs. world_ and alpha_ run parallel to it,
 * and a parent's step comes before its children's, so each step finds its parent's results ready
 * by index.
 */
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/Drawable.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/SubtreeGroup.h"

namespace platform {

void DrawList::Add(Node* node, Drawable* part) {
  parts_[node].drawables.push_back(part);
  stale_ = true;
}

void DrawList::Add(Node* node, SubtreeGroup* group) {
  Parts& parts = parts_[node];
  if (!parts.group) parts.group = group;
  stale_ = true;
}

void DrawList::Forget(const Node* node) {
  // Steps point into parts_, so erasing an entry must force a rebuild; adding entries leaves the
  // others in place.
  if (parts_.erase(node)) stale_ = true;
}

bool DrawList::Collect(Node* node, int parent) {
  const size_t at = order_.size();
  auto it = parts_.find(node);
  const Parts* parts = it == parts_.end() ? nullptr : &it->second;
  order_.push_back({node, parent, parts});
  bool kept = parts != nullptr;
  // Collect stands left of the || so that it runs for each child; the other way round, siblings
  // after the first kept one would be skipped.
  for (auto& child : node->children()) kept = Collect(child.get(), static_cast<int>(at)) || kept;
  // Nothing here or below is drawn: the step goes (its children have already gone).
  if (!kept) order_.resize(at);
  return kept;
}

void DrawList::Draw(Renderer& renderer, Node* sceneRoot, Node* persistentRoot) {
  if (stale_ || orderedRoots_[0] != sceneRoot || orderedRoots_[1] != persistentRoot) {
    order_.clear();
    Collect(sceneRoot, -1);
    Collect(persistentRoot, -1);
    orderedRoots_[0] = sceneRoot;
    orderedRoots_[1] = persistentRoot;
    stale_ = false;
  }
  world_.resize(order_.size());
  alpha_.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    const Step& step = order_[i];
    const auto parent = static_cast<size_t>(step.parent);
    float alpha = step.parent < 0 ? 1.f : alpha_[parent];
    // Set before the early exits, so children of a skipped step read 0 and not last frame's value.
    alpha_[i] = 0;
    if (alpha <= 0.f || !step.node->activeSelf()) continue;
    world_[i] = (step.parent < 0 ? Affine{} : world_[parent]) * step.node->LocalMatrix();
    // Group alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    if (step.parts && step.parts->group) alpha *= step.parts->group->subtreeAlpha();
    if (alpha <= 0.f) continue;
    alpha_[i] = alpha;
    if (!step.parts) continue;
    for (Drawable* d : step.parts->drawables)
      if (d->drawn()) d->Draw(renderer, world_[i], alpha);
  }
}

void DrawList::DrawFocusFrame(Renderer& renderer, const Node& node) {
  const Rect r = node.LocalRect();
  const Affine m = node.WorldMatrix();
  // Dividing by the scale keeps the frame 3 canvas units thick: at scale 2, t is 1.5. The floor
  // prevents division by zero.
  const float t = 3 / std::max(0.01f, m.ScaleFactor());
  const Color gold = Color::Hex(0xffd54a);
  for (Rect edge :
       {Rect{r.x - t, r.y - t, r.w + 2 * t, t}, Rect{r.x - t, r.y + r.h, r.w + 2 * t, t},
        Rect{r.x - t, r.y, t, r.h}, Rect{r.x + r.w, r.y, t, r.h}}) {
    SpriteDraw d;
    d.transform = m;
    d.rect = edge;
    d.color = gold;
    renderer.DrawSprite(d);
  }
}

}  // namespace platform
