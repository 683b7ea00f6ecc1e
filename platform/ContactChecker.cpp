/*
 * Finds circles that have begun to overlap since the last call and tells both shapes. Check turns
 * the shapes on active nodes into world-space circles sorted by left edge, sweeps them for
 * overlaps and compares the pairs with touching_, which the call before left behind. New pairs are
 * put in tree order before the first notice goes out. shapes_ holds bare pointers that Check and
 * Live follow, so Forget must run before a node goes.
 */
#include "platform/ContactChecker.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "platform/Component.h"
#include "platform/ContactShape.h"
#include "platform/Node.h"

namespace platform {
namespace {
// The root above a node when the node and everything above it is active; nullptr otherwise.
const Node* ActiveRoot(const Node* node) {
  for (; node; node = node->parent()) {
    if (!node->activeSelf()) return nullptr;
    if (!node->parent()) return node;
  }
  return nullptr;
}
}  // namespace

void ContactChecker::Forget(const Node* node) {
  // Pairs of this node stay in touching_ until the next Check rebuilds the set.
  std::erase_if(shapes_, [node](const Entry& e) { return e.node == node; });
}

std::vector<size_t> ContactChecker::TreePosition(const Entry& entry,
                                                 const Node* persistentRoot) const {
  std::vector<size_t> position;
  const auto& components = entry.node->components();
  // Built from the leaf up, then reversed: component 2 of sibling 1 under sibling 3 of the scene
  // root becomes {1, 3, 1, 2}.
  for (size_t i = 0; i < components.size(); ++i)
    if (dynamic_cast<ContactShape*>(components[i].get()) == entry.shape) position.push_back(i);
  const Node* n = entry.node;
  for (; n->parent(); n = n->parent())
    position.push_back(static_cast<size_t>(n->GetSiblingIndex()));
  // The trees are walked persistent root first, as they always have been for contacts.
  position.push_back(n == persistentRoot ? 0 : 1);
  std::reverse(position.begin(), position.end());
  return position;
}

bool ContactChecker::Live(const Node* persistentRoot, const Node* sceneRoot) const {
  // An old pair needs one more Check to drop out; otherwise the same two nodes meeting again would
  // not count as new.
  if (!touching_.empty()) return true;
  return std::any_of(shapes_.begin(), shapes_.end(), [&](const Entry& e) {
    const Node* root = ActiveRoot(e.node);
    return root == persistentRoot || root == sceneRoot;
  });
}

void ContactChecker::Check(const Node* persistentRoot, const Node* sceneRoot) {
  circles_.clear();
  for (const Entry& e : shapes_) {
    const Node* root = ActiveRoot(e.node);
    if (root != persistentRoot && root != sceneRoot) continue;
    const Affine m = e.node->WorldMatrix();
    const Vec2 centre = m.Apply({0, 0});
    const float radius = e.shape->contactRadius() * m.ScaleFactor();
    const float reach = std::fabs(radius);
    circles_.push_back({e, centre, radius, centre.x - reach, centre.x + reach});
  }
  if (circles_.empty() && touching_.empty()) return;
  std::sort(circles_.begin(), circles_.end(),
            [](const Circle& a, const Circle& b) { return a.left < b.left; });
  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<Entry, Entry>> begun;
  // The first circle that starts past this one's right edge ends the inner loop, since later ones
  // start no further left. With extents 0..4, 3..5 and 6..8, the first is measured against the
  // second only.
  for (size_t i = 0; i < circles_.size(); ++i)
    for (size_t j = i + 1; j < circles_.size() && circles_[j].left <= circles_[i].right; ++j) {
      const Circle &a = circles_[i], &b = circles_[j];
      const Vec2 d = a.centre - b.centre;
      const float r = a.radius + b.radius;
      // Compared as squares, which needs no root. Radii 2 and 3 with centres 5 apart give 25 > 25,
      // so circles that just meet do touch.
      if (d.x * d.x + d.y * d.y > r * r) continue;
      // Copied at once: minmax answers with references to its arguments.
      const std::pair<uint64_t, uint64_t> key = std::minmax(a.entry.node->id(), b.entry.node->id());
      now.insert(key);
      if (!touching_.count(key)) begun.emplace_back(a.entry, b.entry);
    }
  // Replaced even when nothing began, so that ended pairs leave the set.
  touching_ = std::move(now);
  if (begun.empty()) return;

  // Contacts that begin together are told in tree order, whatever order the sweep found them in.
  struct Ordered {
    std::vector<size_t> first, second;
    Entry a, b;
  };
  std::vector<Ordered> ordered;
  for (auto& [a, b] : begun) {
    Ordered o{TreePosition(a, persistentRoot), TreePosition(b, persistentRoot), a, b};
    if (o.second < o.first) {
      std::swap(o.first, o.second);
      std::swap(o.a, o.b);
    }
    ordered.push_back(std::move(o));
  }
  std::sort(ordered.begin(), ordered.end(), [](const Ordered& x, const Ordered& y) {
    return std::tie(x.first, x.second) < std::tie(y.first, y.second);
  });
  for (const Ordered& o : ordered) {
    // Both names are copied first, so a rename in the first handler does not change what the
    // second hears.
    const std::string nameA = o.a.node->name(), nameB = o.b.node->name();
    o.a.shape->NotifyContact(nameB);
    o.b.shape->NotifyContact(nameA);
  }
}

}  // namespace platform
