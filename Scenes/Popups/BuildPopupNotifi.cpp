/*
 * Builds the notice box with its title, wrapped message and three buttons. The component sits on
 * the outer node, which holds both backdrop and frame, so parking moves them together.
 */
#include "Popups/PopupNotifi.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using namespace Layout;
using platform::Vec2;

platform::Node* BuildPopupNotifi(platform::Node* parent) {
  platform::Node* holder = MakeHolder(parent, "PopupNotifiHolder", false);
  platform::Node* popup = holder->AddChild("PopupNotifi");
  MakeBackdrop(popup);
  platform::Node* frame = MakeFrame(popup, "Frame", 640);
  popup->size = frame->size;

  auto* notice = popup->AddComponent<SourthCard::Popups::PopupNotifi>();
  notice->txtTitler = MakeTitle(frame);
  const float top = ContentTop(frame), bottom = ContentBottom(frame);
  const float buttonY = bottom + 48;
  // The message runs from 7 below the content top to 43 above the buttons' centre line, which
  // leaves 10 over the 66-high buttons.
  platform::Label* content =
      Kit::MakeLabel(frame, "TxtContent", "", {0, (top + buttonY + 36) / 2},
                     {ContentWidth(frame) - 60, top - buttonY - 50}, kBodySize);
  content->wrap = true;
  notice->txtContent = content;
  const Vec2 buttonSize{200, 66};
  notice->btnOk = MakeButton(frame, "BtnOk", "btn_gold", {-120, buttonY}, buttonSize);
  notice->btnCancel = MakeButton(frame, "BtnCancel", "btn_grey", {120, buttonY}, buttonSize);
  // This button spans -100 to 100 and overlaps the other two, so it is meant to stand alone, not
  // beside them.
  notice->btnSure = MakeButton(frame, "BtnSure", "btn_gold", {0, buttonY}, buttonSize);
  return Park(popup, SourthCard::Popups::PopupNotifi::kParkedY);
}

}  // namespace Scenes::Popups
