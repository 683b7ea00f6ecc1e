/*
 * Cycles through a list of popups, opening and closing each one by the calls its kind needs. Start
 * launches the Tour routine, which walks the entries with Show and Hide; a click on an entry stops
 * that routine and leaves the chosen popup open. System messages and notices go through the two
 * scene overrides at the end, which update a popup already on screen instead of opening it again.
 */
#include "tools/showcase/PopupGallery.h"

#include "GameCore/Model/Helper.h"
#include "Popups/HouseAdvert.h"
#include "Popups/HouseBanner.h"
#include "Popups/PopupMessanger.h"
#include "Popups/PopupNotifi.h"
#include "Popups/PopupPersional.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace Showcase {

using Core::Model::Helper;

void PopupGallery::Awake() {
  Instance() = this;
  Helper::Init();
}

void PopupGallery::OnDestroy() {
  // Guards against clearing the pointer when another gallery has already put itself there in its
  // own Awake.
  if (Instance() == this) Instance() = nullptr;
}

void PopupGallery::Start() {
  // A table's worth of games, so that the charts have something to show.
  if (auto* stats = TaiXiu::Game::TaiXiuThongKe::Instance())
    for (int i = 0; i < 26; ++i)
      stats->ViewXucxac(platform::Random::Range(1, 6), platform::Random::Range(1, 6),
                        platform::Random::Range(1, 6));
  if (banner) banner->Load();
  StartRoutine(Tour());
}

platform::Routine PopupGallery::Tour() {
  co_await platform::WaitForSeconds(kFirstAt);
  for (;;) {
    // One entry takes 2.0 + 0.5 seconds, so with the first at 0.5 the third opens at about 5.5.
    for (size_t i = 0; i < entries.size(); ++i) {
      Show(i);
      co_await platform::WaitForSeconds(kShownSeconds);
      Hide(i);
      co_await platform::WaitForSeconds(kGapSeconds);
    }
  }
}

void PopupGallery::Show(size_t index) {
  if (index >= entries.size()) return;
  const Entry& entry = entries[index];
  platform::Node* popup = entry.popup;
  // This kind and the next are matched by name and shown through messanger and notice, not through
  // the entry's own node.
  if (entry.name == "PopupMessanger") {
    ShowNotifySystem(Helper::GetText("game_start_after") + " 5 " + Helper::GetText("second"));
    return;
  }
  if (entry.name == "PopupNotifi") {
    ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("enought_not_enter_table"), true,
                    true);
    return;
  }
  if (entry.name == "PopupThongKe") {
    popup->GetComponent<TaiXiu::Game::TaiXiuThongKe>()->Open();
    return;
  }
  if (auto* advert = popup->GetComponent<Brivane::Popups::HouseAdvert>()) {
    advert->countdownSeconds = kAdvertSeconds;
    advert->Show({});
    return;
  }
  // The callback copies the node pointer, so it doesn't depend on this call's locals if it runs
  // later.
  popup->GetComponent<Core::Dialog::DialogHandler>()->Show([popup] {
    if (auto* profile = popup->GetComponent<Brivane::Popups::PopupPersional>()) {
      profile->SetInfo("Nguyễn Văn Anh", "GUI_9", 1234567, 1);
      profile->SetEditName(true);
    }
  });
}

void PopupGallery::Hide(size_t index) {
  if (index >= entries.size()) return;
  platform::Node* popup = entries[index].popup;
  if (auto* advert = popup->GetComponent<Brivane::Popups::HouseAdvert>()) {
    // As a player would: its close button once the countdown is over.
    advert->OnCloseClick();
    return;
  }
  // A click hides entries that may never have been opened, so inactive ones are skipped.
  if (popup->activeInHierarchy()) popup->GetComponent<Core::Dialog::DialogHandler>()->Close();
}

void PopupGallery::OnEntryClick(size_t index) {
  // Stopped first, or the tour would go on opening other popups over the chosen one.
  StopAllRoutines();
  for (size_t i = 0; i < entries.size(); ++i)
    if (i != index) Hide(i);
  Show(index);
}

void PopupGallery::ShowNotifySystem(const std::string& msg) {
  auto* popup = messanger ? messanger->GetComponent<Brivane::Popups::PopupMessanger>() : nullptr;
  if (!popup) return;
  // Already active: only the text is replaced.
  if (messanger->activeSelf()) {
    popup->SetNotify(msg);
    return;
  }
  messanger->parent()->SetActive(true);
  messanger->SetActive(true);
  popup->isAutoFinish = false;
  popup->ShowNotify(msg);
}

void PopupGallery::ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                                   bool isCloseParent) {
  auto* popup = notice ? notice->GetComponent<SourthCard::Popups::PopupNotifi>() : nullptr;
  if (!popup) return;
  if (notice->activeSelf()) {
    popup->SetNotifiInfo(titler, content, isOne, isCloseParent);
    return;
  }
  notice->SetActive(true);
  notice->parent()->SetActive(true);
  popup->OpenNotifi(titler, content, isOne, isCloseParent);
}

}  // namespace Showcase
