#include "Popups/PopupMessanger.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"

namespace Scenes::Popups {

using namespace Layout;
using namespace Kit;
using platform::Vec2;

namespace {
constexpr Vec2 kSize{720, 72};

// A flat pill of one opaque colour: two discs and the band between them. Taps pass through.
platform::Node* AddPill(platform::Node* parent, const std::string& name, Vec2 size,
                        platform::Color color) {
  platform::Node* pill = parent->AddChild(name);
  const float r = size.y / 2;
  MakeImage(pill, "Band", Gui("white"), {0, 0}, {size.x - size.y, size.y}, color);
  MakeImage(pill, "Left", Gui("circle"), {-size.x / 2 + r, 0}, {size.y, size.y}, color);
  MakeImage(pill, "Right", Gui("circle"), {size.x / 2 - r, 0}, {size.y, size.y}, color);
  return pill;
}
}  // namespace

platform::Node* BuildPopupMessanger(platform::Node* parent) {
  platform::Node* holder = MakeHolder(parent, "PopupMessangerHolder", false);
  holder->localPosition = {0, 40};
  platform::Node* popup = holder->AddChild("PopupMessanger");
  popup->size = kSize;
  // Opaque colours only: the discs overlap the band, and a translucent overlap would show.
  AddPill(popup, "Shadow", {kSize.x + 4, kSize.y + 4}, platform::Color::Hex(0x020a09))
      ->localPosition = {0, -5};
  AddPill(popup, "Rim", kSize, Palette::kGold);
  AddPill(popup, "Body", {kSize.x - 8, kSize.y - 8}, platform::Color::Hex(0x1d1208));
  MakeLabel(popup, "TxtNotify", "", {0, 1}, {kSize.x - 60, kSize.y}, kBodySize, Palette::kTitle,
            true);

  popup->AddComponent<Brivane::Popups::PopupMessanger>();
  return Park(popup, Brivane::Popups::PopupMessanger::kParkedY);
}

}  // namespace Scenes::Popups
