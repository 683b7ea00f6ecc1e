/*
 * Fills a fixed set of row views from a list of results and turns the button pressed into the
 * action left for the dialog's end. Awake() sets the standing texts and hooks up the buttons,
 * while SetResult() may run again for each new result. Either button stores its callback in
 * _okCallback and closes; the slide out then ends in Finish().
 */
#include "Popups/PopupGameResult.h"

#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Brivane::Popups {

using ::Core::Model::Helper;

namespace {

const platform::Color kWon = platform::Color::Hex(0x7ee081);
const platform::Color kPaid = platform::Color::Hex(0xff8a80);
const platform::Color kEven = platform::Color::Hex(0xf4ead0);
const platform::Color kMine = platform::Color::Hex(0xffe34d);

// Puts the number in place of the first "{0}": "{0} left" with 3 gives "3 left". A text without
// the mark gets the number in front, so the count still shows.
std::string Filled(const std::string& text, int value) {
  const size_t at = text.find("{0}");
  if (at == std::string::npos) return std::to_string(value) + " " + text;
  return text.substr(0, at) + std::to_string(value) + text.substr(at + 3);
}

}  // namespace

void PopupGameResult::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("card_result_titler");
  ::Core::Util::Utils::SetText(btnReady ? btnReady->node() : nullptr,
                               Helper::GetText("card_play_again"));
  ::Core::Util::Utils::SetText(btnLobby ? btnLobby->node() : nullptr,
                               Helper::GetText("exit_lobby"));
  ::Core::Model::EventListener::AddEvent(btnReady, [this] { OnReadyClick(); });
  ::Core::Model::EventListener::AddEvent(btnLobby, [this] { OnLobbyClick(); });
}

void PopupGameResult::Open() { SlideIn(); }

void PopupGameResult::Close() {
  SlideOut([this] { Finish(); });
}

void PopupGameResult::SetResult(const std::vector<Row>& result, const std::string& headline) {
  if (txtTitler) {
    // Set afresh before the headline is added, so a second result does not carry the headline of
    // the first.
    txtTitler->text = Helper::GetText("card_result_titler");
    if (!headline.empty()) txtTitler->text += ": " + headline;
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    const RowView& view = rows[k];
    // Views beyond the results are hidden: with four views and three results the fourth goes off.
    // Results beyond the views are not shown.
    if (view.row) view.row->SetActive(k < result.size());
    if (k >= result.size()) continue;
    const Row& row = result[k];
    if (view.txtPlace)
      view.txtPlace->text = Helper::GetText("card_place_" + std::to_string(row.place));
    if (view.avatar)
      view.avatar->sprite = ::Core::Manager::LoadSpriteManager::getSpriteLoaded(
          row.avatar, ::Core::Manager::LoadSpriteManager::GUI_SHEET);
    if (view.txtName) {
      view.txtName->text = row.name;
      view.txtName->color = row.isMe ? kMine : kEven;
    }
    // First place reads as out of cards whatever cardsLeft holds; the other places show their
    // count.
    if (view.txtCards)
      view.txtCards->text = row.place == 1 ? Helper::GetText("card_out")
                                           : Filled(Helper::GetText("card_left"), row.cardsLeft);
    if (view.txtAmount) {
      // Only a gain gets its sign here. A negative amount goes to ConvertMoney as it is, and zero
      // has neither a plus nor a winning or losing colour.
      std::string money = row.amount > 0 ? "+" : "";
      money += Brivane::Utility::BrivaneUtility::ConvertMoney(row.amount);
      view.txtAmount->text = money;
      view.txtAmount->color = row.amount > 0 ? kWon : (row.amount < 0 ? kPaid : kEven);
    }
    if (view.txtDetail) view.txtDetail->text = row.detail;
  }
}

void PopupGameResult::OnReadyClick() {
  ::Core::Model::SoundManager::PlaySound(btnReady ? btnReady->audio : nullptr);
  // Must be set before Close(), as the slide's end finishes the dialog with the action stored by
  // then.
  _okCallback = _callbackReady;
  Close();
}

void PopupGameResult::OnLobbyClick() {
  ::Core::Model::SoundManager::PlaySound(btnLobby ? btnLobby->audio : nullptr);
  _okCallback = _callbackLobby;
  Close();
}

void PopupGameResult::Finish() { FinishDialog(Holder::Off, End::RunOnce); }

}  // namespace Brivane::Popups
