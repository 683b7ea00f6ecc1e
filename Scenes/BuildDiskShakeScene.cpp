#include "Scenes/BuildDiskShakeScene.h"

#include "Scenes/BuildCoachMarks.h"
#include "Scenes/BuildDiskShakeBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/HomeDesk/HomeDesk.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Util/Utils.h"
#include "Lobby/LobbyTableConfig.h"
#include "Popups/HouseAdPresenter.h"
#include "Popups/PopupHelp.h"
#include "Popups/PopupNavigator.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "Scenes/Popups/PopupLayout.h"
#include "Scenes/ScreenKit.h"
#include "TaiXiu/Chips/AllButtonChips.h"
#include "TaiXiu/Chips/BetControls.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Games/TableGuide.h"
#include "TaiXiu/Object/BatDia.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Object/KeepUpright.h"
#include "TaiXiu/Player/BotTaiXiu.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "TaiXiu/Player/SeatAnchor.h"
#include "TaiXiu/RowThongKe.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "TaiXiu/ThongKe1.h"
#include "platform/CachedPicture.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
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
using TaiXiu::Game::DoorUtil;

namespace {

// ---------------------------------------------------------------- layout (canvas units)

constexpr Vec2 kBoardSize = DiskShakeBoard::kSize;

// The dealer's spot, the clock and the bowl.
constexpr Vec2 kDealer{0, 262};
constexpr Vec2 kDealerSize{310, 170};
constexpr Vec2 kNotice{0, 158};
// The clock sits between the dealer and the bowl's corner; the road of results has the other
// side of the dealer.
constexpr Vec2 kClock{222, 270};
constexpr float kClockSize = 104;
// The bowl shakes and opens here, over the middle of the board; its corner during the betting
// window is (335, 335) from here.
constexpr Vec2 kBowlHome{0, -45};
constexpr float kBowlSize = 240;
constexpr float kPlateSize = 230;
constexpr float kBigDieSize = 66;
constexpr float kShakeSeconds = kBowlShakeSeconds;

// The road of results: top left, between the seats and the dealer, under the banner strip and above
// the board; as wide as the narrowest window leaves between the seats and the dealer. The dealer's
// notices are drawn over it.
constexpr int kRoadColumns = 14;
constexpr int kRoadRows = 6;
constexpr float kRoadCell = 18;
constexpr float kRoadPad = 5;
constexpr float kRoadLine = 16;  // one caption line
constexpr float kRoadRight = -167;
constexpr float kRoadBottom = 145;
constexpr float kTripleMark = 8;
constexpr float kCountSlot = 38;  // a side's mark and count

// Seats: three on each side, the human player below the left ones.
constexpr Vec2 kSeatSize{120, 154};
constexpr float kSeatInset = 70;
constexpr float kSeatRows[3] = {205, 45, -115};
constexpr float kMySeatY = -275;
constexpr float kChipSize = DiskShakeBoard::kChipSize;

// The chip selector.
constexpr float kSelectorY = -300;
constexpr float kSelectorChip = 62;
constexpr float kSelectorStep = 78;
// The bet controls, two on each side of the chip row.
constexpr Vec2 kControlSize{78, 40};
constexpr float kControlNear = 284;
constexpr float kControlFar = 370;
// The legend of the doors' two amounts, between the board and the chip row.
constexpr float kLegendY = -252;
// The seal of the game's dice, on the legend's line, right of it up to the board's edge.
constexpr float kSealLeft = 130;
constexpr float kSealRight = 425;

// ---------------------------------------------------------------- helpers

std::string Text(const std::string& key) { return Core::Model::Helper::GetText(key); }

// ---------------------------------------------------------------- seats

TaiXiu::Game::PlayerTaiXiu* BuildSeat(Node* seats, int index, float side, float y, Node* chipPref,
                                      platform::AudioSource* winSound) {
  Node* seat = MakeNode(seats, "Seat_" + std::to_string(index), {side * 500, y}, kSeatSize);
  auto* anchor = seat->AddComponent<TaiXiu::Game::SeatAnchor>();
  anchor->side = side;
  anchor->inset = kSeatInset;
  const bool me = index == 0;
  MakeImage(seat, "Panel", Gui("seat"), {0, 0}, kSeatSize,
            me ? Color{1, 0.93f, 0.7f, 1} : Color{1, 1, 1, 1});
  auto* player = seat->AddComponent<TaiXiu::Game::PlayerTaiXiu>();
  player->isMe = me;
  platform::Image* avatar = MakeFace(seat, "Avatar", Gui("GUI_6"), {0, 23}, {84, 84});
  player->objAvatar = avatar->node();
  player->btnShowNotional = AddButton(avatar->node(), avatar, 0.6f);
  MakeImage(avatar->node(), "Frame", Gui("avatar_frame"), {0, 0}, {90, 90});
  // A win or a loss rises over the seat's own avatar, so that it is neither hidden under the next
  // seat nor pushed off the top of the screen.
  AddSeatTexts(seat, player, me, {0, 0}, kSeatSize.x + 4);
  if (me) {
    // What the last game came to, beside the seat, over the controls at its side.
    player->txtNet = MakeBubble(seat, "Net", {kSeatSize.x / 2 + 70, 25}, {132, 28}, 17, 8);
  }
  player->chipPref = chipPref;
  player->audioWin = winSound;
  return player;
}

// ---------------------------------------------------------------- bowl and dice

void BuildBowl(Node* table, TaiXiu::Game::GameTaiXiu* game) {
  Node* home = MakeNode(table, "BowlHome", kBowlHome, {kBowlSize, kBowlSize});
  platform::Image* plate =
      MakeImage(home, "XucXacBig", Gui("plate"), {0, 0}, {kPlateSize, kPlateSize});
  game->XucXacBig = plate->node();
  const Vec2 dice[3] = {{-34, 24}, {36, 20}, {0, -36}};
  for (int i = 0; i < 3; ++i)
    MakeImage(plate->node(), "Die" + std::to_string(i), DiskShakeBoard::Die(i + 1), dice[i],
              {kBigDieSize, kBigDieSize});
  plate->node()->SetActive(false);

  // The total rides on the plate's rim, so that it goes with the plate to the dealer.
  platform::Image* badge =
      MakeImage(plate->node(), "BgOpenTimer", Gui("clock_bg"), {138, -30}, {96, 96});
  game->bgOpentTimer = badge->node();
  game->txtTimerOpen =
      MakeLabel(badge->node(), "TxtTimerOpen", "", {0, 0}, {86, 50}, 44, kGold, true, 2);
  badge->node()->SetActive(false);

  platform::Image* lid = MakeImage(home, "BatDia", Gui("bowl"), {0, 0}, {kBowlSize, kBowlSize});
  Node* bowl = lid->node();
  auto* animator = bowl->AddComponent<platform::Animator>();
  auto* batDia = bowl->AddComponent<TaiXiu::Game::BatDia>();
  batDia->anim = animator;
  AddSound(bowl, "bowl_lift");
  batDia->audioShake = AddSound(bowl, "dice_shake");

  // The shake: the lid rattles side to side and tilts, strongest in the middle.
  platform::AnimationClip shake;
  shake.length = kShakeSeconds;
  platform::AnimationTrack x{"", platform::AnimationTrack::Property::PositionX, {}};
  platform::AnimationTrack y{"", platform::AnimationTrack::Property::PositionY, {}};
  platform::AnimationTrack turn{"", platform::AnimationTrack::Property::Rotation, {}};
  const int steps = 28;
  for (int k = 0; k <= steps; ++k) {
    const float t = kShakeSeconds * static_cast<float>(k) / steps;
    const float strength = k == 0 || k == steps ? 0 : std::sin(3.14159f * t / kShakeSeconds);
    const float sign = k % 2 ? 1.f : -1.f;
    x.keys.emplace_back(t, sign * 16 * strength);
    y.keys.emplace_back(t, (k % 4 < 2 ? 1.f : -1.f) * 7 * strength);
    turn.keys.emplace_back(t, -sign * 7 * strength);
  }
  shake.tracks = {x, y, turn};
  shake.onEnd = [batDia] { batDia->Finish(); };
  animator->AddState(TaiXiu::Game::BatDia::kShakeState, std::move(shake));
  animator->AddState(TaiXiu::Game::BatDia::kRestState, platform::AnimationClip{});
  game->batDia = bowl;
}

// ---------------------------------------------------------------- the road of results

void BuildRoad(Node* table, TaiXiu::Game::GameTaiXiu* game) {
  const float gridW = kRoadColumns * kRoadCell, gridH = kRoadRows * kRoadCell;
  const Vec2 size{gridW + 2 * kRoadPad, gridH + 2 * kRoadLine + 3 * kRoadPad};
  const Vec2 centre{kRoadRight - size.x / 2, kRoadBottom + size.y / 2};
  platform::Image* back =
      MakeFace(table, "Road", Gui("white"), centre, size, Color{0, 0, 0, 0.42f});
  Node* panel = back->node();
  auto* road = panel->AddComponent<TaiXiu::Game::RoadStrip>();
  road->btnOpen = AddButton(panel, back, 0.6f);
  // The road's many cells change only when a game is added: they are copied as one picture.
  panel->AddComponent<platform::CachedPicture>();

  // The captions on two lines: the streak, then the big, small and triple counts of the last 20
  // games; under them those of the last 100. Each count has its side's mark before it.
  const float left = -size.x / 2 + kRoadPad, right = size.x / 2 - kRoadPad;
  const float rowY[2] = {size.y / 2 - kRoadPad - kRoadLine / 2,
                         size.y / 2 - kRoadPad - 1.5f * kRoadLine};
  const float countsLeft = right - 3 * kCountSlot;
  road->txtStreak =
      Shrinking(MakeLabel(panel, "TxtStreak", "", {(left + countsLeft - 64) / 2, rowY[0]},
                          {countsLeft - 64 - left, kRoadLine}, 14, kGold, true, 0, HAlign::Left));
  const int windows[2] = {TaiXiu::Game::RoadStrip::kShortCount,
                          TaiXiu::Game::RoadStrip::kLongCount};
  const Color marks[3] = {
      TaiXiu::Game::ThongKe1::kRed, {1, 1, 1, 1}, TaiXiu::Game::RoadStrip::kNeitherColor};
  for (int r = 0; r < 2; ++r) {
    Shrinking(MakeLabel(
        panel, "TxtLast" + std::to_string(windows[r]),
        Core::Util::Utils::ReplaceAll(Text("road_last_n"), "{n}", std::to_string(windows[r])),
        {countsLeft - 32, rowY[r]}, {60, kRoadLine}, 13, kMuted, false, 0, HAlign::Right));
    for (int k = 0; k < 3; ++k) {
      const float x = countsLeft + static_cast<float>(k) * kCountSlot;
      MakeImage(panel, "Mark" + std::to_string(k), Gui("circle"), {x + 8, rowY[r]},
                k < 2 ? Vec2{10, 10} : Vec2{kTripleMark, kTripleMark}, marks[k]);
      platform::Label* count =
          MakeLabel(panel, "Count" + std::to_string(windows[r]) + "_" + std::to_string(k), "0",
                    {x + 26, rowY[r]}, {24, kRoadLine}, 13, kCream, true, 0, HAlign::Left);
      (r == 0 ? road->shortCounts : road->longCounts)[static_cast<size_t>(k)] = count;
    }
  }

  // The grid: faint lines between the cells, and a column of cells for each run of one side.
  const float gridTop = -size.y / 2 + kRoadPad + gridH, gridLeft = left;
  for (int c = 1; c < kRoadColumns; ++c)
    MakeImage(panel, "GridColumn", Gui("white"),
              {gridLeft + static_cast<float>(c) * kRoadCell, gridTop - gridH / 2}, {1, gridH},
              kGridLine);
  for (int r = 0; r <= kRoadRows; ++r)
    MakeImage(panel, "GridRow", Gui("white"),
              {gridLeft + gridW / 2, gridTop - static_cast<float>(r) * kRoadCell}, {gridW, 1},
              kGridLine);
  for (int c = 0; c < kRoadColumns; ++c) {
    Node* column =
        MakeNode(panel, "Column_" + std::to_string(c),
                 {gridLeft + (static_cast<float>(c) + 0.5f) * kRoadCell, gridTop - gridH / 2},
                 {kRoadCell, gridH});
    for (int r = 0; r < kRoadRows; ++r) {
      const Vec2 at{0, gridH / 2 - (static_cast<float>(r) + 0.5f) * kRoadCell};
      platform::Image* cell = MakeImage(column, "Cell_" + std::to_string(r), Gui("circle"), at,
                                        {kRoadCell - 3, kRoadCell - 3});
      MakeLabel(cell->node(), "Text", "", {0, 0}, {kRoadCell, kRoadCell}, 10, kRed, true);
      // A triple's mark: a gold dot on the cell's upper right, where it reads at any size.
      MakeImage(cell->node(), "Triple", Gui("circle"), {kRoadCell * 0.34f, kRoadCell * 0.34f},
                {kTripleMark, kTripleMark}, kGold)
          ->node()
          ->SetActive(false);
    }
    road->columns.push_back(column->AddComponent<TaiXiu::Game::RowThongKe>());
  }
  road->txtEmpty = MakeLabel(panel, "TxtEmpty", Text("road_empty"), {0, gridTop - gridH / 2},
                             {gridW - 20, gridH}, 15, kCream, false, 1.5f);
  road->txtEmpty->wrap = true;
  game->roadStrip = road;
}

// ---------------------------------------------------------------- the top of the table

void BuildClock(Node* hud, TaiXiu::Game::GameTaiXiu* game) {
  Node* clock = MakeNode(hud, "Clock", kClock, {kClockSize, kClockSize});
  MakeImage(clock, "Bg", Gui("clock_bg"), {0, 0}, {kClockSize, kClockSize});
  platform::Image* ring =
      MakeImage(clock, "Ring", Gui("clock_ring"), {0, 0}, {kClockSize, kClockSize}, kGold);
  ring->fillMethod = platform::FillMethod::Radial360;
  game->bgCountTime = ring;
  game->txtTimer = MakeLabel(clock, "TxtTimer", "15", {0, 0}, {80, 48}, 42, {1, 1, 1, 1}, true, 2);
  game->clock = clock;
  clock->SetActive(false);
}

// The menu button's right and top edges, from the window's left and top edges.
constexpr float kMenuRight = 44 + 62 / 2.f;
constexpr float kMenuTop = 40 - 62 / 2.f;
constexpr float kBannerGap = 10;

platform::Button* RoundButton(Node* hud, const std::string& name, const std::string& icon,
                              float anchorX, float offsetX) {
  Node* node = MakeNode(hud, name, {0, 0}, {62, 62});
  auto* anchor = node->AddComponent<platform::ScreenAnchor>();
  anchor->x = anchorX;
  anchor->offsetX = offsetX;
  anchor->y = 1;
  anchor->offsetY = -40;
  return AddRoundButton(node, icon, {0, 0}, {1, 1, 1, 1});
}

void BuildSelector(Node* hud, TaiXiu::Game::BotTaiXiu* bot) {
  Node* row = MakeNode(hud, "ChipSelector", {0, kSelectorY}, {6 * kSelectorStep, 80});
  auto* selector = row->AddComponent<TaiXiu::Chips::AllButtonChips>();
  for (int i = 0; i < 6; ++i) {
    Node* chip = MakeNode(row, "Chip_" + std::to_string(i),
                          {(static_cast<float>(i) - 2.5f) * kSelectorStep, 0},
                          {kSelectorChip, kSelectorChip});
    auto* image = chip->AddComponent<platform::Image>();
    image->sprite = Sprite("CHIP", TaiXiu::Chips::AllButtonChips::kNames[static_cast<size_t>(i)]);
    platform::Button* button = AddButton(chip, image);
    // Dims the chip, its key and its ring while the gold does not pay for it.
    chip->AddComponent<platform::CanvasGroup>();
    MakeLabel(chip, "Key", std::to_string(i + 1), {0, -41}, {30, 16}, 13, kMuted);
    MakeImage(chip, "Ring", Gui("chip_ring"), {0, 0}, {kSelectorChip * 1.2f, kSelectorChip * 1.2f})
        ->node()
        ->SetActive(false);
    selector->listButtonChip[static_cast<size_t>(i)] = button;
  }
  if (bot) bot->chips = selector;
}

// One bet control: a caption on a small button, its keys written under it as the chips' are.
platform::Button* BuildControl(Node* hud, const std::string& name, float x,
                               const std::string& sprite, const std::string& caption,
                               const std::string& keys) {
  Node* control = MakeNode(hud, name, {x, kSelectorY}, kControlSize);
  // Dims the whole control while bets are closed.
  control->AddComponent<platform::CanvasGroup>();
  platform::Image* face = MakeFace(control, "Face", Gui(sprite), {0, 0}, kControlSize);
  Shrinking(MakeLabel(face->node(), "Text", caption, {0, 1}, {kControlSize.x - 8, 24}, 17,
                      {1, 1, 1, 1}, true, 1.5f),
            2);
  MakeLabel(control, "Key", keys, {0, -41}, {kControlSize.x + 10, 16}, 13, kMuted);
  return AddButton(control, face);
}

void BuildControls(Node* hud, TaiXiu::Game::PlayerTaiXiu* me) {
  Node* holder = hud->AddChild("BetControls");
  auto* controls = holder->AddComponent<TaiXiu::Chips::BetControls>();
  controls->seat = me;
  controls->btnUndo = BuildControl(hud, "BtnUndo", -kControlFar, "btn_grey", Text("bet_undo"), "U");
  controls->btnClear =
      BuildControl(hud, "BtnClear", -kControlNear, "btn_red", Text("bet_clear"), "C");
  controls->btnRebet =
      BuildControl(hud, "BtnRebet", kControlNear, "btn_blue", Text("bet_rebet"), "R / Space");
  controls->btnDouble =
      BuildControl(hud, "BtnDouble", kControlFar, "btn_green", Text("bet_double"), "D");
}

// Says which of a door's two amounts is whose, in their colours and in the order a door shows
// them: the table's above the player's.
void BuildLegend(Node* table) {
  Node* legend = MakeNode(table, "Legend", {0, kLegendY}, {240, 22});
  const struct {
    const char* name;
    const char* key;
    Color color;
    float x;
  } entries[] = {{"All", "legend_all", {1, 1, 1, 1}, -110}, {"Mine", "legend_mine", kMine, 10}};
  for (const auto& entry : entries) {
    MakeImage(legend, std::string(entry.name) + "Dot", Gui("circle"), {entry.x, 0}, {12, 12},
              entry.color);
    Shrinking(MakeLabel(legend, entry.name, Text(entry.key), {entry.x + 58, 0}, {100, 20}, 15,
                        entry.color, true, 1.5f, HAlign::Left));
  }
}

// The first-table guide over the table and under every popup: a gold frame around the part a
// step is about and a bubble with its text, Next and Skip.
TaiXiu::Game::TableGuide* BuildGuide(Node* root, Node* table, Node* hud,
                                     TaiXiu::Game::GameTaiXiu* game) {
  Node* node = MakeNode(root, "Guide", {0, 0}, kDesignArea);
  auto* guide = node->AddComponent<TaiXiu::Game::TableGuide>();
  guide->game = game;
  BuildCoachMarks(node, guide, {470, 150}, 8, 76);
  // The controls flank the chip row: one frame around them all.
  Node* controls = MakeNode(hud, "GuideControls", {0, kSelectorY},
                            {2 * kControlFar + kControlSize.x, kControlSize.y + 30});
  guide->targets = {
      hud->Find("Clock"), hud->Find("ChipSelector"), table->Find("BoardLayer/BoardFrame"),
      controls,           table->Find("Road"),       table->Find("BoardLayer/BoardFrame")};
  guide->bubbleAt = {Vec2{-130, 240}, Vec2{0, -165},  Vec2{0, 255},
                     Vec2{0, -165},   Vec2{200, 230}, Vec2{0, 255}};
  return guide;
}
}  // namespace

