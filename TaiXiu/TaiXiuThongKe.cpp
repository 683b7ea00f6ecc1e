/*
 * Passes each game's dice to the chart panel and to a tally of the visit, and each revealed seal
 * to a second list, whether or not the popup is on screen. The two pages read those records
 * through pointers set in Awake and are redrawn only while active. Opening and closing slide the
 * popup and switch the image of its parent node.
 */
#include "TaiXiu/TaiXiuThongKe.h"

#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "TaiXiu/Fair/SealPage.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "TaiXiu/ThongKe1.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Model::Helper;

void TaiXiuThongKe::Awake() {
  DialogHandler::Awake();
  if (!Instance()) Instance() = this;
  if (btnQuit) Core::Model::EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
  // The pages get addresses of this object's own members, not copies, so they must not read them
  // once the popup is gone.
  if (fairness) fairness->visit = &visit_;
  if (seals) seals->games = &sealed_;
  Helper::Init();
  if (txtTitler) txtTitler->text = Helper::GetText("thong_ke_titler");
  if (txtTotal) txtTotal->text = Helper::GetText("total");
  platform::Label* dice[] = {txtXucxac1, txtXucxac2, txtXucxac3};
  for (int i = 0; i < 3; ++i)
    if (dice[i]) dice[i]->text = Helper::GetText("dice") + " " + std::to_string(i + 1);
}

void TaiXiuThongKe::OnDestroy() {
  // A second popup never took the slot, so its end must leave the first one registered.
  if (Instance() == this) Instance() = nullptr;
}

void TaiXiuThongKe::ViewXucxac(int result1, int result2, int result3) {
  if (auto* chart = thongke1 ? thongke1->GetComponent<ThongKe1>() : nullptr)
    chart->ViewXucxac(result1, result2, result3);
  visit_.Add(result1, result2, result3);
  if (fairness && fairness->node()->activeInHierarchy()) fairness->Refresh();
}

void TaiXiuThongKe::ViewSeal(const DiceSeal& seal, const std::array<int, 3>& dice) {
  sealed_.Add(seal, dice);
  if (seals && seals->node()->activeInHierarchy()) seals->Refresh();
}

void TaiXiuThongKe::Open() {
  SetBackdrop(true);
  RunAnimationY(0, kOpenSeconds);
  DialogHandler::Open();
}

void TaiXiuThongKe::Close() {
  // Finish goes along as the slide's callback, which leaves the backdrop on when Close returns.
  RunAnimationY(kParkedY, kCloseSeconds, [this] { Finish(); });
  DialogHandler::Close();
}

void TaiXiuThongKe::OnQuitClick() {
  Core::Model::SoundManager::PlaySound(btnQuit ? btnQuit->audio : nullptr);
  Close();
}

void TaiXiuThongKe::Finish() { SetBackdrop(false); }

void TaiXiuThongKe::SetBackdrop(bool on) {
  platform::Node* parent = node()->parent();
  if (auto* image = parent ? parent->GetComponent<platform::Image>() : nullptr) image->enabled = on;
}

}  // namespace TaiXiu::Game
