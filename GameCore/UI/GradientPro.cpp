/*
 * Colours vertices by their place along one axis. Apply makes one pass to find the extent and a
 * second to blend each vertex. ModifyMesh runs it on a real mesh when active, while CornerColors
 * runs it on a temporary quad regardless of the active state.
 */
#include "GameCore/UI/GradientPro.h"

#include <algorithm>

namespace Core::UI {
namespace {

// `t` 0 gives `end` and 1 gives `start`; halfway from 0 to 255 is 127.5, cut to 127.
uint8_t Channel(uint8_t end, uint8_t start, float t) {
  const float v =
      static_cast<float>(end) + (static_cast<float>(start) - static_cast<float>(end)) * t;
  return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace

void GradientPro::Apply(std::vector<UIVertex>& vertices, Type type, float offset, Color32 start,
                        Color32 end) {
  if (vertices.empty()) return;
  auto coordinate = [type](const UIVertex& v) {
    return type == Type::Vertical ? v.position.y : v.position.x;
  };
  float min = coordinate(vertices.front());
  float max = min;
  // Vertex 0 already seeded both bounds, and stopping at 1 keeps the unsigned index from wrapping.
  for (size_t i = vertices.size() - 1; i >= 1; --i) {
    const float c = coordinate(vertices[i]);
    if (c > max)
      max = c;
    else if (c < min)
      min = c;
  }
  const float extent = max - min;
  for (UIVertex& v : vertices) {
    const float along = extent > 0 ? (1.f / extent) * (coordinate(v) - min) : 0.f;
    // With offset 0.25, a vertex three quarters along gets 0.5.
    const float t = std::clamp(along - offset, 0.f, 1.f);
    v.color = {Channel(end.r, start.r, t), Channel(end.g, start.g, t), Channel(end.b, start.b, t),
               Channel(end.a, start.a, t)};
  }
}

void GradientPro::ModifyMesh(std::vector<UIVertex>& vertices) const {
  if (!isActiveAndEnabled() || vertices.empty()) return;
  Apply(vertices, GradientType, Offset, startColor_, endColor_);
}

std::array<Color32, 4> GradientPro::CornerColors(platform::Rect rect) const {
  // The vertex order here is the order of the returned colours.
  std::vector<UIVertex> quad{{{rect.x, rect.y, 0}, {}, {0, 0}},
                             {{rect.x + rect.w, rect.y, 0}, {}, {1, 0}},
                             {{rect.x + rect.w, rect.y + rect.h, 0}, {}, {1, 1}},
                             {{rect.x, rect.y + rect.h, 0}, {}, {0, 1}}};
  Apply(quad, GradientType, Offset, startColor_, endColor_);
  return {quad[0].color, quad[1].color, quad[2].color, quad[3].color};
}

}  // namespace Core::UI