void BuildDiskShakeScene(Node* root) {
  Core::Model::Helper::Init();
  // Opened straight from the command line, the table has no lobby before it: it is the first
  // table of the tier asked for.
  using Brivane::Config::GameStatic;
  if (GameStatic::goldEnterTable() <= 0)
    GameStatic::goldEnterTable() =
        SourthCard::Lobby::LobbyTableConfig::EntryGoldOfTier(Core::Model::LaunchOptions::tier());
  Node* table = MakeNode(root, "Table", {0, 0}, kDesignArea);
  MakeStage(table, "Felt", Gui("felt"));

  // The controller is made first so that the screen can hand it its parts, and its node comes
  // last so that it starts after everything it drives.
  Node* controllerNode = root->AddChild("GameTaiXiu");
  auto* game = controllerNode->AddComponent<TaiXiu::Game::GameTaiXiu>();
  game->audioTick = AddSound(controllerNode, "tick", 0.7f);
  TaiXiu::Game::BotTaiXiu* bot = nullptr;
  if (Core::Model::LaunchOptions::autoplay())
    bot = controllerNode->AddComponent<TaiXiu::Game::BotTaiXiu>();

  platform::Image* dealer = MakeImage(table, "ChuBan", Gui("dealer"), kDealer, kDealerSize);
  game->chuBan = dealer->node();

  {
    // Doors, then their highlights, then the seats with the chips, then the amounts on top.
    // All four share the table's frame: chips fly to doors' and the dealer's local positions.
    Node* boardLayer = MakeNode(table, "BoardLayer", {0, 0}, {kBoardSize.x, kBoardSize.y});
    Node* lights = MakeNode(table, "Lights", {0, 0}, {kBoardSize.x, kBoardSize.y});
    Node* seats = MakeNode(table, "Seats", {0, 0}, kDesignArea);
    Node* amounts = MakeNode(table, "Amounts", {0, 0}, {kBoardSize.x, kBoardSize.y});
    DiskShakeBoard::Build(boardLayer, lights, amounts, game);

    Node* chipPref = MakeNode(seats, "ChipPref", {0, 0}, {kChipSize, kChipSize});
    auto* chipImage = chipPref->AddComponent<platform::Image>();
    chipImage->sprite = Sprite("CHIP", "CHIP_0");
    chipImage->raycastTarget = false;
    AddSound(chipPref, "chip", 0.8f);
    chipPref->SetActive(false);

    // The human player hears the big win; the computer players' wins chink softly.
    platform::AudioSource* bigWin = AddSound(controllerNode, "win");
    platform::AudioSource* smallWin = AddSound(controllerNode, "coin", 0.5f);
    auto* me = BuildSeat(seats, 0, -1, kMySeatY, chipPref, bigWin);
    me->audioLose = AddSound(controllerNode, "lose", 0.8f);
    game->listPlayer.push_back(me->node());
    for (int s = 1; s <= 6; ++s) {
      const float side = s <= 3 ? -1.f : 1.f;
      auto* seat = BuildSeat(seats, s, side, kSeatRows[(s - 1) % 3], chipPref, smallWin);
      game->listPlayer.push_back(seat->node());
    }
    std::vector<Node*> doors;
    for (Node* door : game->arrDoorBet) doors.push_back(door);
    for (Node* n : game->listPlayer)
      n->GetComponent<TaiXiu::Game::PlayerTaiXiu>()->listCuaDat = doors;
    if (bot) {
      bot->doors = doors;
      bot->seat = me;
    }
  }

  BuildRoad(table, game);

  Node* notice = MakeNode(table, "HomeDesk", kNotice, {600, 40});
  auto* homeDesk = notice->AddComponent<Brivane::HomeDesk::HomeDesk>();
  homeDesk->txtNotifi =
      MakeLabel(notice, "TxtNotifi", "", {0, 0}, {600, 40}, 26, kGold, true, 2.5f);
  homeDesk->txtNotifi->color.a = 0;
  homeDesk->txtNotifi->node()->SetActive(false);

  BuildBowl(table, game);

  Node* hud = MakeNode(root, "Hud", {0, 0}, kDesignArea);
  BuildClock(hud, game);
  game->btnNavigator = RoundButton(hud, "BtnNavigator", "icon_menu", -1, 44);
  game->btnExit = RoundButton(hud, "BtnExit", "icon_exit", 1, -44);
  BuildSelector(hud, bot);
  BuildControls(hud, game->Seat(0));
  BuildLegend(table);
  game->txtSeal =
      Shrinking(MakeLabel(table, "TxtSeal", "", {(kSealLeft + kSealRight) / 2, kLegendY},
                          {kSealRight - kSealLeft, 20}, 15, kCream, false, 1.5f, HAlign::Right));
  game->txtSeal->node()->SetActive(false);

  // The house banner just right of the menu button, its top in line with the button's; over
  // the table and under every popup.
  Scenes::Popups::BuildHouseBanner(root, kMenuRight + kBannerGap, kMenuTop);
  TaiXiu::Game::TableGuide* guide = BuildGuide(root, table, hud, game);

  Node* popups = MakeNode(root, "Popups", {0, 0}, kDesignArea);
  game->popups.popupMessanger = Scenes::Popups::BuildPopupMessanger(popups);
  game->popups.popupNavigator = Scenes::Popups::BuildPopupNavigator(popups);
  game->popups.popupThongKe = Scenes::Popups::BuildPopupThongKe(popups);
  game->popups.popupNavigator->GetComponent<Brivane::Popups::PopupNavigator>()->popupThongKe =
      game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  game->popups.popupSetting = Scenes::Popups::BuildPopupSetting(popups);
  game->popups.popupPersional = Scenes::Popups::BuildPopupPersional(popups);
  game->popups.popupHelp = Scenes::Popups::BuildPopupHelp(popups);
  game->popups.popupNavigator->GetComponent<Brivane::Popups::PopupNavigator>()->popupHelp =
      game->popups.popupHelp->GetComponent<Core::Dialog::DialogHandler>();
  game->popups.popupHelp->GetComponent<Brivane::Popups::PopupHelp>()->replayGuide = [guide] {
    guide->Begin();
  };
  game->popups.popupMenu = Scenes::Popups::BuildPopupMenu(popups);
  game->popups.popExitGame = Scenes::Popups::BuildPopupExitGame(popups);
  game->popups.popupNotifi = Scenes::Popups::BuildPopupNotifi(popups);
  // Shown while the lobby loads.
  game->popups.popupLoadScene = MakeLoadOverlay(popups, 0.8f, game->popups.progressLoad);

  // The house advert over everything.
  Scenes::Popups::BuildHouseAdvert(root);
  Brivane::Popups::HouseAdPresenter::UseForThisRun();

  // Last in the tree: it wakes and starts after every part of the screen.
  controllerNode->SetAsLastSibling();
}

void RegisterDiskShakeScene(platform::SceneLoader& loader) {
  loader.Register(Brivane::Config::GameConfig::GameScene,
                  {BuildDiskShakeScene,
                   {"GUI", "CHIP"},
                   {"click", "chip", "dice_shake", "bowl_lift", "win", "lose", "tick", "coin"}});
}

}  // namespace Scenes
