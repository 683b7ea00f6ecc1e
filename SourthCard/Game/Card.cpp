/*
 * Moves, turns and selects one card. Position changes share the handle move_, so that a new one
 * ends the last, while rest_ keeps the place the card returns to when it is lowered. Scaling runs
 * in tweens of its own beside the move. A tap changes the selection here first and then tells the
 * owner through one of two callbacks.
 */
#include "SourthCard/Game/Card.h"

#include <algorithm>
#include <string>

#include "GameCore/Util/Utils.h"
#include "GameLogic/CardId.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SourthCard::Game {

using platform::Tween;
using platform::Vec2;
using platform::Vec3;

void Card::Awake() {
  if (auto* button = GetComponent<platform::Button>()) button->AddListener([this] { OnClick(); });
}

platform::Image* Card::image() const { return GetComponent<platform::Image>(); }

void Card::Init(int deckId) {
  sprClose = Core::Util::Utils::LoadSprite("Card");
  sprOpen = Core::Util::Utils::LoadSprite(std::to_string(deckId));
  // The face sprite is named by deck id, but id holds the game id, so the two numberings must not
  // be mixed.
  id = CardId::GameId(deckId);
  isShow = false;
  if (platform::Image* face = image()) face->sprite = sprClose;
}

void Card::MoveTo(Vec2 target, float duration, std::function<void()> done) {
  // A new move replaces the one under way, so that two never pull the card apart.
  move_.Kill();
  // The target becomes the resting place at the start of the flight, so a raise or a lowering on
  // the way already works from the destination.
  rest_ = target;
  move_ = Tween::MoveLocal(node(), Vec3(target.x, target.y, 0), duration);
  if (done) move_.OnComplete(std::move(done));
}

void Card::Place(Vec2 at) {
  move_.Kill();
  rest_ = at;
  node()->localPosition = {at.x, at.y, node()->localPosition.z};
}

void Card::MoveCard(Vec2 target, float duration, std::function<void()> _callback) {
  // Without a callback the card shrinks to half size once it lands; a caller that passes its own
  // gets no shrink.
  if (!_callback) _callback = [this] { Tween::Scale(node(), kHandScale, kShrinkSeconds); };
  MoveTo(target, duration, std::move(_callback));
}

void Card::MoveCardPlay(Vec2 target, float duration) {
  MoveTo(target, duration, nullptr);
  if (isShow) {
    Tween::Scale(node(), kPlayedScale, duration);
    return;
  }
  // A computer's card turns over on its way, so that it lands face up.
  Tween::Scale(node(), Vec3(0, kPlayedScale, 1), duration / 2).OnComplete([this, duration] {
    // The card is edge-on here, half way through the flight, so the change of sprite is not seen.
    SetOpenFace();
    Tween::Scale(node(), kPlayedScale, duration / 2);
  });
}

void Card::MoveGetCard(Vec2 target, float duration, int _layer, bool _isMe,
                       std::function<void()> _callback) {
  layer = _layer;
  isMe = _isMe;
  MoveCard(target, duration, std::move(_callback));
}

void Card::OpenCard() {
  SortLayer();
  // The card turns about its upright axis: it narrows to its edge, shows its face, and widens.
  faceScale_ = node()->localScale.y;
  // The height stays the same through the turn, so Rotate can restore the width from it: a card at
  // 0.5 narrows to 0 and widens back to 0.5.
  Tween::Scale(node(), Vec3(0, faceScale_, 1), kTurnSeconds).OnComplete([this] {
    SetOpenFace();
    Rotate();
  });
}

void Card::Rotate() {
  Tween::Scale(node(), Vec3(faceScale_, faceScale_, 1), kTurnSeconds).OnComplete([this] {
    node()->localRotation = 0;
  });
}

void Card::SetOpenFace() {
  isShow = true;
  if (platform::Image* face = image()) face->sprite = sprOpen;
}

void Card::LockCard() {
  isLock = true;
  // Only the flag is cleared: lowering the card with RaiseTo would kill the move to the table that
  // is under way.
  isChooen = false;
  SortLayer();
}

void Card::SortLayer() {
  platform::Node* table = node()->parent();
  if (!table) return;
  // A layer past the end is pulled back, so 12 among 10 children gives position 9, while the field
  // keeps 12.
  node()->SetSiblingIndex(std::clamp(layer, 0, table->childCount() - 1));
}

void Card::SetSortLayer(int _layer) {
  layer = _layer;
  SortLayer();
}

void Card::RaiseTo(float y) {
  move_.Kill();
  move_ = Tween::MoveLocal(node(), Vec3(rest_.x, y, 0), kRaiseSeconds);
}

void Card::OnClick() {
  if (!isMe || isLock || !isShow) return;
  if (isChooen) {
    RaiseTo(rest_.y);
    isChooen = false;
    if (_callbackLeftChoosen) _callbackLeftChoosen(this);
    return;
  }
  RaiseTo(rest_.y + kRaise);
  isChooen = true;
  if (_callbackChoosen) _callbackChoosen(this);
}

void Card::LeftChoosen() {
  RaiseTo(rest_.y);
  isChooen = false;
}

void Card::Cover() {
  if (platform::Image* face = image())
    face->color = {kCoveredShade, kCoveredShade, kCoveredShade, 1};
}

}  // namespace SourthCard::Game
