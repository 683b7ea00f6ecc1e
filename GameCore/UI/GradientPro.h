#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Core::UI {

// An 8-bit colour, as vertex colours are stored.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  platform::Color ToColor() const { return platform::Color::Rgb(r, g, b, a); }
  friend bool operator==(Color32, Color32) = default;
};

// One vertex of a text's or an image's mesh.
struct UIVertex {
  platform::Vec3 position;
  Color32 color;
  platform::Vec2 uv;
};

// A colour gradient over the vertices of a text or an image: EndColor at the bottom (left),
// StartColor at the top (right).
class GradientPro : public platform::Component {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  // Shifts the gradient by a fraction of the element's extent; positive values give more of
  // the element to EndColor.
  float Offset = 0;

  Color32 StartColor() const { return startColor_; }
  Color32 EndColor() const { return endColor_; }
  void SetColors(Color32 start, Color32 end) {
    startColor_ = start;
    endColor_ = end;
  }

  // Recolours the mesh in place while the modifier is active; positions and texture
  // coordinates stay as they are.
  void ModifyMesh(std::vector<UIVertex>& vertices) const;

  // The gradient itself, whatever the component's state. An element with no extent in the
  // gradient's direction takes EndColor (shifted by the offset as any other vertex would be).
  static void Apply(std::vector<UIVertex>& vertices, Type type, float offset, Color32 start,
                    Color32 end);

  // Colours of the corners of `rect` for a renderer that tints quads per corner, in the order
  // bottom-left, bottom-right, top-right, top-left.
  std::array<Color32, 4> CornerColors(platform::Rect rect) const;

 private:
  Color32 startColor_{255, 255, 255, 255};
  Color32 endColor_{0, 0, 0, 255};
};

}  // namespace Core::UI
