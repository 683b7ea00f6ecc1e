#include "GameCore/Model/Helper.h"
#include "Popups/PopupHelp.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;

namespace {
constexpr float kHelpTextSize = 20;

platform::Label* MakeRules(platform::Node* frame, const std::string& name,
                           const std::string& text) {
  // Clear of the gold curls in the content area's corners.
  const float top = ContentTop(frame) - 14, bottom = ContentBottom(frame) + 8;
  platform::Label* rules = Kit::MakeLabel(frame, name, text, {0, (top + bottom) / 2},
                                          {ContentWidth(frame) - 100, top - bottom}, kHelpTextSize,
                                          Palette::kCream, false, 0, platform::HAlign::Left);
  rules->vAlign = platform::VAlign::Top;
  rules->wrap = true;
  return rules;
}
}  // namespace

platform::Node* BuildPopupHelp(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupHelp", 1000);
  auto* help = popup->AddComponent<Brivane::Popups::PopupHelp>();
  help->txtTitler = MakeTitle(popup);
  help->txtContentVN = MakeRules(popup, "TxtContentVN", Helper::GetText("vi", "help_content"));
  help->txtContentEn = MakeRules(popup, "TxtContentEn", Helper::GetText("en", "help_content"));
  help->btnQuit = MakeCloseButton(popup);
  return Park(popup, Brivane::Popups::PopupHelp::kParkedY);
}

}  // namespace Scenes::Popups
