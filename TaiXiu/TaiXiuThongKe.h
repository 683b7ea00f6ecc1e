#pragma once

#include <array>

#include "GameCore/Dialog/DialogHandler.h"
#include "TaiXiu/Fair/SealedGames.h"
#include "TaiXiu/Stats/DiceTally.h"
#include "platform/RunState.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class FairnessPage;
class SealPage;
class ThongKe1;

// The table's statistics popup: charts of every game since the table screen opened, and a page on
// the fairness of the dice. It stays alive while hidden (parked above the screen) so that every
// game reaches it.
class TaiXiuThongKe : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr float kParkedY = 2000;

  static TaiXiuThongKe*& Instance() {
    return platform::RunState::Current().Instance<TaiXiuThongKe>();
  }

  platform::Node* thongke1 = nullptr;  // carries the ThongKe1 chart panel
  platform::Label* txtTitler = nullptr;
  platform::Label* txtTotal = nullptr;
  platform::Label* txtXucxac1 = nullptr;
  platform::Label* txtXucxac2 = nullptr;
  platform::Label* txtXucxac3 = nullptr;
  platform::Button* btnQuit = nullptr;
  // The second page; it reads the visit's tally kept here.
  FairnessPage* fairness = nullptr;
  // The third page, where a player checks each game's dice against its secret.
  SealPage* seals = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Records one game's dice, shown or not.
  void ViewXucxac(int result1, int result2, int result3);
  // Lists a revealed game's secret with the dice the table showed.
  void ViewSeal(const DiceSeal& seal, const std::array<int, 3>& dice);
  void Open() override;
  void Close() override;
  void OnQuitClick();
  void Finish();
  // Every game of this visit, face by face and total by total.
  const DiceTally& visit() const { return visit_; }
  const SealedGames& sealed() const { return sealed_; }

 private:
  void SetBackdrop(bool on);

  DiceTally visit_;
  SealedGames sealed_;
};

}  // namespace TaiXiu::Game
