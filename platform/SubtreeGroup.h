#pragma once

namespace platform {

// Settings for a node and everything below it: a fade, and whether taps reach them.
class SubtreeGroup {
 public:
  // Multiplies the alpha of everything drawn in the subtree.
  virtual float subtreeAlpha() const = 0;
  // False: taps pass through the whole subtree as if it were not there.
  virtual bool subtreeTakesTaps() const = 0;

 protected:
  ~SubtreeGroup() = default;
};

}  // namespace platform
