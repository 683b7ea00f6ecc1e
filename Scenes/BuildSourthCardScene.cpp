#include "Scenes/BuildSourthCardScene.h"

#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "Lobby/LobbyTableConfig.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupLoading.h"
#include "Scenes/BuildCoachMarks.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/CardTableGuide.h"
#include "SourthCard/Game/GameManager.h"
#include "SourthCard/Game/Player.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenAnchor.h"

namespace Scenes {

using namespace Kit;
using namespace Palette;
using platform::Color;
using platform::HAlign;
using platform::Node;
using platform::Vec2;

namespace {

// ---------------------------------------------------------------- layout (canvas units)

// A card at full size, as the human player holds it; the art's own proportions (120 x 168).
constexpr Vec2 kCardSize{100, 140};
constexpr Vec2 kSeatSize{120, 154};

// Seat 0 is the human player's, at the bottom left; the others follow round the table the way
// the turn goes: right, top, left. Each hand lies at its anchor.
struct SeatPlace {
  Vec2 seat;
  Vec2 hand;
};
constexpr SeatPlace kSeats[4] = {
    {{-500, -255}, {40, -266}},
    {{500, 60}, {390, 60}},
    {{0, 258}, {110, 258}},
    {{-500, 60}, {-390, 60}},
};
// The count badge sits on the corner of a computer's stack.
constexpr Vec2 kBadgeAt{24, 34};
constexpr float kBadgeSize = 38;
const Color kTurn = Color::Hex(0x5dff9d);
constexpr float kRingSize = 130;
// The human's prompt, over their seat and clear of the play buttons.
constexpr Vec2 kPromptAt{-490, -164};
constexpr Vec2 kPromptSize{220, 36};

// The play buttons, over the hand and clear of a raised card.
constexpr float kButtonsY = -112;
constexpr Vec2 kButtonSize{150, 54};
constexpr Vec2 kReady{0, -40};
constexpr Vec2 kReadySize{240, 76};
constexpr float kMessageY = 140;

std::string Text(const std::string& key) { return Core::Model::Helper::GetText(key); }

// ---------------------------------------------------------------- parts

SourthCard::Game::Player* BuildSeat(Node* seats, Node* anchors, Node* badges, int index) {
  const SeatPlace& place = kSeats[index];
  const bool me = index == 0;
  Node* seat = MakeNode(seats, "Seat_" + std::to_string(index), place.seat, kSeatSize);
  MakeImage(seat, "Panel", Gui("seat"), {0, 0}, kSeatSize,
            me ? Color{1, 0.93f, 0.7f, 1} : Color{1, 1, 1, 1});
  auto* player = seat->AddComponent<SourthCard::Game::Player>();
  player->isMe = me;
  platform::Image* avatar = MakeImage(seat, "Avatar", Gui("GUI_6"), {0, 23}, {84, 84});
  player->objAvatar = avatar->node();
  MakeImage(avatar->node(), "Frame", Gui("avatar_frame"), {0, 0}, {90, 90});
  // The turn ring runs down round the avatar's frame while the seat is to play, in a colour of
  // its own beside the gold.
  platform::Image* ring =
      MakeImage(seat, "TurnRing", Gui("clock_ring"), {0, 23}, {kRingSize, kRingSize}, kTurn);
  ring->fillMethod = platform::FillMethod::Radial360;
  player->bgCountTime = ring;
  AddSeatTexts(seat, player, me, {0, 30}, kSeatSize.x + 20);

  player->posCard = MakeNode(anchors, "PosCard_" + std::to_string(index), place.hand, kCardSize);
  if (!me) {
    const Vec2 at = place.hand + kBadgeAt;
    Node* badge = MakeNode(badges, "Count_" + std::to_string(index), at, {kBadgeSize, kBadgeSize});
    MakeImage(badge, "Rim", Gui("circle"), {0, 0}, {kBadgeSize, kBadgeSize}, kGold);
    MakeImage(badge, "Disc", Gui("circle"), {0, 0}, {kBadgeSize - 5, kBadgeSize - 5},
              Color::Hex(0x7a1420));
    player->txtCountCard =
        MakeLabel(badge, "TxtCount", "", {0, 1}, {kBadgeSize, kBadgeSize}, 20, {1, 1, 1, 1}, true);
    badge->SetActive(false);
  }
  // A seat that passed says so on its panel until the trick ends.
  Node* mark = MakeNode(seat, "PassMark", {0, -6}, {110, 40});
  MakeImage(mark, "Back", Gui("white"), {0, 0}, {110, 40}, Color{0.1f, 0.1f, 0.12f, 0.78f});
  player->txtPassMark = MakeLabel(mark, "TxtPass", Text("card_passed_mark"), {0, 0}, {104, 36}, 24,
                                  Color::Hex(0xff8a80), true);
  player->objPassMark = mark;
  mark->SetActive(false);
  player->txtPlayName = Shrinking(MakeLabel(badges, "PlayName_" + std::to_string(index), "", {0, 0},
                                            {260, 30}, 20, kGold, true, 1.5f));
  player->txtPlayName->node()->SetActive(false);
  if (me) {
    player->txtPrompt = Shrinking(
        MakeLabel(badges, "TxtYourTurn", "", kPromptAt, kPromptSize, 26, kTurn, true, 2.f));
    player->txtPrompt->node()->SetActive(false);
  }
  return player;
}

// The template every card of a game is copied from: face down, a button the human's cards
// answer to.
Node* MakeCard(Node* parent) {
  Node* card = MakeNode(parent, "Card", {0, 0}, kCardSize);
  auto* face = card->AddComponent<platform::Image>();
  face->sprite = platform::Resources::LoadSprite("Card");
  AddButton(card, face, 0.5f);
  card->AddComponent<SourthCard::Game::Card>();
  return card;
}

platform::Button* PlayButton(Node* hud, const std::string& name, const std::string& sprite, Vec2 at,
                             Vec2 size, const std::string& caption, Color textColor) {
  platform::Image* face = MakeFace(hud, name, Gui(sprite), at, size);
  MakeLabel(face->node(), "Text", caption, {0, 2}, {size.x - 20, size.y - 12}, size.y * 0.42f,
            textColor, true);
  platform::Button* button = AddButton(face->node(), face);
  face->node()->SetActive(false);
  return button;
}

platform::Button* CornerButton(Node* hud, const std::string& name, const std::string& icon,
                               float anchorX, float offsetX) {
  Node* node = MakeNode(hud, name, {0, 0}, {62, 62});
  auto* anchor = node->AddComponent<platform::ScreenAnchor>();
  anchor->x = anchorX;
  anchor->offsetX = offsetX;
  anchor->y = 1;
  anchor->offsetY = -40;
  return AddRoundButton(node, icon, {0, 0}, {1, 1, 1, 1});
}

platform::Label* BuildStake(Node* hud) {
  Node* plaque = MakeNode(hud, "Stake", {0, 0}, {200, 44});
  auto* anchor = plaque->AddComponent<platform::ScreenAnchor>();
  anchor->x = -1;
  anchor->offsetX = 190;
  anchor->y = 1;
  anchor->offsetY = -40;
  MakeImage(plaque, "Panel", Gui("panel"), {0, 0}, {200, 44});
  MakeImage(plaque, "Coin", Gui("coin"), {-78, 0}, {26, 26});
  return Shrinking(
      MakeLabel(plaque, "TxtStake", "", {14, 0}, {150, 36}, 20, kGold, true, 1.5f, HAlign::Left));
}

// The first-game guide over the table and under every popup: a gold frame around the part a
// step is about and a bubble with its text, Next and Skip, above the play buttons and clear of
// the hand.
SourthCard::Game::CardTableGuide* BuildGuide(Node* root, Node* table,
                                             SourthCard::Game::TableManager* manager) {
  Node* node = MakeNode(root, "Guide", {0, 0}, kDesignArea);
  auto* guide = node->AddComponent<SourthCard::Game::CardTableGuide>();
  guide->table = manager;
  BuildCoachMarks(node, guide, {460, 170}, 12, 92);
  // The hand's whole spread, as the deal lays it out round the seat's anchor.
  constexpr float kHandWidth = 12 * SourthCard::Game::Player::kCardStep + kCardSize.x;
  Node* hand = MakeNode(table, "GuideHand", kSeats[0].hand, {kHandWidth, kCardSize.y});
  // The player's seat with the prompt over it, which shows only on their turn.
  const Vec2 seat = kSeats[0].seat;
  const float top = kPromptAt.y + kPromptSize.y / 2, bottom = seat.y - kSeatSize.y / 2;
  Node* turn =
      MakeNode(table, "GuideTurn", {seat.x, (top + bottom) / 2}, {kSeatSize.x + 40, top - bottom});
  guide->targets = {hand, manager->btnPlayCard->node(), manager->btnLeftTurn->node(), turn};
  guide->bubbleAt = {Vec2{0, 40}, Vec2{170, 40}, Vec2{170, 40}, Vec2{-150, 40}};
  return guide;
}

}  // namespace

void BuildSourthCardScene(Node* root) {
  Core::Model::Helper::Init();
  // Opened straight from the command line, the table has no lobby before it.
  using Brivane::Config::GameStatic;
  using TableConfig = SourthCard::Lobby::LobbyTableConfig::TienLen::Table1;
  if (GameStatic::goldBet() <= 0) {
    GameStatic::goldBet() = TableConfig::goldCuoc;
    GameStatic::goldEnterTable() = TableConfig::goldIntoTable;
  }

  Node* table = MakeNode(root, "Table", {0, 0}, kDesignArea);
  MakeStage(table, "Felt", Gui("felt"));
  Node* seats = MakeNode(table, "Seats", {0, 0}, kDesignArea);
  Node* anchors = MakeNode(table, "Anchors", {0, 0}, kDesignArea);
  // The cards have a layer of their own: their order among its children is the order they are
  // drawn in.
  Node* cards = MakeNode(table, "Cards", {0, 0}, kDesignArea);
  Node* badges = MakeNode(table, "Badges", {0, 0}, kDesignArea);
  auto* manager = cards->AddComponent<SourthCard::Game::TableManager>();
  manager->cardTemplate = MakeCard;
  manager->audioWin = AddSound(cards, "win");
  manager->audioLose = AddSound(cards, "lose", 0.8f);
  for (int k = 0; k < 4; ++k)
    manager->listObjectPlayer.push_back(BuildSeat(seats, anchors, badges, k)->node());

  Node* hud = MakeNode(root, "Hud", {0, 0}, kDesignArea);
  manager->txtStake = BuildStake(hud);
  const Color dark = kDarkText;
  const Color light{1, 1, 1, 1};
  manager->btnSortCard = PlayButton(hud, "BtnSortCard", "btn_blue", {-330, kButtonsY}, kButtonSize,
                                    Text("card_sort"), light);
  manager->btnLeftChoosen = PlayButton(hud, "BtnLeftChoosen", "btn_grey", {-170, kButtonsY},
                                       kButtonSize, Text("card_deselect"), dark);
  manager->btnLeftTurn = PlayButton(hud, "BtnLeftTurn", "btn_red", {170, kButtonsY}, kButtonSize,
                                    Text("card_pass"), light);
  manager->btnPlayCard = PlayButton(hud, "BtnPlayCard", "btn_gold", {330, kButtonsY}, kButtonSize,
                                    Text("card_play"), dark);
  manager->btnReady =
      PlayButton(hud, "BtnReady", "btn_green", kReady, kReadySize, Text("card_ready"), light);

  Node* controllerNode = root->AddChild("GameManager");
  auto* game = controllerNode->AddComponent<SourthCard::Game::GameManager>();
  game->btnPause = CornerButton(hud, "BtnPause", "icon_back", -1, 44);
  game->btnSetting = CornerButton(hud, "BtnSetting", "icon_settings", 1, -44);
  game->btnHelp = CornerButton(hud, "BtnHelp", "icon_help", 1, -118);

  SourthCard::Game::CardTableGuide* guide = BuildGuide(root, table, manager);

  Node* popups = MakeNode(root, "Popups", {0, 0}, kDesignArea);
  manager->popupMessanger = Popups::BuildPopupMessanger(popups);
  // Messages come up between the top seat and the cards on the table, not over them.
  manager->popupMessanger->parent()->localPosition.y = kMessageY;
  manager->popupResult = Popups::BuildPopupGameResult(popups);
  game->popupSetting = Popups::BuildPopupCardSetting(popups);
  game->popupHelp = Popups::BuildPopupCardHelp(popups);
  game->popupHelp->GetComponent<Brivane::Popups::PopupHelp>()->replayGuide = [guide] {
    guide->Begin();
  };
  game->popupLeaveGame = Popups::BuildPopupLeaveGame(popups);
  // Shown while the lobby loads.
  Node* progress = nullptr;
  game->popupLoading = MakeLoadOverlay(popups, 0.8f, progress);
  game->popupLoading->AddComponent<Brivane::Popups::PopupLoading>()->progress = progress;

  // Last in the tree: it wakes and starts after every part of the screen.
  controllerNode->SetAsLastSibling();
}

void RegisterSourthCardScene(platform::SceneLoader& loader) {
  loader.Register(Brivane::Config::GameConfig::CardScene,
                  {BuildSourthCardScene, {"GUI"}, {"click", "win", "lose"}});
}

}  // namespace Scenes
