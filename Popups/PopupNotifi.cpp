/*
 * Fills a notice, slides it in and out and runs what the player picked. SetNotifiInfo chooses
 * between the single button and the confirm/cancel pair and takes old offers away, so a caller
 * that wants offers calls SetOffers after it. Confirm runs _callBack at once and then closes,
 * while an offer's action waits in afterClose_ until Finish has ended the dialog.
 */
#include "Popups/PopupNotifi.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Popups {

using ::Core::Model::EventListener;
using ::Core::Model::Helper;
using ::Core::Util::Utils;

namespace {
void ShowButton(platform::Button* button, bool on) {
  if (button) button->node()->SetActive(on);
}
}  // namespace

void PopupNotifi::Awake() {
  DialogHandler::Awake();
  Helper::Init();
  if (btnOk) EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
  if (btnCancel) EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
  if (btnSure) EventListener::AddEvent(btnSure, [this] { OnSureClick(); });
  if (btnOk) Utils::SetText(btnOk->node(), Helper::GetText("ok"));
  if (btnCancel) Utils::SetText(btnCancel->node(), Helper::GetText("cancel"));
  if (btnSure) Utils::SetText(btnSure->node(), Helper::GetText("ok"));
  for (size_t i = 0; i < kMaxOffers; ++i)
    if (btnOffers[i]) EventListener::AddEvent(btnOffers[i], [this, i] { OnOfferClick(i); });
  ShowButton(btnOk, false);
  ShowButton(btnCancel, false);
  SetOffers({});
}

void PopupNotifi::SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne,
                                bool isCloseParent_) {
  ShowButton(btnSure, isOne);
  ShowButton(btnOk, !isOne);
  ShowButton(btnCancel, !isOne);
  isCloseParent = isCloseParent_;
  if (txtTitler) txtTitler->text = titler;
  if (txtContent) txtContent->text = content;
  SetOffers({});
}

void PopupNotifi::SetOffers(std::vector<Offer> offers) {
  if (offers.size() > kMaxOffers) offers.resize(kMaxOffers);
  offers_ = std::move(offers);
  // Centres the row on x = 0: three offers give middle 1 and sit at -196, 0 and 196, two give 0.5
  // and sit at -98 and 98. The size becomes a float before the subtraction, so an empty list gives
  // -0.5 instead of wrapping round.
  const float middle = (static_cast<float>(offers_.size()) - 1) / 2;
  for (size_t i = 0; i < kMaxOffers; ++i) {
    platform::Button* button = btnOffers[i];
    if (!button) continue;
    const bool shown = i < offers_.size();
    ShowButton(button, shown);
    if (!shown) continue;
    Utils::SetText(button->node(), offers_[i].caption);
    button->node()->localPosition.x = (static_cast<float>(i) - middle) * kOfferStep;
  }
}

void PopupNotifi::OnOfferClick(size_t index) {
  // A filled afterClose_ means an offer is already taken, so further taps during the slide out do
  // nothing.
  if (index >= offers_.size() || afterClose_) return;
  ::Core::Model::SoundManager::PlaySound(btnOffers[index]->audio);
  // The way out opens after the notice has gone, so a notice it shows in turn is a new one.
  afterClose_ = offers_[index].action;
  // An offer without an action still needs a non-empty afterClose_, or a second tap would pass the
  // check above.
  if (!afterClose_) afterClose_ = [] {};
  Close();
}

void PopupNotifi::OpenNotifi(const std::string& titler, const std::string& content, bool isOne,
                             bool isCloseParent_) {
  SetNotifiInfo(titler, content, isOne, isCloseParent_);
  Open();
}

void PopupNotifi::Open() { SlideIn(); }

void PopupNotifi::Close() {
  SlideOut([this] { Finish(); });
}

void PopupNotifi::OnOkClick() {
  if (_callBack) _callBack();
  Close();
}

void PopupNotifi::OnCancelClick() { Close(); }

void PopupNotifi::OnSureClick() { Close(); }

void PopupNotifi::Finish() {
  FinishDialog(isCloseParent ? Holder::Off : Holder::Kept);
  std::function<void()> offer = std::move(afterClose_);
  // Emptied before the action runs: if that action shows this notice again, its new offers can be
  // taken.
  afterClose_ = nullptr;
  if (offer) offer();
}

}  // namespace SourthCard::Popups
