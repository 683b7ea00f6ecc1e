/*
 * Records a frame's sprite and text calls, each with a generous pixel box, and compares two such
 * records to find what must be drawn again. Start empties the record and fixes the canvas-to-pixel
 * transform that both Add methods use for their boxes, so it has to come before them. Same and
 * Damage compare calls by their position in the list, and Replay and ReplayOutside pick calls by
 * box and pass them to the caller's callbacks in recorded order. Only the first used_ entries of
 * calls_ belong to the current frame.
 */
#include "platform/sdl/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace platform::sdl {
namespace {
bool SameAffine(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameSprite(const SpriteDraw& a, const SpriteDraw& b) {
  return a.sprite == b.sprite && SameAffine(a.transform, b.transform) && SameRect(a.rect, b.rect) &&
         a.color == b.color && a.fill == b.fill && a.fillAmount == b.fillAmount &&
         a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise &&
         a.picture == b.picture && a.revision == b.revision;
}
// The string is left out here because recorded texts carry a null pointer; SameCall compares the
// copied strings instead.
bool SameText(const TextDraw& a, const TextDraw& b) {
  return SameAffine(a.transform, b.transform) && SameRect(a.rect, b.rect) &&
         a.fontSize == b.fontSize && a.color == b.color && a.hAlign == b.hAlign &&
         a.vAlign == b.vAlign && a.bold == b.bold && a.wrap == b.wrap &&
         a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor;
}
// The pixels `r` under `m` may reach, `margin` pixels round.
SDL_Rect Cover(const Affine& m, const Rect& r, float margin) {
  // Starts inside out, so the first corner sets all four sides. All four corners are needed since
  // a rotation or flip can make any of them the extreme one.
  float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 p = m.Apply(corner);
    box[0] = std::min(box[0], p.x - margin);
    box[1] = std::min(box[1], p.y - margin);
    box[2] = std::max(box[2], p.x + margin);
    box[3] = std::max(box[3], p.y + margin);
  }
  // Far off the output is as good as just off it, and stays within an int.
  for (float& v : box) v = std::clamp(v, -1e6f, 1e6f);
  // Rounds outwards so partly covered pixels count: a span from 10.2 to 19.5 becomes x 10, width
  // 10.
  const int x0 = static_cast<int>(std::floor(box[0])), y0 = static_cast<int>(std::floor(box[1]));
  return {x0, y0, static_cast<int>(std::ceil(box[2])) - x0,
          static_cast<int>(std::ceil(box[3])) - y0};
}

// Widened before multiplying: Cover allows sides of about two million pixels, whose product
// overflows 32 bits.
int64_t Area(const SDL_Rect& r) { return int64_t{r.w} * int64_t{r.h}; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Drawing a box again costs a pass over the frame's calls besides its pixels: two boxes that
// would cover at most this many more pixels as one are drawn as one.
constexpr int64_t kJoinSlack = 128 * 128;

// Adds `box` to `boxes`, joining boxes that overlap or would cost little more as one, and the
// nearest ones while there are more than `most`.
void AddBox(std::vector<SDL_Rect>& boxes, SDL_Rect box, size_t most) {
  if (box.w <= 0 || box.h <= 0) return;
  // Each join restarts the scan, because the grown box may now meet boxes that were already
  // passed.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const SDL_Rect u = Union(boxes[i], box);
      // Two 100x100 boxes with a gap of 50 between them join: the union is 250x100 = 25000, within
      // 10000 + 10000 + 16384.
      if (SDL_HasIntersection(&boxes[i], &box) ||
          Area(u) <= Area(boxes[i]) + Area(box) + kJoinSlack) {
        box = u;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
    }
  }
  boxes.push_back(box);
  if (boxes.size() <= most) return;
  // Too many: the pair that grows least as one goes together, and may then meet others.
  size_t bi = 0, bj = 1;
  // `most` must be at least 1, so that two boxes or more exist here and the pair is valid; Damage
  // ensures it.
  int64_t best = INT64_MAX;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const int64_t growth = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
      if (growth < best) {
        best = growth;
        bi = i;
        bj = j;
      }
    }
  const SDL_Rect u = Union(boxes[bi], boxes[bj]);
  // The later index goes first, as erasing bi would shift bj.
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bi));
  // Two boxes left and one comes back, so the count falls with each round and the recursion ends.
  AddBox(boxes, u, most);
}
}  // namespace

bool FrameRecord::SameCall(const Call& a, const Call& b) const {
  if (a.isText != b.isText) return false;
  return a.isText ? SameText(a.text, b.text) && a.string == b.string
                  : SameSprite(a.sprite, b.sprite);
}

