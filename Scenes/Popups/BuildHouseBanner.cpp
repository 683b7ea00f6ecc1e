/*
 * Builds a strip pinned to the window's top left corner and returns the HouseBanner component that
 * drives it. The component sits on a holder node and is handed the strip, its button, the icon and
 * the name label. The icon starts on promo_0 and the name empty, while the install caption and the
 * tag are fixed here.
 */
#include "GameCore/Model/Helper.h"
#include "Popups/HouseBanner.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenAnchor.h"

namespace Scenes::Popups {

using Brivane::Popups::HouseBanner;
using Core::Model::Helper;
using namespace Kit;
using namespace Palette;
using platform::Node;
using platform::Vec2;

namespace {
constexpr float kW = HouseBanner::kWidth, kH = HouseBanner::kHeight;
constexpr Vec2 kArtSize{71, 40};  // the promotion art, 16:9
}  // namespace

HouseBanner* BuildHouseBanner(Node* screenRoot, float fromLeft, float fromTop) {
  Helper::Init();
  Node* holder = screenRoot->AddChild("HouseBanner");
  auto* banner = holder->AddComponent<HouseBanner>();

  Node* strip = MakeNode(holder, "Strip", {0, 0}, {kW, kH});
  auto* anchor = strip->AddComponent<platform::ScreenAnchor>();
  anchor->x = -1;
  // The anchor places the strip's centre, so half the width is added: a fromLeft of 10 leaves the
  // left edge 10 units from the window's.
  anchor->offsetX = fromLeft + kW / 2;
  anchor->y = 1;
  anchor->offsetY = -fromTop - kH / 2;
  banner->strip = strip;

  platform::Image* face = MakeFace(strip, "Face", Gui("banner_bg"), {0, 0}, {kW, kH});
  banner->btnStrip = AddButton(strip, face);
  const float artX = -kW / 2 + 6 + kArtSize.x / 2;
  banner->imgIcon = MakeImage(strip, "Icon", Gui("promo_0"), {artX, 0}, kArtSize);

  // The name starts 85 units in from the left edge (6 + 71 + 8) and stops 6 short of the install
  // face.
  const float textLeft = artX + kArtSize.x / 2 + 8;
  const float textRight = kW / 2 - 78;
  const float textX = (textLeft + textRight) / 2, textW = textRight - textLeft;
  // The name alone, at a size that reads: the tagline is told when the strip is tapped.
  banner->txtName = Shrinking(MakeLabel(strip, "TxtName", "", {textX, 0}, {textW, 30}, 18, kTitle,
                                        true, 0, platform::HAlign::Left));

  // A picture without a button of its own: the button is the whole strip.
  platform::Image* install =
      MakeImage(strip, "Install", Gui("btn_green"), {kW / 2 - 40, -4}, {64, 30});
  Shrinking(MakeLabel(install->node(), "Text", Helper::GetText("advert_install"), {0, 1}, {58, 22},
                      13, {1, 1, 1, 1}, true));
  // The small mark every banner of an advert network carries.
  platform::Image* tag =
      MakeImage(strip, "Tag", nullptr, {kW / 2 - 15, kH / 2 - 7}, {26, 12}, kAdvertTag);
  MakeLabel(tag->node(), "Text", Helper::GetText("advert_tag"), {0, 0}, {26, 12}, 9, kAdvertSheet,
            true);
  return banner;
}

}  // namespace Scenes::Popups
