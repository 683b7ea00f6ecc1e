/*
 * Draws a running history of dice rolls as two line charts, with one point per game in each
 * series. ViewXucxac passes a game's three dice to AddDice, which records and draws them in a
 * shared container, and their sum to SetXucXacTong, which uses a container of its own. A point's x
 * grows with the number of games recorded, so once the grid's columns are full the container moves
 * left to keep the newest point in view. The point and line lists must stay in game order, because
 * joining and dropping work on their ends.
 */
#include "TaiXiu/ThongKe1.h"

#include <cmath>
#include <string>

#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

namespace {
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

void Tint(platform::Node* node, platform::Color color) {
  if (auto* image = node ? node->GetComponent<platform::Image>() : nullptr) image->color = color;
}

// Null when the point has no child or that child has no label, so callers test the result before
// writing to it.
platform::Label* PointLabel(platform::Node* point) {
  if (!point || point->childCount() == 0) return nullptr;
  return point->GetChild(0)->GetComponent<platform::Label>();
}
}  // namespace

void ThongKe1::Awake() {
  DialogHandler::Awake();
  EnsureInit();
}

// AddDice and SetXucXacTong call this too, so a game recorded before Awake still finds the columns
// counted and the base positions taken.
void ThongKe1::EnsureInit() {
  if (initialised_) return;
  initialised_ = true;
  Init();
}

// Must run before the first scroll: the base positions are the containers' unscrolled x, from
// which ScrollThenDrop works out its targets. The count adds to lineDocCount, so a second run
// would double the columns.
void ThongKe1::Init() {
  if (xucxacBig1) baseXTable1_ = xucxacBig1->localPosition.x;
  if (xucxacBig2) baseXTable2_ = xucxacBig2->localPosition.x;
  if (!listLineTable1) return;
  for (int i = 0; i < listLineTable1->childCount(); ++i)
    if (listLineTable1->GetChild(i)->name() == "doc") ++lineDocCount;
}

// The panel is shown and hidden with its popup; it has no movement of its own.
void ThongKe1::Open() { DialogHandler::Open(); }
void ThongKe1::Close() { DialogHandler::Close(); }

void ThongKe1::ViewXucxac(int result1, int result2, int result3) {
  // Die 1 goes first: its step is the one that scrolls the shared dice container.
  SetXucXac1(result1);
  SetXucXac2(result2);
  SetXucXac3(result3);
  SetXucXacTong(result1 + result2 + result3);
}

void ThongKe1::SetXucXac1(int ketqua) { AddDice(1, ketqua); }
void ThongKe1::SetXucXac2(int ketqua) { AddDice(2, ketqua); }
void ThongKe1::SetXucXac3(int ketqua) { AddDice(3, ketqua); }

void ThongKe1::AddDice(int series, int ketqua) {
  EnsureInit();
  std::vector<int>& values = series == 1   ? listKetQuaXucxac1
                             : series == 2 ? listKetQuaXucxac2
                                           : listKetQuaXucxac3;
  std::vector<platform::Node*>& points = series == 1   ? listXucXac1
                                         : series == 2 ? listXucXac2
                                                       : listXucXac3;
  std::vector<platform::Node*>& lines = series == 1   ? listLine1
                                        : series == 2 ? listLine2
                                                      : listLine3;
  const platform::Color color = series == 1 ? kColorDice1 : series == 2 ? kColorDice2 : kColorDice3;
  values.push_back(ketqua);
  // Counts the games recorded, not the points on show, so x keeps growing after old points are
  // dropped and the scroll makes up for it. With 20 columns, game 21 lands at -388.3 + 35 * 20 =
  // 311.7; moved 35 to the left it stands at 276.7, where game 20 stood.
  const auto n = static_cast<float>(values.size());

  if (static_cast<int>(points.size()) >= lineDocCount) {
    // One movement of the shared container serves all three series. Series 1 keeps its oldest
    // point until the movement ends; series 2 and 3 lose theirs at once.
    if (series == 1)
      ScrollThenDrop(xucxacBig2, baseXTable2_, values.size(), points, lines);
    else
      DropOldest(points, lines);
  }

  // Face 1 stands at -95 + 34 = -61 and face 6 at -95 + 204 = 109, which is maxYTable2.
  platform::Node* point = MakePoint(xucxacBig2, minXTable2 + cellWidthTable2 * (n - 1),
                                    minYTable2 + cellHeightTable2 * static_cast<float>(ketqua));
  // The value stays recorded even if no point was made, so later games keep their own columns.
  if (!point) return;
  Tint(point, color);
  points.push_back(point);
  if (values.size() > 1) MakeLine(xucxacBig2, lines, points, color);
}

