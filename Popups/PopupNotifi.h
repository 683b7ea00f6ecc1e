#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace SourthCard::Popups {

// A notice with a title, a text and either one button or a confirm/cancel pair, and over them
// up to three ways out the notice offers. A request while it is shown replaces what it says
// (and takes its offers away) without moving it again.
class PopupNotifi : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 1500;

  platform::Button* btnOk = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Button* btnSure = nullptr;
  platform::Label* txtTitler = nullptr;
  platform::Label* txtContent = nullptr;
  std::function<void()> _callBack;  // runs when the confirm button is pressed

  // A way out: its button's caption and what a tap does once the notice has gone.
  struct Offer {
    std::string caption;
    std::function<void()> action;
  };
  static constexpr size_t kMaxOffers = 3;
  static constexpr float kOfferStep = 196;
  std::array<platform::Button*, kMaxOffers> btnOffers{};

  PopupNotifi() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;

  void SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne,
                     bool isCloseParent);
  void OpenNotifi(const std::string& titler, const std::string& content, bool isOne,
                  bool isCloseParent);
  void Open() override;
  void Close() override;
  void OnOkClick();
  void OnCancelClick();
  void OnSureClick();
  // Shows the first kMaxOffers of `offers`, side by side in the middle, the rest hidden.
  void SetOffers(std::vector<Offer> offers);
  void OnOfferClick(size_t index);
  void Finish();

  bool closesParent() const { return isCloseParent; }

 private:
  bool isCloseParent = true;
  std::vector<Offer> offers_;
  std::function<void()> afterClose_;  // the offer taken, run when the notice has gone
};

}  // namespace SourthCard::Popups
