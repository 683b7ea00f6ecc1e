/*
 * Shows a ResultRoad in a fixed set of row objects. Awake sizes the road and notes where the rows
 * stand, Start draws everything through Show, and from then on Add touches only the row of the
 * newest column. The number of rows in use, used_, ties the two paths together: Show sets it from
 * the road, StartColumn raises it until the strip is full, and the newest column is in the row at
 * used_ - 1.
 */
#include "TaiXiu/Stats/RoadStrip.h"

#include <algorithm>
#include <string>

#include "GameCore/Model/Helper.h"
#include "GameCore/Util/Utils.h"
#include "TaiXiu/RowThongKe.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Model::Helper;
using Core::Util::Utils;

namespace {

std::string SideName(ResultRoad::Side side) {
  switch (side) {
    case ResultRoad::Side::Big:
      return Helper::GetText("road_big");
    case ResultRoad::Side::Small:
      return Helper::GetText("road_small");
    case ResultRoad::Side::Neither:
      break;
  }
  return Helper::GetText("road_neither");
}

RowThongKe::Mode ModeOf(ResultRoad::Side side) {
  switch (side) {
    case ResultRoad::Side::Big:
      return RowThongKe::Mode::TAI;
    case ResultRoad::Side::Small:
      return RowThongKe::Mode::XIU;
    case ResultRoad::Side::Neither:
      break;
  }
  return RowThongKe::Mode::UNKNOW;
}

}  // namespace

void RoadStrip::Awake() {
  Helper::Init();
  // The road must break its columns where the cells run out, so its height is taken from the first
  // row; without one it is 6.
  const int rows = columns.empty() || !columns.front() ? 6 : columns.front()->node()->childCount();
  road_ = ResultRoad(rows);
  // Taken before any scrolling, while the rows stand in their first order. A missing row still
  // gets an entry, so that the indices match those of columns.
  for (RowThongKe* row : columns) columnX_.push_back(row ? row->node()->localPosition.x : 0);
  if (btnOpen)
    btnOpen->AddListener([this] {
      if (_callbackClick) _callbackClick();
    });
}

// The rows have switched their cells off by now.
void RoadStrip::Start() { Show(); }

void RoadStrip::Add(int d1, int d2, int d3) {
  road_.Add(d1, d2, d3);
  if (!columns.empty()) {
    const ResultRoad::Column& column = road_.Columns().back();
    // A column of one cell has just been opened by this game. It needs its row before the fill
    // below, which also ensures that used_ is at least 1 when it serves as an index.
    if (column.cells.size() == 1) StartColumn(column.side);
    if (RowThongKe* row = columns[used_ - 1]) FillCell(row, column.side, column.cells.back());
  }
  ShowCaptions();
}

void RoadStrip::StartColumn(ResultRoad::Side side) {
  if (used_ < columns.size()) {
    ++used_;
  } else {
    // The oldest column's row becomes the newest, at the right end.
    std::rotate(columns.begin(), columns.begin() + 1, columns.end());
    // The rotation moves only the pointers, so each row is then put at the x of its new place.
    for (size_t i = 0; i < columns.size() && i < columnX_.size(); ++i)
      if (columns[i]) columns[i]->node()->localPosition.x = columnX_[i];
  }
  if (RowThongKe* row = columns[used_ - 1]) {
    // After a scroll this row still holds the oldest column, so it is reset before it takes the
    // new side.
    row->Reset();
    row->mode_type = ModeOf(side);
  }
}

void RoadStrip::Show() {
  const auto& all = road_.Columns();
  const size_t visible = columns.size();
  // With 30 columns on the road and 20 rows, drawing starts at column 10, so the newest ends up at
  // the right.
  const size_t first = all.size() > visible ? all.size() - visible : 0;
  used_ = std::min(all.size(), visible);
  for (size_t i = 0; i < visible; ++i) {
    RowThongKe* row = columns[i];
    if (!row) continue;
    row->Reset();
    // Rows beyond the end of the road stay reset, ready for StartColumn.
    if (first + i >= all.size()) continue;
    const ResultRoad::Column& column = all[first + i];
    row->mode_type = ModeOf(column.side);
    for (const ResultRoad::Result& result : column.cells) FillCell(row, column.side, result);
  }
  ShowCaptions();
}

void RoadStrip::FillCell(RowThongKe* row, ResultRoad::Side side, const ResultRoad::Result& result) {
  // Taken before FillResult: the number of cells already on is the index of the cell this game
  // gets.
  const int filled = row->GetChildCountEnable();
  row->FillResult(result.total, true);
  if (filled >= static_cast<int>(row->listChild.size())) return;
  platform::Node* cell = row->listChild[static_cast<size_t>(filled)];
  // The row leaves a cell of neither side as it is: it gets its own colour and its total.
  if (side == ResultRoad::Side::Neither) {
    if (auto* image = cell->GetComponent<platform::Image>()) image->color = kNeitherColor;
    if (cell->childCount() > 0)
      if (auto* label = cell->GetChild(0)->GetComponent<platform::Label>()) {
        label->text = std::to_string(result.total);
        label->color = {1, 1, 1, 1};
        label->node()->SetActive(true);
      }
  }
  // Set both ways, so that a reused cell does not keep the mark of an earlier triple.
  if (cell->childCount() > 1) cell->GetChild(1)->SetActive(result.triple);
}

void RoadStrip::ShowCaptions() {
  const bool any = road_.Games() > 0;
  if (txtEmpty) txtEmpty->node()->SetActive(!any);
  if (txtStreak) {
    const std::string streak =
        Utils::ReplaceAll(Helper::GetText("road_streak"), "{side}", SideName(road_.StreakSide()));
    txtStreak->text =
        any ? Utils::ReplaceAll(streak, "{n}", std::to_string(road_.StreakLength())) : "";
  }
  ShowCounts(shortCounts, road_.CountsOfLast(kShortCount));
  ShowCounts(longCounts, road_.CountsOfLast(kLongCount));
}

void RoadStrip::ShowCounts(const std::array<platform::Label*, 3>& labels,
                           const ResultRoad::Counts& counts) {
  // The order must match that of the label arrays: big, small, triple.
  const int values[3] = {counts.big, counts.small, counts.triple};
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) labels[i]->text = std::to_string(values[i]);
}

}  // namespace TaiXiu::Game