void ThongKe1::SetXucXacTong(int ketqua) {
  EnsureInit();
  listKetQuaXucxacTong.push_back(ketqua);
  const auto n = static_cast<float>(listKetQuaXucxacTong.size());

  if (static_cast<int>(listXucxacTong.size()) >= lineDocCount)
    ScrollThenDrop(xucxacBig1, baseXTable1_, listKetQuaXucxacTong.size(), listXucxacTong,
                   listLineTong);

  // Spreads totals 3 to 18 over six cell heights: 3 gives -114 + 0, and 18 gives -114 + 34 * 90 /
  // 15 = 90.
  const float y = minYTable1 + cellHeightTable2 * (6.f * static_cast<float>(ketqua) - 18.f) / 15.f;
  platform::Node* point = MakePoint(xucxacBig1, minXTable2 + cellWidthTable2 * (n - 1), y);
  if (!point) return;
  listXucxacTong.push_back(point);

  platform::Label* label = PointLabel(point);
  // Totals from 11 get a red point with white digits; lower ones keep the prefab's point colour
  // and get red digits.
  if (ketqua > 10) {
    Tint(point, kRed);
    if (label) label->color = kWhite;
  } else if (label) {
    label->color = kRed;
  }
  if (label) {
    label->text = std::to_string(ketqua);
    label->node()->SetActive(true);
  }
  if (listKetQuaXucxacTong.size() >= 2)
    MakeLine(xucxacBig1, listLineTong, listXucxacTong, kColorTotalLine);
}

platform::Node* ThongKe1::MakePoint(platform::Node* container, float x, float y) {
  if (!container || !xucxac) return nullptr;
  platform::Node* point = Core::Util::Utils::Instantiate(xucxac, container, 0, 0);
  if (!point) return nullptr;
  point->localPosition = {x, y, 0};
  point->localRotation = 0;
  point->localScale = {1, 1, 1};
  // Lines go in at the front and points at the back, so every line is drawn beneath every
  // point (a point put second would end up under the lines of the series drawn before it).
  point->SetAsLastSibling();
  return point;
}

void ThongKe1::MakeLine(platform::Node* container, std::vector<platform::Node*>& lines,
                        const std::vector<platform::Node*>& points, platform::Color color) {
  if (!line || points.size() < 2) return;
  platform::Node* segment = Core::Util::Utils::Instantiate(line, container, 0, 0);
  if (!segment) return;
  segment->SetSiblingIndex(0);
  lines.push_back(segment);
  Tint(segment, color);

  const platform::Vec3 p = points[points.size() - 2]->localPosition;
  const platform::Vec3 q = points.back()->localPosition;
  const float dx = q.x - p.x, dy = q.y - p.y;
  // With the pivot in the middle of its left edge, the segment starts at p and turns about it, so
  // length and angle alone bring its far end to q. Faces 2 then 5 give dx 35, dy 102, a length of
  // about 107.8 and an angle of about 71 degrees.
  segment->pivot = {0, 0.5f};
  segment->localPosition = p;
  segment->size = {std::sqrt(dx * dx + dy * dy), 3};
  segment->localScale = {1, 1, 1};
  segment->localRotation = std::atan2(dy, dx) * kRadToDeg;
}

// The front line joins the oldest point to the next one, so both must go together or a line would
// be left hanging from a point that is gone.
void ThongKe1::DropOldest(std::vector<platform::Node*>& points,
                          std::vector<platform::Node*>& lines) {
  if (!points.empty()) {
    points.front()->Destroy();
    points.erase(points.begin());
  }
  if (!lines.empty()) {
    lines.front()->Destroy();
    lines.erase(lines.begin());
  }
}

// With 20 columns, game 21 sends the container to baseX - 35 and game 22 to baseX - 70.
void ThongKe1::ScrollThenDrop(platform::Node* container, float baseX, size_t games,
                              std::vector<platform::Node*>& points,
                              std::vector<platform::Node*>& lines) {
  if (!container) return;
  // One column left of where the previous scroll ended: the container's x less one column
  // once that scroll is over, and still right when two games come within one movement.
  const float x =
      baseX - cellWidthTable2 * static_cast<float>(static_cast<int>(games) - lineDocCount);
  // The callback refers to lists that are members of this panel, so it may touch them only while
  // the panel's node is alive when the movement ends.
  const platform::NodeRef self = node()->ref();
  platform::Tween::MoveX(container, x, kScrollSeconds).OnComplete([self, &points, &lines] {
    if (self.alive()) DropOldest(points, lines);
  });
}

}  // namespace TaiXiu::Game
