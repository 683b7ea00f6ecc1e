#include "Scenes/BuildLobbyScene.h"

#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Player/Player.h"
#include "GameCore/Model/Helper.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyScene.h"
#include "Lobby/LobbyTableConfig.h"
#include "Popups/HouseBanner.h"
#include "Scenes/BuildSplashScene.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/ScreenKit.h"
#include "SourthCard/Game/CardTexts.h"
#include "TaiXiu/Table/TableTaiXiu.h"
#include "platform/Engine.h"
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
using platform::HAlign;
using platform::Node;
using platform::Vec2;
using SourthCard::Lobby::LobbyManager;

namespace {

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

// The reward buttons along the bottom edge, under the tiles.
constexpr Vec2 kRewardSize{250, 76};
constexpr float kRewardStep = 280;
constexpr float kRewardBottom = 12;  // from the bottom edge
constexpr float kBadgeSize = 34;

// Every caption of the lobby has a thin outline, to read over the stage.
constexpr float kOutline = 1.5f;

platform::Label* Text(Node* parent, const std::string& name, const std::string& text, Vec2 position,
                      Vec2 size, float fontSize, platform::Color color, bool bold = false,
                      HAlign align = HAlign::Center) {
  return MakeLabel(parent, name, text, position, size, fontSize, color, bold, kOutline, align);
}

// ---------------------------------------------------------------- parts

void BuildPlayerPanel(Node* screen, SourthCard::Lobby::LobbyScene* lobby) {
  Node* panel = MakeNode(screen, "PlayerInfo", {0, 0}, kPanelSize);
  auto* anchor = panel->AddComponent<platform::ScreenAnchor>();
  anchor->x = -1;
  anchor->offsetX = kPanelInset + kPanelSize.x / 2;
  anchor->y = 1;
  anchor->offsetY = kTopY;
  MakeImage(panel, "Panel", Gui("panel"), {0, 0}, kPanelSize);
  auto* player = panel->AddComponent<Brivane::Core::Player::Player>();

  const float avatarX = -kPanelSize.x / 2 + 14 + kAvatarSize / 2;
  Node* avatar = MakeNode(panel, "BtnAvatar", {avatarX, 0}, {kAvatarSize + 8, kAvatarSize + 8});
  platform::Image* face =
      MakeImage(avatar, "Avatar", Gui("GUI_6"), {0, 0}, {kAvatarSize, kAvatarSize});
  AddButton(avatar, face);
  MakeImage(avatar, "Frame", Gui("avatar_frame"), {0, 0}, {kAvatarSize + 8, kAvatarSize + 8});
  player->objAvatar = face->node();

  // A long name or a large sum shrinks to stay inside the panel; a name too long is cut.
  const float textX = avatarX + kAvatarSize / 2 + 14;
  const float textWidth = kPanelSize.x / 2 - textX - 12;
  player->txtUserName = ShrinkingName(Text(panel, "TxtUserName", "", {textX + textWidth / 2, 18},
                                           {textWidth, 34}, 24, kCream, true, HAlign::Left));
  MakeImage(panel, "Coin", Gui("coin"), {textX + 13, -20}, {28, 28});
  player->txtGold = Shrinking(Text(panel, "TxtGold", "", {textX + 36 + (textWidth - 36) / 2, -20},
                                   {textWidth - 36, 32}, 26, kGold, true, HAlign::Left));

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
  AddRoundButton(node, icon, {0, 1}, kGold);
  return node;
}

// Returns the logo.
Node* BuildTopBar(Node* screen, SourthCard::Lobby::LobbyScene* lobby) {
  using Core::Model::Helper;
  BuildPlayerPanel(screen, lobby);
  platform::Image* logo = MakeImage(screen, "Logo", Gui("logo"), kLogo, kLogoSize);
  auto* logoAnchor = logo->node()->AddComponent<platform::ScreenAnchor>();
  logoAnchor->y = 1;
  logoAnchor->offsetY = kLogo.y - kDesignArea.y / 2;
  lobby->btnExit = RoundButton(screen, "BtnExit", "icon_exit", Helper::GetText("exit_game"), 0);
  lobby->btnSetting =
      RoundButton(screen, "BtnSetting", "icon_settings", Helper::GetText("setting"), 1);
  lobby->btnHelp = RoundButton(screen, "BtnHelp", "icon_help", Helper::GetText("help"), 2);
  return logo->node();
}

// A reward button: the pill with its icon in the well at the left and the caption (its first
// child).
Node* RewardButton(Node* screen, const std::string& name, const std::string& icon, float column) {
  Node* node = MakeNode(screen, name, {column * kRewardStep, 0}, kRewardSize);
  auto* anchor = node->AddComponent<platform::ScreenAnchor>();
  anchor->y = -1;
  anchor->offsetY = kRewardBottom + kRewardSize.y / 2;
  auto* face = node->AddComponent<platform::Image>();
  face->sprite = Gui("btn_reward");
  const float wellX = -kRewardSize.x / 2 + 40;
  const float captionLeft = wellX + 32, captionRight = kRewardSize.x / 2 - 16;
  Shrinking(Text(node, "Text", "", {(captionLeft + captionRight) / 2, 3},
                 {captionRight - captionLeft, 44}, 24, kCream, true));
  MakeImage(node, "Icon", Gui(icon), {wellX, 3}, {40, 40}, kGold);
  AddButton(node, face);
  return node;
}

// The mark at a reward button's top right corner while its reward waits; hidden until the
// lobby finds one.
Node* Badge(Node* button) {
  Node* badge = MakeImage(button, "Badge", Gui("badge"),
                          {kRewardSize.x / 2 - 14, kRewardSize.y / 2 - 8}, {kBadgeSize, kBadgeSize})
                    ->node();
  badge->SetActive(false);
  return badge;
}

void BuildRewardRow(Node* screen, SourthCard::Lobby::LobbyScene* lobby) {
  lobby->btnMissions = RewardButton(screen, "BtnMissions", "icon_mission", -1.5f);
  lobby->btnMission = RewardButton(screen, "BtnMission", "icon_video", -0.5f);
  lobby->btnLuckyWheel = RewardButton(screen, "BtnLuckyWheel", "icon_wheel", 0.5f);
  lobby->badgeLuckyWheel = Badge(lobby->btnLuckyWheel);
  lobby->btnGift = RewardButton(screen, "BtnGift", "icon_gift", 1.5f);
  lobby->badgeGift = Badge(lobby->btnGift);
}

void BuildTierRow(Node* screen, LobbyManager* manager) {
  // The manager spreads the row over the screen when the lobby starts; this is where it will be.
  const float w =
      LobbyManager::TierButtonWidth(platform::Screen::width(), platform::Screen::height());
  Node* row =
      MakeNode(screen, "TierRow", {-LobbyManager::kTiers * w / 2, kTierY}, {0, kTierHeight});
  const float fontSize = LobbyManager::CaptionSize(w);
  const char* names[] = {"BtnBinhDan", "BtnThieuGia", "BtnDaiGia", "BtnTaDien", "BtnDiaChu"};
  Node* buttons[LobbyManager::kTiers];
  for (int k = 0; k < LobbyManager::kTiers; ++k) {
    Node* node = MakeNode(row, names[k], {static_cast<float>(k) * w, 0}, {w, kTierHeight});
    node->pivot = {0, 0.5f};
    Text(node, "Text", "", {w / 2, 2}, {w - LobbyManager::kCaptionMargin, kTierHeight - 8},
         fontSize, manager->colorNormal, true);
    auto* image = node->AddComponent<platform::Image>();
    image->sprite = Gui("tier_tab");
    AddButton(node, image);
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
  MakeImage(tile, "Panel", Gui("panel"), {0, -kArtSize.y / 2 + 20},
            {kTileSize.x, kTileSize.y - kArtSize.y + 40});
  platform::Image* art = MakeImage(tile, "Art", Gui("tile"), {0, kArtY}, kArtSize);
  table->btnEnterTable = AddButton(tile, art);

  table->txtGoldCuoc =
      Text(tile, "TxtGoldCuoc", "", {0, kStakeY}, {kArtSize.x - 40, 30}, 22, kCream, true);

  table->txtCountUser = Text(tile, "TxtCountUser", "", {-68, kCountY}, {70, 30}, 22, kCount, true);
  table->progress = MakeBar(tile, "Progress", {38, kCountY}, {124, 18}, kCount);

  // The amount starts beside the coin, so that the longest ("200M") still clears it.
  MakeImage(tile, "Coin", Gui("coin"), {-88, kEntryY}, {34, 34});
  table->txtGoldEnterTable = Text(tile, "TxtGoldEnterTable", "", {-64 + 85, kEntryY}, {170, 40}, 27,
                                  kGold, true, HAlign::Left);

  platform::Image* join = MakeImage(tile, "Join", Gui("btn_green"), {0, kJoinY}, {170, 56});
  Text(join->node(), "Text", Helper::GetText("enter_table"), {0, 2}, {150, 40}, 22, {1, 1, 1, 1},
       true);
  return tile;
}

// Over a tile whose entry gold the player lacks: the tile dimmed and a band that says so. It takes
// no taps, so that the tile still answers with the gold it needs.
Node* BuildLockMark(Node* tile) {
  using Core::Model::Helper;
  Node* mark =
      MakeImage(tile, "Locked", Gui("white"), {0, 0}, kTileSize, {0.05f, 0.02f, 0.08f, 0.55f})
          ->node();
  MakeImage(mark, "Band", Gui("white"), {0, kCountY + 34}, {kTileSize.x, 44},
            {0.45f, 0.06f, 0.08f, 0.92f});
  Shrinking(Text(mark, "Text", Helper::GetText("table_locked"), {0, kCountY + 34},
                 {kTileSize.x - 20, 40}, 24, kCream, true));
  mark->SetActive(false);
  return mark;
}

void BuildTables(Node* screen, LobbyManager* manager) {
  Node* area = manager->node();
  area->localPosition = {0, kTileY};
  area->size = {kLegendWidth + 4 * kTileSize.x + 4 * kTileGap, kTileSize.y};
  const float left = -area->size.x / 2;

  // The captions of the tiles' rows.
  const float legendX = left + kLegendWidth / 2;
  MakeImage(area, "Legend", Gui("panel"), {legendX, (kStakeY + kEntryY) / 2},
            {kLegendWidth, kStakeY - kEntryY + 70});
  // A caption longer than the panel is wide ("Vàng vào bàn") is drawn smaller to stay on it.
  const Vec2 caption{kLegendWidth - 16, 30};
  manager->txtLabMucCuoc =
      Shrinking(Text(area, "TxtLabMucCuoc", "", {legendX, kStakeY}, caption, 20, kMuted, true));
  manager->txtLabCountPlayer =
      Shrinking(Text(area, "TxtLabCountPlayer", "", {legendX, kCountY}, caption, 20, kMuted, true));
  manager->txtLabTienVaoBan =
      Shrinking(Text(area, "TxtLabTienVaoBan", "", {legendX, kEntryY}, caption, 20, kMuted, true));

  for (int i = 0; i < LobbyManager::kTiles; ++i) {
    const float x = left + kLegendWidth + kTileGap + kTileSize.x / 2 +
                    static_cast<float>(i) * (kTileSize.x + kTileGap);
    Node* tile = BuildTile(area, i, x);
    manager->listLobbyTable[static_cast<size_t>(i)] = tile;
    manager->lockMarks[static_cast<size_t>(i)] = BuildLockMark(tile);
  }
  (void)screen;
}

// The way to the card table, in the tiles' row under their captions: a fan of cards and the
// game's name.
void BuildCardEntry(Node* area, SourthCard::Lobby::LobbyScene* lobby) {
  using Core::Model::Helper;
  const float top = kEntryY - 35 - 6;
  const float bottom = -kTileSize.y / 2;
  const Vec2 size{kLegendWidth, top - bottom};
  Node* entry = MakeNode(area, "BtnCardTable",
                         {-area->size.x / 2 + kLegendWidth / 2, (top + bottom) / 2}, size);
  auto* face = entry->AddComponent<platform::Image>();
  face->sprite = Gui("tier_tab");
  AddButton(entry, face);
  const char* fan[] = {"40", "0", "51"};
  for (int k = 0; k < 3; ++k) {
    platform::Image* card =
        MakeImage(entry, "Card" + std::to_string(k), platform::Resources::LoadSprite(fan[k]),
                  {-52 + static_cast<float>(k) * 8, 0}, {28, 39});
    card->node()->localRotation = 18 - static_cast<float>(k) * 18;
  }
  const float textX = -22, textWidth = size.x / 2 - textX - 8;
  Shrinking(Text(entry, "Text", Helper::GetText("card_table"), {textX + textWidth / 2, 10},
                 {textWidth, 28}, 21, kGold, true, HAlign::Left));
  Shrinking(Text(entry, "Hint",
                 SourthCard::Game::CardTexts::EntryGold(
                     SourthCard::Lobby::LobbyTableConfig::TienLen::Table1::goldIntoTable),
                 {textX + textWidth / 2, -14}, {textWidth, 18}, 13, kCream, false, HAlign::Left));
  lobby->btnCardTable = entry;
}

// The house banner just right of the player panel, in line with its top; while it shows, the
// logo, whose place it takes, waits smaller under it, clear of the tier row. Built before the
// popups, so that each of them, and the loading overlay, lies over it.
void BuildBanner(Node* root, Node* logo) {
  constexpr float kBannerGap = 10;
  const float bannerTop = -kTopY - kPanelSize.y / 2;
  Brivane::Popups::HouseBanner* banner =
      Popups::BuildHouseBanner(root, kPanelInset + kPanelSize.x + kBannerGap, bannerTop);
  auto* anchor = logo->GetComponent<platform::ScreenAnchor>();
  const float logoY = anchor->offsetY;
  banner->shownChanged = [logo, anchor, logoY, bannerTop](bool shown) {
    constexpr float kSmall = 0.6f;
    logo->localScale = shown ? platform::Vec3{kSmall, kSmall, 1} : platform::Vec3{1, 1, 1};
    anchor->offsetY =
        shown ? -(bannerTop + Brivane::Popups::HouseBanner::kHeight + 4 + kLogoSize.y * kSmall / 2)
              : logoY;
    anchor->Apply();
  };
}

}  // namespace

void BuildLobbyScene(Node* root) {
  Core::Model::Helper::Init();

  Node* screen = MakeNode(root, "Lobby", {0, 0}, kDesignArea);
  MakeStage(screen, "Background", Gui("lobby_bg"));

  Node* controllerNode = root->AddChild("LobbyScene");
  auto* lobby = controllerNode->AddComponent<SourthCard::Lobby::LobbyScene>();
  lobby->center = screen;

  Node* logo = BuildTopBar(screen, lobby);
  Node* tables = screen->AddChild("Tables");
  auto* manager = tables->AddComponent<LobbyManager>();
  lobby->tables = manager;
  BuildTierRow(screen, manager);
  BuildTables(screen, manager);
  BuildRewardRow(screen, lobby);
  BuildCardEntry(tables, lobby);
  BuildBanner(root, logo);

  lobby->popupSetting = Popups::BuildPopupSetting(root);
  lobby->popupGift = Popups::BuildPopupGift(root);
  lobby->popupLuckyWheel = Popups::BuildPopupLuckyWheel(root);
  lobby->popupHelp = Popups::BuildPopupHelp(root);
  lobby->popupMission = Popups::BuildPopupMission(root);
  lobby->popupPersional = Popups::BuildPopupPersional(root);
  lobby->popupExit = Popups::BuildPopupExitGame(root);
  lobby->popupNotifi = Popups::BuildPopupNotifi(root);
  // Shown while a table loads and while the app ends.
  lobby->popupLoadScene =
      MakeLoadOverlay(root, 0.92f, lobby->progress, Core::Model::Helper::GetText("loading_table"));
  // The house advert over everything.
  Popups::BuildHouseAdvert(root);
  // For a run that starts here; those of the start-up screen are alive otherwise.
  AddAppParts(root);
}

void RegisterLobbyScene(platform::SceneLoader& loader) {
  loader.Register(
      Brivane::Config::GameConfig::LobbyScene,
      {BuildLobbyScene, {"GUI", "CHIP"}, {"click", "coin", "wheel_tick", "wheel_win", "music"}});
}

}  // namespace Scenes
