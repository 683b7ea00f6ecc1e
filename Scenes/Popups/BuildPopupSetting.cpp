/*
 * Builds the settings popup in two forms from one routine: sound and music switches alone, or with
 * the card table's house rules below them. Each switch row hands back its button, caption and
 * knob, which go to PopupSetting or, for the rules, to HouseRulesSwitches on the same node. Both
 * components share the OK and Cancel buttons and the pair of track sprites.
 */
#include "GameCore/Model/Helper.h"
#include "Popups/PopupSetting.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "SourthCard/Game/HouseRulesSwitches.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;
using namespace Kit;
using platform::Vec2;

namespace {
constexpr Vec2 kSwitchSize{124, 52};
constexpr float kKnob = 40;

// One line of the popup: an icon, the caption and the on/off switch at the right.
platform::Button* MakeSwitchRow(platform::Node* frame, const std::string& name,
                                const std::string& icon, float y, platform::Label*& caption,
                                platform::Node*& knob) {
  MakeImage(frame, name + "Icon", Gui(icon), {-220, y}, {52, 52}, Palette::kGold);
  // The caption and the knob are returned through references, so the caller's fields are set
  // directly. The caption starts empty and the caller must fill it.
  caption = MakeLabel(frame, name + "Text", "", {-40, y}, {300, 44}, kBodySize + 2, Palette::kCream,
                      true, 0, platform::HAlign::Left);
  platform::Image* track = MakeFace(frame, name, Gui("btn_green"), {190, y}, kSwitchSize);
  platform::Button* button = AddButton(track->node(), track);
  // The knob is a plain node carrying its shadow and its disc, so both move together.
  knob = track->node()->AddChild("Knob");
  // At 40 the knob leaves 6 above and below inside the 52-high track. It starts in the track's
  // centre; no on or off position is set here.
  knob->size = {kKnob, kKnob};
  MakeImage(knob, "Shadow", Gui("circle"), {0, -3}, {kKnob, kKnob}, {0, 0, 0, 0.3f});
  MakeImage(knob, "Disc", Gui("circle"), {0, 2}, {kKnob, kKnob}, platform::Color::Hex(0xfdf8ea));
  return button;
}

// The popup with its sound and music switches and, for the card table, its house rules below
// them.
platform::Node* BuildSetting(platform::Node* parent, const std::string& name, float width,
                             bool houseRules) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, name, width);
  auto* setting = popup->AddComponent<SourthCard::Popups::PopupSetting>();
  setting->txtTitler = MakeTitle(popup);
  setting->txtTitler->text = Helper::GetText("setting");

  const int rows = houseRules ? 2 + SourthCard::Game::HouseRulesSwitches::kRules : 2;
  const float top = ContentTop(popup);
  // Divides the space above the answer buttons into one more gap than there are rows, which keeps
  // the first and last rows off its edges. A space of 300 with two rows gives gaps of 100, with
  // the rows 100 and 200 below the top.
  const float rowGap = (top - (AnswersY(popup) + 40)) / static_cast<float>(rows + 1);
  setting->btnSound = MakeSwitchRow(popup, "BtnSound", "icon_sound", top - rowGap,
                                    setting->txtSound, setting->knobSound);
  setting->btnMusic = MakeSwitchRow(popup, "BtnMusic", "icon_music", top - 2 * rowGap,
                                    setting->txtMusic, setting->knobMusic);
  setting->txtSound->text = Helper::GetText("setting_sound");
  setting->txtMusic->text = Helper::GetText("setting_music");
  // Position matters: the green sprite is at index 0 and the grey one at index 1, and the house
  // rules receive the same list.
  setting->listSprSetting = {Gui("btn_green"), Gui("btn_grey")};

  const Answers answers =
      MakeAnswers(popup, "BtnOk", "BtnCancel", Helper::GetText("ok"), Helper::GetText("cancel"));
  setting->btnOk = answers.yes;
  setting->btnCancel = answers.no;
  if (houseRules) {
    using SourthCard::Game::HouseRulesSwitches;
    auto* switches = popup->AddComponent<HouseRulesSwitches>();
    // The three arrays are read with the same index, so their order must match, and each needs an
    // entry for every rule up to kRules.
    const char* names[] = {"BtnInstantWins", "BtnPenalties", "BtnFivePairs"};
    const char* captions[] = {"card_rule_instant", "card_rule_penalties", "card_rule_five_pairs"};
    const char* icons[] = {"icon_gift", "icon_chart", "icon_help"};
    for (int rule = 0; rule < HouseRulesSwitches::kRules; ++rule) {
      const auto k = static_cast<size_t>(rule);
      platform::Label* caption = nullptr;
      // Sound and music hold the first two lines, so rule 0 goes on the third, three gaps below
      // the top.
      switches->btnRules[k] =
          MakeSwitchRow(popup, names[k], icons[k], top - static_cast<float>(rule + 3) * rowGap,
                        caption, switches->knobRules[k]);
      // This caption is set once and not handed to the component, unlike those of sound and music.
      Shrinking(caption)->text = Helper::GetText(captions[k]);
    }
    switches->listSprSetting = setting->listSprSetting;
    // One press of OK or Cancel concerns both components, since they hold the same two buttons.
    switches->btnOk = answers.yes;
    switches->btnCancel = answers.no;
  }
  return Park(popup, SourthCard::Popups::PopupSetting::kParkedY);
}
}  // namespace

platform::Node* BuildPopupSetting(platform::Node* parent) {
  return BuildSetting(parent, "PopupSetting", 640, false);
}

// Uses the same node name as the plain popup, so a lookup by name does not tell the two apart.
platform::Node* BuildPopupCardSetting(platform::Node* parent) {
  return BuildSetting(parent, "PopupSetting", 820, true);
}

}  // namespace Scenes::Popups
