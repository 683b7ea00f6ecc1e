#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tween.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace SourthCard::Game {

// One card on the table: face down until it is opened, raised while the human player has it
// selected, locked once played. Its node carries an image and a button.
class Card : public platform::Component {
 public:
  static constexpr float kRaise = 45;
  static constexpr float kRaiseSeconds = 0.1f;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.15f;
  // Face-down cards in a computer's hand.
  static constexpr float kHandScale = 0.5f;
  // Cards on the table stay large enough to read.
  static constexpr float kPlayedScale = 0.7f;
  // Earlier plays of a trick are dimmed under the latest.
  static constexpr float kCoveredShade = 0.72f;

  bool isMe = false;
  int id = 0;  // game id
  const platform::Sprite* sprClose = nullptr;
  const platform::Sprite* sprOpen = nullptr;
  bool isShow = false;
  bool isChooen = false;
  int layer = 1;
  std::function<void(Card*)> _callbackChoosen;
  std::function<void(Card*)> _callbackLeftChoosen;
  bool isLock = false;

  void Awake() override;

  // Takes the card with deck id `deckId`: its back, its face, and its game id.
  void Init(int deckId);
  void MoveCard(platform::Vec2 target, float duration, std::function<void()> _callback);
  // To the table, where it lies face up at the played scale when it lands.
  void MoveCardPlay(platform::Vec2 target, float duration);
  void MoveGetCard(platform::Vec2 target, float duration, int _layer, bool _isMe,
                   std::function<void()> _callback);
  // Turns the card over to show its face.
  void OpenCard();
  // The second half of the turn, from edge-on back to flat.
  void Rotate();
  void SetOpenFace();
  void LockCard();
  // Places the card at child position `layer` among the table's cards.
  void SortLayer();
  void SetSortLayer(int _layer);
  // Puts the card at `at` at once, where it rests when not raised.
  void Place(platform::Vec2 at);
  // Where the card lies when it is not raised; every move and placing sets it.
  platform::Vec2 rest() const { return rest_; }
  // A tap: the human player selects or deselects the card.
  void OnClick();
  // Lowers a selected card without telling its seat (the seat deselects everything itself).
  void LeftChoosen();
  // The earlier cards of a trick lie dimmed under the latest play.
  void Cover();

 private:
  platform::Image* image() const;
  void MoveTo(platform::Vec2 target, float duration, std::function<void()> done);
  void RaiseTo(float y);

  platform::Vec2 rest_;
  platform::TweenHandle move_;
  float faceScale_ = 1;
};

}  // namespace SourthCard::Game
