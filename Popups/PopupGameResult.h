#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameCore/Dialog/DialogHandler.h"

namespace platform {
class Button;
class Image;
class Label;
class Node;
}  // namespace platform

namespace Brivane::Popups {

// The end of a card game: the seats in their places with the cards they kept and what they won
// or paid. One button deals the next game, the other goes back to the lobby; each runs its
// action once the popup has gone.
class PopupGameResult : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kParkedY = 2000;

  struct Row {
    int place = 0;
    std::string name;
    std::string avatar;
    int cardsLeft = 0;
    int64_t amount = 0;
    bool isMe = false;
    // What the amount is made of beyond the place: penalties, cuts, one line each.
    std::string detail;
  };
  // One line of the table of places.
  struct RowView {
    platform::Node* row = nullptr;
    platform::Label* txtPlace = nullptr;
    platform::Image* avatar = nullptr;
    platform::Label* txtName = nullptr;
    platform::Label* txtCards = nullptr;
    platform::Label* txtAmount = nullptr;
    platform::Label* txtDetail = nullptr;
  };

  platform::Label* txtTitler = nullptr;
  std::vector<RowView> rows;
  platform::Button* btnReady = nullptr;
  platform::Button* btnLobby = nullptr;
  // What the two buttons do.
  std::function<void()> _callbackReady;
  std::function<void()> _callbackLobby;

  PopupGameResult() : DialogHandler(Slide::Y(kParkedY, kMoveSeconds)) {}
  void Awake() override;
  void Open() override;
  void Close() override;
  // `headline`, when given, follows the title (how an instant winner won).
  void SetResult(const std::vector<Row>& result, const std::string& headline = "");
  void OnReadyClick();
  void OnLobbyClick();
  void Finish();
};

}  // namespace Brivane::Popups
