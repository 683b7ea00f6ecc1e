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
  // The box on the output, in pixels, that holds everything drawn differently from `other`:
  // calls whose place, look or order changed, in both frames. Empty when nothing changed; the
  // whole output when the frames cannot be compared call by call.
  SDL_Rect Damage(const FrameRecord& other) const;
  // Hands the calls on in their order.
  void Replay(const std::function<void(const SpriteDraw&)>& sprite,
              const std::function<void(const TextDraw&)>& text) const;
  void Forget() { valid_ = false; }

  Vec2 canvas() const { return canvas_; }
  Color clear() const { return clear_; }

 private:
  struct Call {
    bool isText = false;
    SpriteDraw sprite;
    TextDraw text;
    std::string string;  // the text's own copy
  };
  std::vector<Call> calls_;
  size_t used_ = 0;  // calls_ keeps its strings' storage from frame to frame
  Vec2 canvas_{};
  Color clear_{};
  SDL_Point output_{};
  bool valid_ = false;
};

}  // namespace platform::sdl
