#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/Node.h"

namespace wheel_test {

// What the player sees on the wheel, worked out from the drawing alone: where a needle's art
// ends, where each segment sits on its disc and how far the disc is turned.
class WheelJudge {
 public:
  // Degrees clockwise from straight up, as a dial is read.
  static double Clockwise(platform::Vec2 v) { return std::atan2(v.x, v.y) * 180.0 / M_PI; }

  // The far end of a needle's art, on the line down its middle.
  static platform::Vec2 Tip(platform::Node* kim) {
    platform::Node* art = kim->GetChild(0)->GetChild(0);
    const platform::Rect r = art->LocalRect();
    return art->WorldMatrix().Apply({r.x + r.w, r.y + r.h / 2});
  }

  // How far the needle leans from pointing at the disc's centre, in degrees.
  static double Lean(platform::Node* kim, platform::Node* disc) {
    const platform::Vec2 pivot = kim->WorldMatrix().Apply({0, 0});
    const platform::Vec2 tip = Tip(kim);
    const platform::Vec2 centre = disc->WorldMatrix().Apply({0, 0});
    const platform::Vec2 along = tip - pivot;
    // A needle on the centre points outwards, one over the rim inwards: both along a radius.
    const platform::Vec2 radial =
        (pivot - centre).x * (pivot - centre).x + (pivot - centre).y * (pivot - centre).y < 1
            ? tip - centre
            : centre - pivot;
    return std::abs(std::remainder(Clockwise(along) - Clockwise(radial), 360.0));
  }

  // The segment whose slice of `disc` holds the needle's tip, from the segments' places on the
  // disc and the disc's turn; `margin` is how far inside its slice the tip lies, in degrees.
  static std::string Under(platform::Node* kim, platform::Node* disc, double* margin = nullptr) {
    const platform::Vec2 centre =
        disc->parent()->WorldMatrix().Apply({disc->localPosition.x, disc->localPosition.y});
    const double aim = Clockwise(Tip(kim) - centre);
    const double slice = 360.0 / static_cast<double>(disc->childCount());
    std::string best;
    double off = 360;
    for (const auto& segment : disc->children()) {
      const platform::Vec2 place{segment->localPosition.x, segment->localPosition.y};
      // A disc turned counter-clockwise carries its segments the other way round the dial.
      const double at = Clockwise(place) - disc->localRotation;
      const double d = std::abs(std::remainder(at - aim, 360.0));
      if (d < off) {
        off = d;
        best = segment->name();
      }
    }
    if (margin) *margin = slice / 2 - off;
    return best;
  }

  // The number a segment's name carries after its letters.
  static int64_t Number(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i]))) ++i;
    return i < name.size() ? std::stoll(name.substr(i)) : 0;
  }
};

}  // namespace wheel_test
