#include "Scenes/BuildDiskShakeBoard.h"

#include <string>
#include <utility>

#include "GameCore/Model/Helper.h"
#include "Scenes/Palette.h"
#include "Scenes/ScreenKit.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Object/KeepUpright.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Scenes::DiskShakeBoard {

using namespace Kit;
using namespace Palette;
using platform::Color;
using platform::HAlign;
using platform::Node;
using platform::Vec2;
using TaiXiu::Game::DoorUtil;

namespace {

// The board, between the two columns of seats.
constexpr Vec2 kBoardCentre{0, -50};
constexpr Vec2 kBoardSize = kSize;
constexpr float kInnerLeft = -420;
constexpr float kInnerWidth = 840;
// Top row: small, the triples, big.
constexpr float kRowATop = 114;
constexpr float kRowAHeight = 136;
constexpr float kSideDoorWidth = 158;
constexpr float kMiddleWidth = 508;
constexpr float kTripleHeight = 74;
constexpr float kAnyTripleHeight = 56;
// The totals and the faces.
constexpr float kRowBTop = -28;
constexpr float kRowCTop = -122;
constexpr float kRowHeight = 88;

std::string Text(const std::string& key) { return Core::Model::Helper::GetText(key); }

std::string Ratio(int door) {
  return "1:" + std::to_string(DoorUtil::arrRatio[static_cast<size_t>(door)]);
}

// ---------------------------------------------------------------- the board

struct DoorCell {
  Vec2 centre;
  Vec2 size;
};

DoorCell DoorPlace(int door) {
  const float rowACentre = kRowATop - kRowAHeight / 2;
  if (door == DoorUtil::kSmall)
    return {{kInnerLeft + kSideDoorWidth / 2, rowACentre}, {kSideDoorWidth, kRowAHeight}};
  if (door == DoorUtil::kBig)
    return {{-kInnerLeft - kSideDoorWidth / 2, rowACentre}, {kSideDoorWidth, kRowAHeight}};
  if (door >= 1 && door <= 6) {
    const float gap = 5;
    const float w = (kMiddleWidth - 5 * gap) / 6;
    return {{-kMiddleWidth / 2 + w / 2 + static_cast<float>(door - 1) * (w + gap),
             kRowATop - kTripleHeight / 2},
            {w, kTripleHeight}};
  }
  if (door == DoorUtil::kAnyTriple)
    return {{0, kRowATop - kRowAHeight + kAnyTripleHeight / 2}, {kMiddleWidth, kAnyTripleHeight}};
  if (door >= 9 && door <= 22) {
    const float gap = 4;
    const float w = (kInnerWidth - 13 * gap) / 14;
    return {
        {kInnerLeft + w / 2 + static_cast<float>(door - 9) * (w + gap), kRowBTop - kRowHeight / 2},
        {w, kRowHeight}};
  }
  const float gap = 6;
  const float w = (kInnerWidth - 5 * gap) / 6;
  return {
      {kInnerLeft + w / 2 + static_cast<float>(door - 23) * (w + gap), kRowCTop - kRowHeight / 2},
      {w, kRowHeight}};
}

// Captions of one door: what wins and what it pays.
void DecorateDoor(Node* door, int index, TaiXiu::Game::GameTaiXiu* game) {
  const Vec2 s = door->size;
  if (index == DoorUtil::kBig || index == DoorUtil::kSmall) {
    const bool big = index == DoorUtil::kBig;
    // The big door is red with light text, the small one cream with red text.
    const Color title = big ? Color::Hex(0xfff3c4) : kRed;
    const Color sub = big ? Color::Hex(0xffe0a0) : Color::Hex(0x7a3a10);
    // The caption is as large as the door allows, even at the top of the pulse that shows the
    // result: "SMALL" is wider than "TÀI".
    const float room = (s.x - 10) / TaiXiu::Game::GameTaiXiu::kPulseScale;
    // Raised clear of the two amounts at the door's foot, which are outlined and would cover
    // the odds.
    platform::Label* name = Shrinking(MakeLabel(door, big ? "TxtTai" : "TxtXiu", "", {0, 31},
                                                {room, 50}, 44, title, true, big ? 2.f : 0.f));
    if (big)
      game->txtTai = name->node();
    else
      game->txtXiu = name->node();
    MakeLabel(door, "Range", big ? "11 - 17" : "4 - 10", {0, -1}, {s.x, 20}, 17, sub, true);
    MakeLabel(door, "Pays", "1:1", {0, -19}, {s.x, 18}, 15, sub);
    return;
  }
  if (index >= 1 && index <= 6) {
    for (int k = 0; k < 3; ++k)
      MakeImage(door, "Die" + std::to_string(k), Die(index),
                {static_cast<float>(k - 1) * 21, s.y / 2 - 19}, {20, 20});
    MakeLabel(door, "Pays", Ratio(index), {0, -1}, {s.x, 16}, 14, kCream, true);
    return;
  }
  if (index == DoorUtil::kAnyTriple) {
    MakeLabel(door, "Name", Text("any_triple"), {-70, 8}, {300, 24}, 21, kGold, true, 1.5f);
    MakeLabel(door, "Pays", Ratio(index), {-70, -14}, {300, 18}, 15, kCream, true);
    for (int f = 1; f <= 6; ++f)
      MakeImage(door, "Die" + std::to_string(f), Die(f),
                {-s.x / 2 + 22 + static_cast<float>((f - 1) % 2) * 16,
                 (f <= 2 ? 12.f : (f <= 4 ? -2.f : -16.f))},
                {14, 14});
    return;
  }
  if (index >= 9 && index <= 22) {
    MakeLabel(door, "Total", std::to_string(index - 5), {0, 22}, {s.x, 34}, 30, kGold, true, 1.5f);
    MakeLabel(door, "Pays", Ratio(index), {0, -1}, {s.x, 16}, 13, kCream, true);
    return;
  }
  const int face = index - 22;
  MakeImage(door, "Die", Die(face), {-s.x / 2 + 34, 8}, {44, 44});
  MakeLabel(door, "Pays", Ratio(index), {22, 8}, {70, 22}, 20, kGold, true, 1.5f);
}

// Where a door shows the table's and the player's gold on it.
std::pair<Vec2, Vec2> AmountPlaces(int index, Vec2 size) {
  if (index == DoorUtil::kAnyTriple) return {{170, 9}, {170, -12}};
  if (index >= 1 && index <= 6) return {{0, -17}, {0, -30}};
  const float bottom = -size.y / 2;
  if (index == DoorUtil::kBig || index == DoorUtil::kSmall)
    return {{0, bottom + 27}, {0, bottom + 10}};
  return {{0, bottom + 28}, {0, bottom + 12}};
}

// Where chips pile on a door, from its centre: a lower corner, clear of what wins and what it
// pays. The amounts are drawn over the pile with an outline, so they stay readable too.
Vec2 ChipCorner(int index, Vec2 size) {
  const float r = kChipSize / 2;
  if (index == DoorUtil::kAnyTriple) return {size.x / 2 - r - 3, 0};
  // The narrow doors keep their pile low, under the odds.
  if (index >= 9 && index <= 22) return {size.x / 2 - r + 1, -size.y / 2 + r};
  if (index >= 1 && index <= 6) return {size.x / 2 - r - 1, -size.y / 2 + r};
  return {size.x / 2 - r - 3, -size.y / 2 + r + 3};
}

// The turning highlight of a winning door: soft rays with a still gold frame inside them.
Node* MakeLight(Node* layer, int index, const DoorCell& cell) {
  Node* light = MakeNode(layer, "Light_" + std::to_string(index), cell.centre, cell.size);
  const float reach = std::min(cell.size.x, cell.size.y) * 0.95f;
  MakeImage(light, "Glow", Gui("circle"), {0, 0}, {reach, reach}, Color{1, 0.9f, 0.45f, 0.28f});
  for (int r = 0; r < 6; ++r) {
    platform::Image* ray = MakeImage(light, "Ray" + std::to_string(r), Gui("white"), {0, 0},
                                     {reach * 0.16f, reach}, Color{1, 0.92f, 0.55f, 0.22f});
    ray->node()->localRotation = static_cast<float>(r) * 30;
  }
  platform::Image* frame =
      MakeImage(light, "Frame", Gui("door_glow"), {0, 0}, {cell.size.x + 20, cell.size.y + 20});
  frame->node()->AddComponent<TaiXiu::Game::KeepUpright>();
  light->SetActive(false);
  return light;
}

}  // namespace

