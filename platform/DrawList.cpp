/*
 * Flattens two node trees into a list and hands their visible parts to the renderer in tree order.
 * Registration fills a table of parts per node and marks the order stale; the next draw then
 * rebuilds the order by a depth-first walk. Each frame goes over that order once to work out
 * transforms, alphas and items, goes backwards over the items to mark covered parts, and then
 * forwards to issue the calls. Parents precede their children in the order, so a step can read its
 * parent's finished transform and alpha.
 */
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/CachedPicture.h"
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

// A later picture replaces an earlier one, unlike groups.
void DrawList::Add(Node* node, CachedPicture* picture) {
  parts_[node].picture = picture;
  stale_ = true;
}

// Steps hold pointers into the table, so after an erase the order must be rebuilt before it is
// read again.
void DrawList::Forget(const Node* node) {
  if (parts_.erase(node)) stale_ = true;
}

bool DrawList::Collect(Node* node, int parent) {
  const size_t at = order_.size();
  auto it = parts_.find(node);
  const Parts* parts = it == parts_.end() ? nullptr : &it->second;
  order_.push_back({node, parent, parts});
  bool kept = parts != nullptr;
  // The recursive call stands before the "or" so that it runs for every child; the other way
  // round, siblings after the first kept one would be skipped.
  for (auto& child : node->children()) kept = Collect(child.get(), static_cast<int>(at)) || kept;
  // Nothing here or below is drawn: the step goes (its children have already gone).
  if (!kept)
    order_.resize(at);
  else
    order_[at].end = order_.size();
  return kept;
}

namespace {
// The canvas box that `r` under `m` may reach.
Rect BoxOf(const Affine& m, const Rect& r) {
  // The box starts inside out, so the first corner sets all four bounds.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 p = m.Apply(corner);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// Neither turned nor skewed: its rectangle stays a rectangle along the canvas's axes.
bool Upright(const Affine& m) { return m.b == 0 && m.c == 0; }
// An opaque rectangle is looked for among the parts above only this many: a frame's few sheets
// and panels, at a bounded cost for each part below them.
constexpr size_t kMostOpaque = 8;
}  // namespace

void DrawList::Draw(Renderer& renderer, Vec2 canvas, Node* sceneRoot, Node* persistentRoot) {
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
  items_.clear();
  pictureEnds_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    // Runs before the skips below, so a picture also closes at a hidden step. The innermost end is
    // at the back: with ends 9 and 5 stacked, step 5 closes only the inner picture, while two ends
    // of 5 both close there.
    while (!pictureEnds_.empty() && pictureEnds_.back() <= i) {
      items_.push_back({Item::Kind::PictureEnds, nullptr, i, 0});
      pictureEnds_.pop_back();
    }
    const Step& step = order_[i];
    const auto parent = static_cast<size_t>(step.parent);
    float alpha = step.parent < 0 ? 1.f : alpha_[parent];
    // Zero is stored before any skip so that descendants skip too and never read this step's
    // outdated transform.
    alpha_[i] = 0;
    if (alpha <= 0.f || !step.node->activeSelf()) continue;
    world_[i] = (step.parent < 0 ? Affine{} : world_[parent]) * step.node->LocalMatrix();
    if (step.parts && step.parts->group) alpha *= step.parts->group->subtreeAlpha();
    if (alpha <= 0.f) continue;
    alpha_[i] = alpha;
    if (!step.parts) continue;
    for (Drawable* d : step.parts->drawables)
      if (d->drawn()) items_.push_back({Item::Kind::Part, d, i, alpha});
    // An end of i + 1 means no descendant is drawn, so no empty picture is begun.
    if (step.parts->picture && step.end > i + 1) {
      items_.push_back({Item::Kind::PictureBegins, nullptr, i, alpha});
      pictureEnds_.push_back(step.end);
    }
  }
  for (; !pictureEnds_.empty(); pictureEnds_.pop_back())
    items_.push_back({Item::Kind::PictureEnds, nullptr, order_.size(), 0});
  if (dropCovered_) LeaveOutCovered(canvas);
  lastDrawn_ = lastCovered_ = 0;
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Part:
        if (item.covered) {
          ++lastCovered_;
        } else {
          ++lastDrawn_;
          item.part->Draw(renderer, world_[item.step], item.alpha);
        }
        break;
      case Item::Kind::PictureBegins:
        renderer.BeginPicture(order_[item.step].node);
        break;
      case Item::Kind::PictureEnds:
        renderer.EndPicture();
        break;
    }
  }
}

void DrawList::LeaveOutCovered(Vec2 canvas) {
  const Rect whole{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
  opaque_.clear();
  bool hidden = false;  // a window-wide sheet lies above: nothing further down shows
  for (size_t k = items_.size(); k-- > 0;) {
    Item& item = items_[k];
    // Picture markers are never dropped, which keeps begins and ends paired.
    if (item.kind != Item::Kind::Part) continue;
    if (hidden) {
      item.covered = true;
      continue;
    }
    const Affine& world = world_[item.step];
    const Rect local = order_[item.step].node->LocalRect();
    if (item.part->StaysInRect()) {
      const Rect box = BoxOf(world, local);
      // One rectangle must contain the whole box; two that cover it only together do not count.
      for (const Rect& cover : opaque_)
        if (Inside(box, cover)) {
          item.covered = true;
          break;
        }
      if (item.covered) continue;
    }
    if (!item.part->Opaque(item.alpha) || !Upright(world)) continue;
    const Rect box = BoxOf(world, local);
    if (!(box.w > 0) || !(box.h > 0)) continue;
    if (Inside(whole, box)) {
      hidden = true;
    } else if (opaque_.size() < kMostOpaque) {
      // Once the list is full, further rectangles are ignored, which costs extra drawing but hides
      // nothing wrongly.
      opaque_.push_back(box);
    }
  }
}

void DrawList::DrawFocusFrame(Renderer& renderer, const Node& node) {
  const Rect r = node.LocalRect();
  const Affine m = node.WorldMatrix();
  // Divided by the node's scale to offset it: at scale 2 the thickness is 1.5 local units. The
  // floor of 0.01 avoids dividing by zero and caps it at 300.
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
