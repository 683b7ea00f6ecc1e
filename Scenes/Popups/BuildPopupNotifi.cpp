/*
 * Builds the notice popup: a title, a wrapped text, a row of offers and the notice's own buttons.
 * Heights are worked out from the bottom upwards, so the text gets whatever room is left under the
 * title. Titles and texts start empty, and every button is handed to the PopupNotifi component.
 */
#include <string>

#include "Popups/PopupNotifi.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using namespace Layout;
using platform::Vec2;

platform::Node* BuildPopupNotifi(platform::Node* parent) {
  platform::Node* holder = MakeHolder(parent, "PopupNotifiHolder", false);
  platform::Node* popup = holder->AddChild("PopupNotifi");
  MakeBackdrop(popup);
  platform::Node* frame = MakeFrame(popup, "Frame", 700);
  popup->size = frame->size;

  auto* notice = popup->AddComponent<SourthCard::Popups::PopupNotifi>();
  notice->txtTitler = MakeTitle(frame);
  const float top = ContentTop(frame), bottom = ContentBottom(frame);
  const float buttonY = bottom + 48;
  // The ways out a notice may offer lie in a row between the text and its own buttons.
  const float offerY = buttonY + 76;
  const Vec2 offerSize{186, 60};
  // The text ends 6 above the offers, which is 160 above the content's bottom: 48 + 76 + 30 + 6.
  const float textBottom = offerY + offerSize.y / 2 + 6;
  platform::Label* content =
      Kit::MakeLabel(frame, "TxtContent", "", {0, (top + textBottom) / 2},
                     {ContentWidth(frame) - 60, top - textBottom}, kBodySize);
  content->wrap = true;
  notice->txtContent = content;
  const Vec2 buttonSize{200, 66};
  notice->btnOk = MakeButton(frame, "BtnOk", "btn_gold", {-120, buttonY}, buttonSize);
  notice->btnCancel = MakeButton(frame, "BtnCancel", "btn_grey", {120, buttonY}, buttonSize);
  // Centred, so it covers the inner halves of OK and Cancel; it is an alternative to that pair,
  // not a third button beside them.
  notice->btnSure = MakeButton(frame, "BtnSure", "btn_gold", {0, buttonY}, buttonSize);
  // The offers share one spot at x 0, so showing several at once means spreading them out first.
  for (size_t i = 0; i < notice->btnOffers.size(); ++i) {
    platform::Button* offer =
        MakeButton(frame, "BtnOffer" + std::to_string(i), "btn_green", {0, offerY}, offerSize);
    Kit::Shrinking(offer->node()->Find("Text")->GetComponent<platform::Label>());
    notice->btnOffers[i] = offer;
  }
  return Park(popup, SourthCard::Popups::PopupNotifi::kParkedY);
}

}  // namespace Scenes::Popups