std::vector<SDL_Rect> FrameRecord::Damage(const FrameRecord& other, size_t most) const {
  const SDL_Rect whole{0, 0, output_.x, output_.y};
  if (!valid_ || !other.valid_ || !(canvas_ == other.canvas_) || !(clear_ == other.clear_) ||
      output_.x != other.output_.x || output_.y != other.output_.y)
    return {whole};
  std::vector<SDL_Rect> boxes;
  auto add = [&](const Call& call) {
    SDL_Rect on;
    if (SDL_IntersectRect(&call.box, &whole, &on)) AddBox(boxes, on, std::max<size_t>(1, most));
  };
  if (used_ == other.used_) {
    for (size_t i = 0; i < used_; ++i)
      if (!SameCall(calls_[i], other.calls_[i])) {
        // Both places are needed: the old one to remove what was there, the new one to draw what
        // is there now.
        add(calls_[i]);
        add(other.calls_[i]);
      }
    return boxes;
  }
  // Calls came or went: what is the same at the start and at the end is left alone.
  const size_t shorter = std::min(used_, other.used_);
  size_t head = 0;
  while (head < shorter && SameCall(calls_[head], other.calls_[head])) ++head;
  size_t tail = 0;
  // The tail may not reach into the head. With A A against A A A the head takes 2 and the tail
  // must stay 0; counting 2 again would hide the added call.
  while (tail < shorter - head &&
         SameCall(calls_[used_ - 1 - tail], other.calls_[other.used_ - 1 - tail]))
    ++tail;
  for (size_t i = head; i < used_ - tail; ++i) add(calls_[i]);
  for (size_t i = head; i < other.used_ - tail; ++i) add(other.calls_[i]);
  return boxes;
}

void FrameRecord::Start(Vec2 canvas, Color clear, SDL_Point output) {
  canvas_ = canvas;
  clear_ = clear;
  output_ = output;
  // The old entries stay in calls_, and the Add methods overwrite them.
  used_ = 0;
  valid_ = true;
  const float ppu = canvas_.y > 0 ? static_cast<float>(output_.y) / canvas_.y : 1.f;
  // Canvas origin is the output's centre with y upwards: for a canvas 10 high on a 1280x720
  // output, ppu is 72 and (1, 1) lands on (712, 288).
  toPixels_ = Affine{ppu, 0, 0, -ppu, output_.x / 2.f, output_.y / 2.f};
}

void FrameRecord::Add(const SpriteDraw& draw) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  call.isText = false;
  call.sprite = draw;
  call.box = Cover(toPixels_ * draw.transform, draw.rect, 2);
}

void FrameRecord::Add(const TextDraw& draw) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[used_++];
  call.isText = true;
  call.text = draw;
  call.string.assign(draw.text ? *draw.text : std::string());
  // The caller's string may change or go away, so its pointer is not kept; Hand points the draw at
  // the copy.
  call.text.text = nullptr;
  // Glyphs and outline may run past the label's box: a font size all round covers them.
  const Affine m = toPixels_ * draw.transform;
  call.box = Cover(m, draw.rect, draw.fontSize * m.ScaleFactor() + 2);
}

// Stricter than an empty Damage: a changed call wholly off the output adds no box there, yet makes
// this false.
bool FrameRecord::Same(const FrameRecord& other) const {
  if (!valid_ || !other.valid_ || used_ != other.used_ || !(canvas_ == other.canvas_) ||
      !(clear_ == other.clear_) || output_.x != other.output_.x || output_.y != other.output_.y)
    return false;
  for (size_t i = 0; i < used_; ++i)
    if (!SameCall(calls_[i], other.calls_[i])) return false;
  return true;
}

void FrameRecord::Replay(const SDL_Rect& area, const std::function<void(const SpriteDraw&)>& sprite,
                         const std::function<void(const TextDraw&)>& text) const {
  // A call that touches the area is handed on whole, so keeping the drawing inside `area` is up to
  // the callbacks.
  for (size_t i = 0; i < used_; ++i)
    if (SDL_HasIntersection(&calls_[i].box, &area)) Hand(calls_[i], sprite, text);
}

void FrameRecord::ReplayOutside(const std::vector<SDL_Rect>& areas,
                                const std::function<void(const SpriteDraw&)>& sprite,
                                const std::function<void(const TextDraw&)>& text) const {
  for (size_t i = 0; i < used_; ++i) {
    const bool reaches = std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& area) {
      return SDL_HasIntersection(&calls_[i].box, &area) == SDL_TRUE;
    });
    if (!reaches) Hand(calls_[i], sprite, text);
  }
}

SDL_Rect FrameRecord::Bounds() const {
  const SDL_Rect whole{0, 0, output_.x, output_.y};
  SDL_Rect bounds{0, 0, 0, 0};
  for (size_t i = 0; i < used_; ++i) {
    SDL_Rect on;
    if (!SDL_IntersectRect(&calls_[i].box, &whole, &on)) continue;
    // Zero width means nothing has been gathered yet; `on` is never empty here. A frame with
    // nothing on the output returns an empty box.
    bounds = bounds.w > 0 ? Union(bounds, on) : on;
  }
  return bounds;
}

void FrameRecord::Hand(const Call& call, const std::function<void(const SpriteDraw&)>& sprite,
                       const std::function<void(const TextDraw&)>& text) {
  if (!call.isText) {
    sprite(call.sprite);
    return;
  }
  TextDraw draw = call.text;
  // The pointer refers to this record's own string, so it holds only until the entry is
  // overwritten or the record goes.
  draw.text = &call.string;
  text(draw);
}

}  // namespace platform::sdl
