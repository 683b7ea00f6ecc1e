#include "Popups/PopupNotifi.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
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
  ShowButton(btnOk, false);
  ShowButton(btnCancel, false);
}

void PopupNotifi::SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne,
                                bool isCloseParent_) {
  ShowButton(btnSure, isOne);
  ShowButton(btnOk, !isOne);
  ShowButton(btnCancel, !isOne);
  isCloseParent = isCloseParent_;
  if (txtTitler) txtTitler->text = titler;
  if (txtContent) txtContent->text = content;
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

void PopupNotifi::Finish() { FinishDialog(isCloseParent ? Holder::Off : Holder::Kept); }

}  // namespace SourthCard::Popups
