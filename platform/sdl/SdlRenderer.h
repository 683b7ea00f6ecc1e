#pragma once

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Renderer.h"
#include "platform/sdl/FrameRecord.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace platform::sdl {

// Draws the canvas with an SDL renderer: a window's, or a software renderer writing to memory.
// Canvas units become pixels at (output height / canvas height), with the canvas centred.
// Images keep their order: each draw call is one SDL draw, in call order. The host presents the
// frame after EndFrame (and may read it back first, for a screenshot).
class SdlRenderer : public Renderer {
 public:
  // `renderer` must outlive this object; fonts are read from <assetRoot>/fonts. Rasterised art
  // is kept in `rasterFolder` between runs (none when empty).
  SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetRoot,
              std::filesystem::path rasterFolder = {});

  void BeginFrame(Vec2 canvasSize, Color clear) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void DrawText(const TextDraw& draw) override;
  void EndFrame() override;
  // With the software renderer a picture's calls are drawn once into a texture of their own,
  // which is copied in one call for as long as the calls stay the same.
  void BeginPicture(const void* key) override;
  void EndPicture() override;
  void Preload(const Sprite& sprite) override;
  void PrepareText(const TextDraw& draw) override;
  Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;

  // Draws a frame only when it would differ from the last one drawn, or while images are still
  // settling; the host presents only when `frameChanged()`. An unchanged frame leaves the last
  // picture on the target.
  void SetRedrawOnlyChanges(bool on) { onlyChanges_ = on; }
  // With the above, a changed frame is drawn only inside a few boxes around what changed, over
  // the picture the target kept from the last frame (a window's own surface, a picture in memory).
  void SetRedrawOnlyDamage(bool on) { onlyDamage_ = on; }
  // Draws the next frame even if it is unchanged (the window was uncovered or resized).
  void RedrawNextFrame() { previous_.Forget(); }
  bool frameChanged() const { return changed_; }
  // Calls the last frame was made of, a kept picture counting as one.
  size_t frameItems() const { return frameItems_; }
  // Off: pictures are drawn call by call, as if they were not kept (to compare pictures with).
  void SetKeepPictures(bool on) { keepPictures_ = on; }
  // The boxes, in output pixels, that the last changed frame drew again.
  const std::vector<SDL_Rect>& lastDamage() const { return damage_; }
  // Whether an image of the last frame drawn was drawn the general way and may settle soon.
  bool settling() const { return settlePending_; }

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Where a canvas point lands on the output, in pixels from the top left, for this frame.
  Vec2 CanvasToPixel(Vec2 canvasPoint) const;
  float pixelsPerUnit() const { return ppu_; }
  SpriteCache& sprites() { return sprites_; }
  TextCache& texts() { return texts_; }

 private:
  struct FanPoint {
    Vec2 local;
    Vec2 uv;
  };

  void Clear(Color clear, const SDL_Rect* area = nullptr);
  void DrawSpriteNow(const SpriteDraw& draw);
  void DrawTextNow(const TextDraw& draw);
  // The cache key of a label's text as drawn with `transform`, and its pixels per unit; false
  // when it is too small to draw.
  bool TextKey(const TextDraw& draw, TextCache::Key& key, float& scale) const;
  Affine ToPixels(const Affine& transform) const;
  void DrawQuad(SDL_Texture* texture, SDL_Point textureSize, const Affine& toPixels, Rect local,
                SDL_FRect uv, Color color, bool snap);
  void DrawFan(SDL_Texture* texture, const Affine& toPixels, const std::vector<FanPoint>& fan,
               Color color);
  // An upright image copied pixel for pixel from a texture of its drawn size and tint, once it
  // has kept that size for a frame; false when it must be drawn the general way.
  bool DrawSettled(const SpriteDraw& draw, const Affine& toPixels);
  // A radial fill drawn pixel by pixel, with smooth edges: the software renderer's triangles
  // sample without filtering and leave seams between them.
  bool DrawRadialPixels(const SpriteDraw& draw, const Affine& toPixels);
  void UpdateScale();
  // A picture's calls, drawn into a texture of their own the first time they are copied.
  struct Picture {
    FrameRecord kept;
    FrameRecord next;
    uint64_t revision = 0;
    SDL_Rect box{};  // the output pixels its calls reach
    TexturePtr target;
    TexturePtr texture;
    SDL_Point size{};
    bool stale = true;
    int unusedFrames = 0;
  };
  void DrawPictureNow(const SpriteDraw& draw);
  void RenderPicture(Picture& picture);
  void ForgetUnusedPictures();

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache texts_;
  Vec2 canvas_{};
  SDL_Point output_{};
  float ppu_ = 1;
  std::atomic<float> preloadScale_{1};
  std::vector<FanPoint> fan_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool software_ = false;
  bool onlyChanges_ = false;
  bool onlyDamage_ = false;
  bool changed_ = true;
  bool settlePending_ = false;  // an image drawn the general way may settle in a later frame
  bool keepOnly_ = false;       // calls only keep their textures in use, and draw nothing
  FrameRecord current_;
  FrameRecord previous_;
  std::vector<SDL_Rect> damage_;
  std::unordered_map<const void*, std::unique_ptr<Picture>> pictures_;
  Picture* capturing_ = nullptr;
  int pictureDepth_ = 0;
  bool keepPictures_ = true;
  SDL_Point shift_{};  // where the texture being drawn into lies on the output
  std::vector<Uint32> picturePixels_;
  size_t frameItems_ = 0;
  std::map<std::pair<int, int>, TexturePtr> radialTextures_;
  std::vector<Uint32> radialPixels_;
  struct RadialGeometry {
    std::vector<float> delta;   // degrees from the fill's start, in its direction
    std::vector<float> radius;  // pixels from the centre
  };
  // By width, height, start angle, direction and the image's stretch.
  std::map<std::tuple<int, int, float, float, float>, RadialGeometry> radialGeometry_;
};

}  // namespace platform::sdl
