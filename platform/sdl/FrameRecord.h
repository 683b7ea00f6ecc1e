#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace platform::sdl {

// The draw calls of one frame, kept so that the next frame can be compared with it: a screen
// that shows the same thing again need not be drawn again. Texts are copied, so a record stays
// whole after the labels it came from have changed or gone.
class FrameRecord {
 public:
  void Start(Vec2 canvas, Color clear, SDL_Point output);
  void Add(const SpriteDraw& draw);
  void Add(const TextDraw& draw);
  // Whether both frames would draw the same picture.
  bool Same(const FrameRecord& other) const;
  // Boxes on the output, in pixels, apart from each other, that hold everything drawn differently
  // from `other`: calls whose place or look changed, in both frames, and where calls came or went,
  // every call between the first and the last that differ. At most `most` boxes: the nearest are
  // joined, and so are boxes that would cost little more drawn as one. None when nothing
  // changed; the whole output when the frames cannot be compared call by call.
  std::vector<SDL_Rect> Damage(const FrameRecord& other, size_t most = 6) const;
  // Hands on, in their order, the calls that may reach into `area`.
  void Replay(const SDL_Rect& area, const std::function<void(const SpriteDraw&)>& sprite,
              const std::function<void(const TextDraw&)>& text) const;
  // Hands on, in their order, the calls that reach into none of `areas`.
  void ReplayOutside(const std::vector<SDL_Rect>& areas,
                     const std::function<void(const SpriteDraw&)>& sprite,
                     const std::function<void(const TextDraw&)>& text) const;
  void Forget() { valid_ = false; }
  // The output pixels that the calls may reach, within the output.
  SDL_Rect Bounds() const;

  Vec2 canvas() const { return canvas_; }
  Color clear() const { return clear_; }

 private:
  struct Call {
    bool isText = false;
    SpriteDraw sprite;
    TextDraw text;
    std::string string;  // the text's own copy
    SDL_Rect box{};      // the pixels it may reach, a little generously
  };
  bool SameCall(const Call& a, const Call& b) const;
  static void Hand(const Call& call, const std::function<void(const SpriteDraw&)>& sprite,
                   const std::function<void(const TextDraw&)>& text);
  std::vector<Call> calls_;
  size_t used_ = 0;  // calls_ keeps its strings' storage from frame to frame
  Vec2 canvas_{};
  Color clear_{};
  SDL_Point output_{};
  Affine toPixels_{};
  bool valid_ = false;
};

}  // namespace platform::sdl
