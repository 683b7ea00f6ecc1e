/*
 * Helpers that build a screen's nodes out of smaller ones: MakeNode places and sizes a child,
 * MakeFace puts an image on it, and MakeImage, MakeBar and the load overlay build on those.
 * Sprites and sounds are looked up by name, and a failed lookup is logged and passed on as null
 * instead of stopping the build. The helpers keep no state of their own; callers get back the
 * component or node they will drive later, such as a bar's fill or a bubble's text.
 */
#include "Scenes/ScreenKit.h"

#include "BrivaneCore/Player/Player.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "platform/InputShield.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/FitCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::Kit {

using platform::Color;
using platform::Node;
using platform::Vec2;

const platform::Sprite* Sprite(const std::string& sheet, const std::string& name) {
  const platform::SpriteSheet* s = platform::Resources::LoadSheet(sheet);
  // A missing sheet and a missing name both end as null here, so one log line covers both, for
  // example "missing image GUI/coin".
  const platform::Sprite* sprite = s ? s->Find(name) : nullptr;
  if (!sprite) platform::Log::Error("missing image " + sheet + "/" + name);
  return sprite;
}

const platform::Sprite* Gui(const std::string& name) { return Sprite("GUI", name); }

Node* MakeNode(Node* parent, const std::string& name, Vec2 position, Vec2 size) {
  Node* node = parent->AddChild(name);
  node->localPosition = {position.x, position.y, 0};
  node->size = size;
  return node;
}

