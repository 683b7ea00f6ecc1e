/*
 * Builds the gift popup: a glowing box at the left, and at the right a column with a caption, a
 * clock, a coin amount, a rate line and the claim button. The column is laid downwards from the
 * content's top, each line measured from the one before, while the button is measured from the
 * bottom. The PopupGift component is handed the labels, the button and its two faces.
 */
#include "GameCore/Model/Helper.h"
#include "Popups/PopupGift.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using SourthCard::Popups::PopupGift;
using namespace Layout;
using namespace Kit;
using namespace Palette;
using platform::Vec2;

namespace {
constexpr float kWidth = 720;
constexpr float kBoxX = -170;  // the gift box at the left, the count at the right
constexpr float kColumnX = 130;
constexpr Vec2 kClockSize{330, 70};
constexpr float kClockTextSize = 38;
constexpr float kGoldTextSize = 44;
}  // namespace

platform::Node* BuildPopupGift(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupGift", kWidth);
  auto* gift = popup->AddComponent<PopupGift>();
  gift->txtTitler = MakeTitle(popup);
  gift->btnQuit = MakeCloseButton(popup);

  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  const float middle = (top + bottom) / 2;
  // The box stands in a warm glow; the popup's own light is a sparkle over its lid.
  MakeImage(popup, "Glow", Gui("gift_glow"), {kBoxX, middle + 6}, {300, 300});
  MakeImage(popup, "Box", Gui("gift_box"), {kBoxX, middle}, {210, 210});
  // Made after the box so that it draws over it. The popup keeps the node, not the image.
  gift->light = MakeImage(popup, "Light", Gui("gift_glow"), {kBoxX + 60, middle + 80}, {90, 90},
                          platform::Color{1, 1, 1, 0.9f})
                    ->node();

  const float captionY = top - 34;
  gift->txtDemNguoc = MakeLabel(popup, "TxtDemNguoc", "", {kColumnX, captionY}, {kClockSize.x, 36},
                                kBodySize, kPopupMuted, true);
  // Moving the caption moves everything measured from it: the clock lies at top - 98, the coins
  // near top - 194 and the rate at top - 244.
  const float clockY = captionY - 64;
  MakeImage(popup, "ClockWell", Gui("panel"), {kColumnX, clockY}, kClockSize);
  MakeImage(popup, "Clock", Gui("icon_clock"), {kColumnX - kClockSize.x / 2 + 36, clockY}, {44, 44},
            kGold);
  // Shifted right to clear the icon: the icon ends at x = 23 and this box starts at 31. The
  // popup's own ClockText writes the starting zeros, so they have the same form as its other uses.
  gift->txtTimer =
      MakeLabel(popup, "TxtTimer", PopupGift::ClockText(0, 0, 0), {kColumnX + 26, clockY},
                {kClockSize.x - 80, kClockSize.y}, kClockTextSize, kTitle, true);

  const float goldY = clockY - 96;
  MakeImage(popup, "Coins", Gui("coin_pile"), {kColumnX - 100, goldY + 4}, {96, 72});
  gift->txtGold = Shrinking(MakeLabel(popup, "TxtGold", "0", {kColumnX + 44, goldY}, {190, 60},
                                      kGoldTextSize, kGold, true, 2, platform::HAlign::Left));

  gift->txtRate = Shrinking(MakeLabel(popup, "TxtRate", "", {kColumnX, goldY - 50},
                                      {kClockSize.x, 32}, 22, kPopupMuted, true));

  gift->btnGet = MakeButton(popup, "BtnGet", "btn_gold", {kColumnX, bottom + 54}, {240, 76});
  // A claim pays out: it answers with coins rather than a click.
  gift->btnGet->audio->clip = platform::Resources::LoadAudio("coin");
  // Gold comes first, matching the face the button is built with, and grey second; keep this
  // order, since the list carries no names.
  gift->listSprBtnGet = {Gui("btn_gold"), Gui("btn_grey")};
  return Park(popup, PopupGift::kParkedY);
}

}  // namespace Scenes::Popups
