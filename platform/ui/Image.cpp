/*
 * Packs the image's fields into one SpriteDraw for the renderer and skips a draw that would show
 * nothing.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/Node.h"

namespace platform {

void Image::SetNativeSize() {
  if (sprite && node()) node()->size = sprite->nativeSize;
}

void Image::Draw(Renderer& renderer, const Affine& world, float groupAlpha) {
  SpriteDraw d;
  d.sprite = sprite;
  d.transform = world;
  d.rect = node()->LocalRect();
  // The smaller ratio fits the whole sprite inside and the spare room is halved: a 100x50 sprite
  // in a 200x200 node gets scale 2, so it is drawn 200x100, moved 50 along y. The size checks keep
  // the divisions from meeting zero.
  if (preserveAspect && sprite && sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0) {
    const float scale = std::min(d.rect.w / sprite->nativeSize.x, d.rect.h / sprite->nativeSize.y);
    const float w = sprite->nativeSize.x * scale, h = sprite->nativeSize.y * scale;
    d.rect = {d.rect.x + (d.rect.w - w) / 2, d.rect.y + (d.rect.h - h) / 2, w, h};
  }
  d.color = DrawColor(groupAlpha);
  d.fill = fillMethod;
  d.fillAmount = std::clamp(fillAmount, 0.f, 1.f);
  d.fillOrigin = fillOrigin;
  d.fillClockwise = fillClockwise;
  if (d.color.a <= 0.f || (d.fill != FillMethod::None && d.fillAmount <= 0.f)) return;
  renderer.DrawSprite(d);
}

}  // namespace platform
