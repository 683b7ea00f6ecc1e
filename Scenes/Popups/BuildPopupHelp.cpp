#include "GameCore/Model/Helper.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupHelpPage.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "SourthCard/Game/CardTexts.h"
#include "TaiXiu/Games/DoorReturns.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Popups {

using Core::Model::Helper;
using namespace Layout;

namespace {
constexpr float kHelpTextSize = 20;

constexpr float kTabsHeight = 36;

// The button that plays a table's guide again, in the frame's top left corner between its edge
// and the title's ribbon, its caption kept inside it.
platform::Button* MakeGuideButton(platform::Node* popup) {
  constexpr platform::Vec2 kSize{132, 34};
  platform::Button* button =
      MakeButton(popup, "BtnGuide", "btn_green",
                 {-popup->size.x / 2 + 26 + kSize.x / 2, ContentTop(popup) + 32}, kSize,
                 Helper::GetText("help_replay_guide"));
  auto* caption = button->node()->GetChild(0)->GetComponent<platform::Label>();
  caption->node()->size.x = kSize.x - 12;
  caption->fontSize = 16;
  Kit::Shrinking(caption);
  return button;
}

// A page's text, above the tabs, that scrolls by lines when it is longer than its box, with its
// bar just right of the box.
platform::Label* MakeRules(platform::Node* frame, platform::Node* page, const std::string& name,
                           const std::string& text) {
  // Clear of the gold curls in the content area's corners.
  const float top = ContentTop(frame) - 14, bottom = ContentBottom(frame) + kTabsHeight + 10;
  const platform::Vec2 size{ContentWidth(frame) - 100, top - bottom};
  platform::Label* rules =
      Kit::MakeLabel(page, name, text, {0, (top + bottom) / 2}, size, kHelpTextSize,
                     Palette::kCream, false, 0, platform::HAlign::Left);
  rules->vAlign = platform::VAlign::Top;
  rules->wrap = true;
  // Until the page is first shown its label holds the whole text; from then, the lines in view.
  auto* scroll = rules->node()->AddComponent<Brivane::Popups::PopupHelpPage>();
  scroll->label = rules;
  scroll->source = text;
  scroll->track =
      Kit::MakeImage(
          rules->node(), "Track", Kit::Gui("white"), {size.x / 2 + 24, 0}, {6, size.y},
          {Palette::kPopupMuted.r, Palette::kPopupMuted.g, Palette::kPopupMuted.b, 0.35f})
          ->node();
  scroll->thumb =
      Kit::MakeImage(scroll->track, "Thumb", Kit::Gui("white"), {0, 0}, {6, size.y}, Palette::kGold)
          ->node();
  return rules;
}
}  // namespace

platform::Node* BuildPopupHelp(platform::Node* parent) {
  Helper::Init();
  platform::Node* popup = MakeFramedPopup(parent, "PopupHelp", 1000);
  auto* help = popup->AddComponent<Brivane::Popups::PopupHelp>();
  help->txtTitler = MakeTitle(popup);
  platform::Node* rules = popup->AddChild("Rules");
  help->txtContentVN =
      MakeRules(popup, rules, "TxtContentVN", Helper::GetText("vi", "help_content"));
  help->txtContentEn =
      MakeRules(popup, rules, "TxtContentEn", Helper::GetText("en", "help_content"));
  // The table's own page: the rules page has no room left for it.
  platform::Node* table = popup->AddChild("Table");
  help->txtTableVN = MakeRules(popup, table, "TxtTableVN", Helper::GetText("vi", "help_table"));
  help->txtTableEn = MakeRules(popup, table, "TxtTableEn", Helper::GetText("en", "help_table"));
  platform::Node* returns = popup->AddChild("Returns");
  help->txtReturnsVN =
      MakeRules(popup, returns, "TxtReturnsVN", TaiXiu::Game::DoorReturns::Text("vi"));
  help->txtReturnsEn =
      MakeRules(popup, returns, "TxtReturnsEn", TaiXiu::Game::DoorReturns::Text("en"));
  MakeTabs(popup, "Pages", ContentBottom(popup) + kTabsHeight / 2 + 4, {190, kTabsHeight},
           {"BtnRules", "BtnTable", "BtnReturns"},
           {Helper::GetText("help_tab_rules"), Helper::GetText("help_tab_table"),
            Helper::GetText("help_tab_returns")},
           {rules, table, returns});
  help->btnQuit = MakeCloseButton(popup);
  // At the table only: plays its first-table guide again.
  help->btnGuide = MakeGuideButton(popup);
  return Park(popup, Brivane::Popups::PopupHelp::kParkedY);
}

platform::Node* BuildPopupCardHelp(platform::Node* parent) {
  Helper::Init();
  using SourthCard::Game::CardTexts;
  constexpr int kSeats = 4;
  platform::Node* popup = MakeFramedPopup(parent, "PopupCardHelp", 1000);
  auto* help = popup->AddComponent<Brivane::Popups::PopupHelp>();
  // The card table's own title, which the popup leaves as it is.
  MakeTitle(popup)->text = Helper::GetText("card_help_title");
  platform::Node* rules = popup->AddChild("Rules");
  help->txtContentVN = MakeRules(popup, rules, "TxtRulesVN", CardTexts::Rules("vi"));
  help->txtContentEn = MakeRules(popup, rules, "TxtRulesEn", CardTexts::Rules("en"));
  platform::Node* payments = popup->AddChild("Payments");
  help->txtTableVN = MakeRules(popup, payments, "TxtPaymentsVN", CardTexts::Payments("vi", kSeats));
  help->txtTableEn = MakeRules(popup, payments, "TxtPaymentsEn", CardTexts::Payments("en", kSeats));
  MakeTabs(popup, "Pages", ContentBottom(popup) + kTabsHeight / 2 + 4, {190, kTabsHeight},
           {"BtnRules", "BtnPayments"},
           {Helper::GetText("card_help_tab_rules"), Helper::GetText("card_help_tab_payments")},
           {rules, payments});
  help->btnQuit = MakeCloseButton(popup);
  // Plays the card table's first-game guide again.
  help->btnGuide = MakeGuideButton(popup);
  return Park(popup, Brivane::Popups::PopupHelp::kParkedY);
}

}  // namespace Scenes::Popups
