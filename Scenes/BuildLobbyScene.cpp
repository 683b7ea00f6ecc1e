#include "Scenes/BuildLobbyScene.h"

#include <algorithm>
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Player/Player.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyScene.h"
#include "Lobby/TableTaiXiu.h"
#include "Scenes/BuildSplashScene.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "TaiXiu/Object/FitCanvas.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenAnchor.h"

namespace Scenes {

using platform::Color;
using platform::HAlign;
using platform::Node;
using platform::Vec2;
using SourthCard::Lobby::LobbyManager;
namespace Layout = Popups::Layout;

namespace {

// ---------------------------------------------------------------- look

const Color kGold = Color::Hex(0xf7d670);
const Color kCream = Color::Hex(0xf4ead0);
const Color kMuted = Color::Hex(0xb9d2cb);
const Color kCount = Color::Hex(0x7fe3d6);
const Color kOutline{0, 0, 0, 0.85f};

// ---------------------------------------------------------------- layout (canvas units)

// The top bar: the player panel at the left edge, the title in the middle, the round buttons
// at the right edge.
constexpr float kTopY = -58;  // from the top edge
constexpr Vec2 kPanelSize{350, 96};
constexpr float kPanelInset = 12;
constexpr float kAvatarSize = 74;
constexpr Vec2 kLogo{0, 300};
constexpr Vec2 kLogoSize{300, 100};
constexpr float kRoundSize = 62;
constexpr float kRoundStep = 92;
constexpr float kRoundInset = 58;

// The tier row spans the screen; the tiles sit under it, with the row captions at their left.
constexpr float kTierY = 196;
constexpr float kTierHeight = 66;
constexpr float kTileY = -62;
constexpr Vec2 kTileSize{232, 380};
constexpr float kTileGap = 14;
constexpr float kLegendWidth = 150;
// Rows of a tile, from its centre: the table picture with the stake on its band, the players,
// the entry gold and the join button.
constexpr Vec2 kArtSize{232, 161};
constexpr float kArtY = 190 - 161 / 2.f;
constexpr float kStakeY = 190 - 143 * 161 / 180.f;
constexpr float kCountY = -8;
constexpr float kEntryY = -74;
constexpr float kJoinY = -148;

Node* MakeNode(Node* parent, const std::string& name, Vec2 position, Vec2 size) {
  Node* node = parent->AddChild(name);
  node->localPosition = position;
  node->size = size;
  return node;
}

platform::Label* Text(Node* parent, const std::string& name, const std::string& text, Vec2 position,
                      Vec2 size, float fontSize, Color color, HAlign align = HAlign::Center,
                      bool bold = false) {
  platform::Label* label = Layout::MakeLabel(parent, name, position, size, fontSize, color, align);
  label->text = text;
  label->bold = bold;
  label->outlineWidth = 1.5f;
  label->outlineColor = kOutline;
  return label;
}

platform::Image* Picture(Node* parent, const std::string& name, const std::string& sprite,
                         Vec2 position, Vec2 size, Color color = {1, 1, 1, 1}) {
  platform::Image* image = Layout::MakeImage(parent, name, sprite, position, size, color);
  image->raycastTarget = false;
  return image;
}

platform::AudioSource* Click(Node* node) {
  auto* audio = node->AddComponent<platform::AudioSource>();
  audio->clip = platform::Resources::LoadAudio("click");
  return audio;
}

// A horizontal bar whose fill grows from its left end; returns the fill, scaled across.
Node* Bar(Node* parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
  Picture(parent, name + "Bg", "bar_bg", position, size);
  platform::Image* fill =
      Picture(parent, name, "bar_fill", {position.x - size.x / 2, position.y}, size, color);
  fill->node()->pivot = {0, 0.5f};
  fill->node()->localScale = {0, 1, 1};
  return fill->node();
}

// ---------------------------------------------------------------- parts

void BuildPlayerPanel(Node* screen, SourthCard::Lobby::LobbyScene* lobby) {
  Node* panel = MakeNode(screen, "PlayerInfo", {0, 0}, kPanelSize);
  auto* anchor = panel->AddComponent<platform::ScreenAnchor>();
  anchor->x = -1;
  anchor->offsetX = kPanelInset + kPanelSize.x / 2;
  anchor->y = 1;
  anchor->offsetY = kTopY;
  Picture(panel, "Panel", "panel", {0, 0}, kPanelSize);
  auto* player = panel->AddComponent<Brivane::Core::Player::Player>();

  const float avatarX = -kPanelSize.x / 2 + 14 + kAvatarSize / 2;
  Node* avatar = MakeNode(panel, "BtnAvatar", {avatarX, 0}, {kAvatarSize + 8, kAvatarSize + 8});
  auto* button = avatar->AddComponent<platform::Button>();
  button->audio = Click(avatar);
  platform::Image* face = Picture(avatar, "Avatar", "GUI_6", {0, 0}, {kAvatarSize, kAvatarSize});
  button->targetGraphic = face;
  Picture(avatar, "Frame", "avatar_frame", {0, 0}, {kAvatarSize + 8, kAvatarSize + 8});
  player->objAvatar = face->node();

  const float textX = avatarX + kAvatarSize / 2 + 14;
  const float textWidth = kPanelSize.x / 2 - textX - 12;
  player->txtUserName = Text(panel, "TxtUserName", "", {textX + textWidth / 2, 18}, {textWidth, 34},
                             24, kCream, HAlign::Left, true);
  Picture(panel, "Coin", "coin", {textX + 13, -20}, {28, 28});
  player->txtGold = Text(panel, "TxtGold", "", {textX + 36 + (textWidth - 36) / 2, -20},
                         {textWidth - 36, 32}, 26, kGold, HAlign::Left, true);

  // A long name or a large sum shrinks to stay inside the panel.
  player->txtUserName->node()->AddComponent<Core::UI::ShrinkToFit>();
  player->txtGold->node()->AddComponent<Core::UI::ShrinkToFit>();

  lobby->playerInfo = panel;
  lobby->btnAvatar = avatar;
  lobby->txtName = player->txtUserName;
  lobby->txtGold = player->txtGold;
}

// A round icon button at the top right; its caption under it is the first child.
Node* RoundButton(Node* screen, const std::string& name, const std::string& icon,
                  const std::string& caption, int fromRight) {
  Node* node = MakeNode(screen, name, {0, 0}, {kRoundSize, kRoundSize});
  auto* anchor = node->AddComponent<platform::ScreenAnchor>();
  anchor->x = 1;
  anchor->offsetX = -kRoundInset - static_cast<float>(fromRight) * kRoundStep;
  anchor->y = 1;
  anchor->offsetY = kTopY + 10;
  Text(node, "Text", caption, {0, -46}, {kRoundStep + 12, 24}, 16, kCream);
  auto* image = node->AddComponent<platform::Image>();
  image->sprite = Layout::Gui("btn_round");
  auto* button = node->AddComponent<platform::Button>();
  button->targetGraphic = image;
  button->audio = Click(node);
  Picture(node, "Icon", icon, {0, 1}, {34, 34}, kGold);
  return node;
}

void BuildTopBar(Node* screen, SourthCard::Lobby::LobbyScene* lobby) {
  using Core::Model::Helper;
  BuildPlayerPanel(screen, lobby);
  platform::Image* logo = Picture(screen, "Logo", "logo", kLogo, kLogoSize);
  auto* logoAnchor = logo->node()->AddComponent<platform::ScreenAnchor>();
  logoAnchor->y = 1;
  logoAnchor->offsetY = kLogo.y - platform::Engine::kDesignHeight / 2;
  lobby->btnExit = RoundButton(screen, "BtnExit", "icon_exit", Helper::GetText("exit_game"), 0);
  lobby->btnSetting =
      RoundButton(screen, "BtnSetting", "icon_settings", Helper::GetText("setting"), 1);
  lobby->btnHelp = RoundButton(screen, "BtnHelp", "icon_help", Helper::GetText("help"), 2);
}

void BuildTierRow(Node* screen, LobbyManager* manager) {
  // The manager spreads the row over the screen when the lobby starts; this is where it will be.
  const float w =
      LobbyManager::TierButtonWidth(platform::Screen::width(), platform::Screen::height());
  Node* row =
      MakeNode(screen, "TierRow", {-LobbyManager::kTiers * w / 2, kTierY}, {0, kTierHeight});
  // Narrow screens get narrower buttons, and their captions a smaller size to fit.
  const float fontSize = std::min(26.f, w / 9.5f);
  const char* names[] = {"BtnBinhDan", "BtnThieuGia", "BtnDaiGia", "BtnTaDien", "BtnDiaChu"};
  Node* buttons[LobbyManager::kTiers];
  for (int k = 0; k < LobbyManager::kTiers; ++k) {
    Node* node = MakeNode(row, names[k], {static_cast<float>(k) * w, 0}, {w, kTierHeight});
    node->pivot = {0, 0.5f};
    Text(node, "Text", "", {w / 2, 2}, {w - LobbyManager::kCaptionMargin, kTierHeight - 8},
         fontSize, manager->colorNormal, HAlign::Center, true);
    auto* image = node->AddComponent<platform::Image>();
    image->sprite = Layout::Gui("tier_tab");
    auto* button = node->AddComponent<platform::Button>();
    button->targetGraphic = image;
    button->audio = Click(node);
    buttons[k] = node;
  }
  manager->btnBinhDan = buttons[0];
  manager->btnThieuGia = buttons[1];
  manager->btnDaiGia = buttons[2];
  manager->btnTaDien = buttons[3];
  manager->btnDiaChu = buttons[4];
}

Node* BuildTile(Node* parent, int index, float x) {
  using Core::Model::Helper;
  Node* tile = MakeNode(parent, "Table_" + std::to_string(index + 1), {x, 0}, kTileSize);
  auto* table = tile->AddComponent<TaiXiu::Game::TableTaiXiu>();
  table->SetTableId(index + 1);
  Picture(tile, "Panel", "panel", {0, -kArtSize.y / 2 + 20},
          {kTileSize.x, kTileSize.y - kArtSize.y + 40});
  platform::Image* art = Picture(tile, "Art", "tile", {0, kArtY}, kArtSize);
  auto* button = tile->AddComponent<platform::Button>();
  button->targetGraphic = art;
  button->audio = Click(tile);
  table->btnEnterTable = button;

  table->txtGoldCuoc = Text(tile, "TxtGoldCuoc", "", {0, kStakeY}, {kArtSize.x - 40, 30}, 22,
                            kCream, HAlign::Center, true);

  table->txtCountUser =
      Text(tile, "TxtCountUser", "", {-68, kCountY}, {70, 30}, 22, kCount, HAlign::Center, true);
  table->progress = Bar(tile, "Progress", {38, kCountY}, {124, 18}, kCount);

  // The amount starts beside the coin, so that the longest ("200M") still clears it.
  Picture(tile, "Coin", "coin", {-88, kEntryY}, {34, 34});
  table->txtGoldEnterTable = Text(tile, "TxtGoldEnterTable", "", {-64 + 85, kEntryY}, {170, 40}, 27,
                                  kGold, HAlign::Left, true);

  platform::Image* join = Picture(tile, "Join", "btn_green", {0, kJoinY}, {170, 56});
  Text(join->node(), "Text", Helper::GetText("enter_table"), {0, 2}, {150, 40}, 22, {1, 1, 1, 1},
       HAlign::Center, true);
  return tile;
}

void BuildTables(Node* screen, LobbyManager* manager) {
  Node* area = manager->node();
  area->localPosition = {0, kTileY};
  area->size = {kLegendWidth + 4 * kTileSize.x + 4 * kTileGap, kTileSize.y};
  const float left = -area->size.x / 2;

  // The captions of the tiles' rows.
  const float legendX = left + kLegendWidth / 2;
  Picture(area, "Legend", "panel", {legendX, (kStakeY + kEntryY) / 2},
          {kLegendWidth, kStakeY - kEntryY + 70});
  manager->txtLabMucCuoc = Text(area, "TxtLabMucCuoc", "", {legendX, kStakeY},
                                {kLegendWidth - 16, 30}, 20, kMuted, HAlign::Center, true);
  manager->txtLabCountPlayer = Text(area, "TxtLabCountPlayer", "", {legendX, kCountY},
                                    {kLegendWidth - 16, 30}, 20, kMuted, HAlign::Center, true);
  manager->txtLabTienVaoBan = Text(area, "TxtLabTienVaoBan", "", {legendX, kEntryY},
                                   {kLegendWidth - 16, 30}, 20, kMuted, HAlign::Center, true);

  for (int i = 0; i < LobbyManager::kTiles; ++i) {
    const float x = left + kLegendWidth + kTileGap + kTileSize.x / 2 +
                    static_cast<float>(i) * (kTileSize.x + kTileGap);
    manager->listLobbyTable[static_cast<size_t>(i)] = BuildTile(area, i, x);
  }
  (void)screen;
}

// The overlay shown while a table loads and while the app ends: a dark screen with the title
// and a filling bar.
void BuildLoadOverlay(Node* root, SourthCard::Lobby::LobbyScene* lobby) {
  Node* overlay = MakeNode(root, "PopupLoadScene", {0, 0}, {1152, 720});
  overlay->AddComponent<TaiXiu::Game::FitCanvas>();
  auto* dim = overlay->AddComponent<platform::Image>();
  dim->color = {0, 0, 0, 0.92f};
  Picture(overlay, "Logo", "logo", {0, 80}, {420, 140});
  lobby->progress = Bar(overlay, "Progress", {0, -80}, {400, 28}, kGold);
  lobby->popupLoadScene = overlay;
  overlay->SetActive(false);
}

}  // namespace

void BuildLobbyScene(Node* root) {
  Core::Model::Helper::Init();

  Node* screen = MakeNode(root, "Lobby", {0, 0},
                          {platform::Engine::kDesignWidth, platform::Engine::kDesignHeight});
  platform::Image* stage = Picture(screen, "Background", "lobby_bg", {0, 0}, {1280, 720});
  stage->node()->AddComponent<TaiXiu::Game::FitCanvas>();

  Node* controllerNode = root->AddChild("LobbyScene");
  auto* lobby = controllerNode->AddComponent<SourthCard::Lobby::LobbyScene>();
  lobby->center = screen;

  BuildTopBar(screen, lobby);
  Node* tables = screen->AddChild("Tables");
  auto* manager = tables->AddComponent<LobbyManager>();
  BuildTierRow(screen, manager);
  BuildTables(screen, manager);

  lobby->popupSetting = Popups::BuildPopupSetting(root);
  lobby->popupHelp = Popups::BuildPopupHelp(root);
  lobby->popupPersional = Popups::BuildPopupPersional(root);
  lobby->popupExit = Popups::BuildPopupExitGame(root);
  lobby->popupNotifi = Popups::BuildPopupNotifi(root);
  BuildLoadOverlay(root, lobby);
  // For a run that starts here; those of the start-up screen are alive otherwise.
  AddAppParts(root);
}

void RegisterLobbyScene(platform::SceneLoader& loader) {
  platform::SceneInfo info;
  info.build = BuildLobbyScene;
  info.sheets = {"GUI", "CHIP"};
  info.sounds = {"click", "music"};
  loader.Register(Brivane::Config::GameConfig::LobbyScene, std::move(info));
}

}  // namespace Scenes