const platform::Sprite* Die(int face) { return Gui("GUI_" + std::to_string(face - 1)); }

void Build(Node* table, Node* lights, Node* amounts, TaiXiu::Game::GameTaiXiu* game) {
  MakeImage(table, "BoardFrame", Gui("board"), kBoardCentre, kBoardSize);
  Node* doors = MakeNode(table, "Board", {0, 0}, {kBoardSize.x, kBoardSize.y});
  for (int i = 0; i < DoorUtil::kDoorCount; ++i) {
    const DoorCell cell = DoorPlace(i);
    Node* door = MakeNode(doors, "Door_" + std::to_string(i), cell.centre, cell.size);
    auto* image = door->AddComponent<platform::Image>();
    if (i == DoorUtil::kBig) {
      image->sprite = Gui("door_big");
    } else if (i == DoorUtil::kSmall) {
      image->sprite = Gui("door_small");
    } else {
      image->sprite = Gui("door");
      image->color = (i >= 1 && i <= 8) ? kTripleTint : (i <= 22 ? kTotalsTint : kFacesTint);
    }
    AddButton(door, image, 0.6f);
    auto* bet = door->AddComponent<TaiXiu::Game::DoorBet>();
    DecorateDoor(door, i, game);
    bet->light = MakeLight(lights, i, cell);
    bet->chipCorner = ChipCorner(i, cell.size);
    const auto [totalAt, mineAt] = AmountPlaces(i, cell.size);
    // Amounts keep inside their door: a long one is drawn smaller rather than over its
    // neighbour.
    const float font = (i >= 1 && i <= 6) || (i >= 9 && i <= 22) ? 14.f : 17.f;
    const Vec2 box{cell.size.x - 4, font + 4};
    bet->txtTotalGoldBet =
        Shrinking(MakeLabel(amounts, "Total_" + std::to_string(i), "", cell.centre + totalAt, box,
                            font, {1, 1, 1, 1}, true, 2),
                  2);
    bet->txtMeGoldBet = Shrinking(MakeLabel(amounts, "Mine_" + std::to_string(i), "",
                                            cell.centre + mineAt, box, font, kMine, true, 2),
                                  2);
    game->arrDoorBet.push_back(door);
  }
}

}  // namespace Scenes::DiskShakeBoard