platform::Image* MakeFace(Node* parent, const std::string& name, const platform::Sprite* sprite,
                          Vec2 position, Vec2 size, Color color) {
  auto* image = MakeNode(parent, name, position, size)->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

platform::Image* MakeImage(Node* parent, const std::string& name, const platform::Sprite* sprite,
                           Vec2 position, Vec2 size, Color color) {
  platform::Image* image = MakeFace(parent, name, sprite, position, size, color);
  // This flag is the only difference from MakeFace; without it a decoration laid over a button
  // would take the button's taps.
  image->raycastTarget = false;
  return image;
}

platform::Image* MakeStage(Node* parent, const std::string& name, const platform::Sprite* sprite,
                           Color color) {
  platform::Image* stage = MakeImage(parent, name, sprite, {0, 0}, kStageSize, color);
  stage->node()->AddComponent<platform::FitCanvas>();
  return stage;
}

platform::Label* MakeLabel(Node* parent, const std::string& name, const std::string& text,
                           Vec2 position, Vec2 size, float fontSize, Color color, bool bold,
                           float outline, platform::HAlign align) {
  auto* label = MakeNode(parent, name, position, size)->AddComponent<platform::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  label->hAlign = align;
  // At 0 or below, the label keeps the outline fields it was created with.
  if (outline > 0) {
    label->outlineWidth = outline;
    label->outlineColor = Palette::kShadow;
  }
  return label;
}

platform::Label* Shrinking(platform::Label* label, float padding) {
  label->node()->AddComponent<Core::UI::ShrinkToFit>()->padding = padding;
  return label;
}

platform::Label* ShrinkingName(platform::Label* label, float padding) {
  auto* fit = label->node()->AddComponent<Core::UI::ShrinkToFit>();
  fit->padding = padding;
  // The lower limit is worked out from the label's current font size, so set the size before
  // calling this; a later change to it does not move the limit.
  fit->minSize = Core::UI::ShrinkToFit::ReadableNameSize(label->fontSize);
  return label;
}

// Fills the player's three text pointers, so `player` must not be null. A second call on the same
// seat would add a second set of nodes and point the player at those.
void AddSeatTexts(Node* seat, Brivane::Core::Player::Player* player, bool me,
                  platform::Vec2 noticeAt, float noticeWidth) {
  using namespace Palette;
  player->txtUserName =
      ShrinkingName(MakeLabel(seat, "Name", "", {0, -40}, {104, 18}, 14, me ? kMine : kCream, me));
  // The coin spans x -50 to -34 and the gold's box begins at 11 - 43 = -32, so moving or widening
  // either one can make them overlap.
  MakeImage(seat, "Coin", Gui("coin"), {-42, -59}, {16, 16});
  // The figures start clear of the coin.
  player->txtGold = Shrinking(
      MakeLabel(seat, "Gold", "", {11, -59}, {86, 20}, 16, kGold, true, 0, platform::HAlign::Left));
  player->txtNotify = MakeBubble(seat, "Notify", noticeAt, {noticeWidth, 40}, 21, 10);
}

platform::Label* MakeBubble(Node* parent, const std::string& name, Vec2 position, Vec2 size,
                            float fontSize, float padding) {
  Node* node = MakeNode(parent, name, position, size);
  auto* bubble = node->AddComponent<platform::Image>();
  bubble->sprite = Gui("notice");
  bubble->raycastTarget = false;
  auto* text = node->AddComponent<platform::Label>();
  text->fontSize = fontSize;
  text->bold = true;
  text->color = Palette::kGold;
  Shrinking(text, padding);
  // Hidden through its node, so whoever shows the text must activate label->node(), not just set
  // the text.
  node->SetActive(false);
  return text;
}

// Each call adds another source, so one node can carry several sounds. The source is returned even
// when its clip is missing, so callers can store it without a check.
platform::AudioSource* AddSound(Node* node, const std::string& clip, float volume) {
  auto* audio = node->AddComponent<platform::AudioSource>();
  audio->clip = platform::Resources::LoadAudio(clip);
  audio->volume = volume;
  if (!audio->clip) platform::Log::Error("missing sound " + clip);
  return audio;
}

platform::Button* AddButton(Node* node, platform::Graphic* face, float volume) {
  auto* button = node->AddComponent<platform::Button>();
  button->targetGraphic = face;
  button->audio = AddSound(node, "click", volume);
  return button;
}

platform::Button* AddRoundButton(Node* node, const std::string& icon, Vec2 iconAt, Color tint) {
  auto* face = node->AddComponent<platform::Image>();
  face->sprite = Gui("btn_round");
  platform::Button* button = AddButton(node, face);
  // The icon is made with MakeImage, so a tap on it falls through to the round face beneath. It
  // stays 34 by 34 whatever the node's size.
  MakeImage(node, "Icon", Gui(icon), iconAt, {34, 34}, tint);
  return button;
}

Node* MakeBar(Node* parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
  MakeImage(parent, name + "Bg", Gui("bar_bg"), position, size);
  // The pivot at the left end keeps that end still while the fill grows.
  Node* fill =
      MakeImage(parent, name, Gui("bar_fill"), {position.x - size.x / 2, position.y}, size, color)
          ->node();
  // The node was placed at the track's left edge to match this pivot: a 400 wide bar centred at x
  // 0 has its fill at x -200, and at full scale it reaches 200.
  fill->pivot = {0, 0.5f};
  // Progress is the x scale, from 0 for empty to 1 for full.
  fill->localScale = {0, 1, 1};
  return fill;
}

Node* MakeLoadOverlay(Node* parent, float dim, Node*& progress, const std::string& caption) {
  Node* overlay = MakeNode(parent, "PopupLoadScene", {0, 0}, kDesignArea);
  overlay->AddComponent<platform::FitCanvas>();
  overlay->AddComponent<platform::Image>()->color = {0, 0, 0, dim};
  // The screen behind it is on its way out: no tap, key or typed text reaches it.
  overlay->AddComponent<platform::InputShield>();
  MakeImage(overlay, "Logo", Gui("logo"), {0, 80}, {420, 140});
  progress = MakeBar(overlay, "Progress", {0, -80}, {400, 28}, Palette::kGold);
  // Comes before the GetText call below, and runs even when the caller gives its own caption.
  Core::Model::Helper::Init();
  MakeLabel(overlay, "Caption",
            caption.empty() ? Core::Model::Helper::GetText("loading_lobby") : caption, {0, -126},
            {600, 40}, 26, Palette::kCream, true, 1.5f);
  overlay->SetActive(false);
  return overlay;
}

}  // namespace Scenes::Kit
