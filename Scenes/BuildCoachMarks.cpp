/*
 * Builds a guide's frame and bubble under one parent and stores the parts in the caller's marks,
 * with the count and body labels left empty.
 */
#include "Scenes/BuildCoachMarks.h"

#include "GameCore/Model/Helper.h"
#include "GameCore/UI/CoachMarks.h"
#include "Scenes/Palette.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Scenes {

using namespace Kit;
using namespace Palette;
using platform::Color;
using platform::HAlign;
using platform::Node;
using platform::Vec2;

void BuildCoachMarks(Node* parent, Core::UI::CoachMarks* marks, Vec2 bubbleSize, float bodyY,
                     float bodyHeight) {
  const auto text = [](const char* key) { return Core::Model::Helper::GetText(key); };
  marks->ring = MakeNode(parent, "Ring", {0, 0}, {10, 10});
  // All four bars start as small squares at the ring's centre, so they form a frame only once
  // placed and sized.
  for (const char* side : {"Top", "Bottom", "Left", "Right"})
    MakeImage(marks->ring, side, Gui("white"), {0, 0}, {4, 4}, kGold);
  const Vec2 b = bubbleSize;
  marks->bubble = MakeNode(parent, "Bubble", {0, 0}, b);
  // Four units larger than the backing drawn over it, which leaves a gold rim two units wide.
  MakeImage(marks->bubble, "Edge", Gui("white"), {0, 0}, {b.x + 4, b.y + 4}, kGold);
  MakeImage(marks->bubble, "Back", Gui("white"), {0, 0}, b, Color{0.03f, 0.11f, 0.1f, 0.96f});
  marks->txtStep = MakeLabel(marks->bubble, "TxtStep", "", {-b.x / 2 + 90, b.y / 2 - 16}, {160, 20},
                             15, kGold, true, 0, HAlign::Left);
  // A 470 by 150 bubble with body 76 high at 8 spans 46 to -30, between the count's bottom at 49
  // and the buttons' top at -33.
  marks->txtBody = MakeLabel(marks->bubble, "TxtBody", "", {0, bodyY}, {b.x - 28, bodyHeight}, 18,
                             kCream, false, 0, HAlign::Left);
  marks->txtBody->wrap = true;
  // The buttons mirror each other and overlap in bubbles narrower than 250.
  marks->btnNext =
      Popups::Layout::MakeButton(marks->bubble, "BtnNext", "btn_green",
                                 {b.x / 2 - 70, -b.y / 2 + 24}, {110, 36}, text("guide_next"));
  marks->btnSkip =
      Popups::Layout::MakeButton(marks->bubble, "BtnSkip", "btn_grey",
                                 {-b.x / 2 + 70, -b.y / 2 + 24}, {110, 36}, text("guide_skip"));
}

}  // namespace Scenes
