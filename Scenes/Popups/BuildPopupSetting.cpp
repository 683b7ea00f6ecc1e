#include "GameCore/Model/Helper.h"
#include "Popups/PopupSetting.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;
using platform::Vec2;

namespace {
constexpr Vec2 kSwitchSize{124, 52};
constexpr float kKnob = 40;

// One line of the popup: an icon, the caption and the on/off switch at the right.
platform::Button* MakeSwitchRow(platform::Node* frame, const std::string& name,
                                const std::string& icon, float y, platform::Label*& caption,
                                platform::Node*& knob) {
  MakeImage(frame, name + "Icon", icon, {-220, y}, {52, 52}, kGold)->raycastTarget = false;
  caption = MakeLabel(frame, name + "Text", {-40, y}, {300, 44}, kBodySize + 2, kText,
                      platform::HAlign::Left);
  caption->bold = true;
  platform::Image* track = MakeImage(frame, name, "btn_green", {190, y}, kSwitchSize);
  auto* button = track->node()->AddComponent<platform::Button>();
  button->targetGraphic = track;
  AddClick(button);
  // The knob is a plain node carrying its shadow and its disc, so both move together.
  knob = track->node()->AddChild("Knob");
  knob->size = {kKnob, kKnob};
  MakeImage(knob, "Shadow", "circle", {0, -3}, {kKnob, kKnob}, {0, 0, 0, 0.3f})->raycastTarget =
      false;
  MakeImage(knob, "Disc", "circle", {0, 2}, {kKnob, kKnob}, platform::Color::Hex(0xfdf8ea))
      ->raycastTarget = false;
  return button;
}
}  // namespace

platform::Node* BuildPopupSetting(platform::Node* parent) {
  Helper::Init();
  platform::Node* holder = MakeHolder(parent, "PopupSettingHolder", true);
  platform::Node* popup = MakeFrame(holder, "PopupSetting", 640);
  auto* setting = popup->AddComponent<SourthCard::Popups::PopupSetting>();
  setting->txtTitler = MakeTitle(popup);
  setting->txtTitler->text = Helper::GetText("setting");

  const float top = ContentTop(popup), bottom = ContentBottom(popup);
  const float buttonY = bottom + 46;
  const float rowGap = (top - (buttonY + 40)) / 3;
  setting->btnSound = MakeSwitchRow(popup, "BtnSound", "icon_sound", top - rowGap,
                                    setting->txtSound, setting->knobSound);
  setting->btnMusic = MakeSwitchRow(popup, "BtnMusic", "icon_music", top - 2 * rowGap,
                                    setting->txtMusic, setting->knobMusic);
  setting->txtSound->text = Helper::GetText("setting_sound");
  setting->txtMusic->text = Helper::GetText("setting_music");
  setting->listSprSetting = {Gui("btn_green"), Gui("btn_grey")};

  const Vec2 buttonSize{190, 64};
  setting->btnOk =
      MakeButton(popup, "BtnOk", "btn_gold", {-115, buttonY}, buttonSize, Helper::GetText("ok"));
  setting->btnCancel = MakeButton(popup, "BtnCancel", "btn_grey", {115, buttonY}, buttonSize,
                                  Helper::GetText("cancel"));

  popup->localPosition = {0, SourthCard::Popups::PopupSetting::kParkedY};
  popup->SetActive(false);
  holder->SetActive(false);
  return popup;
}

}  // namespace Scenes::Popups
