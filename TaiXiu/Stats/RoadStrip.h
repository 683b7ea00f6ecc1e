#pragma once

#include <array>
#include <functional>
#include <vector>

#include "TaiXiu/Stats/ResultRoad.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace TaiXiu::Game {

class RowThongKe;

// The road of results on the table: the visit's games as a big road drawn in result rows, one
// row a column, with the current streak and the counts of the last 20 and 100 games above it.
// Each cell shows its total; a triple carries a gold mark (the cell's second child). When every
// column is in use the road scrolls: the row of the oldest column moves to the right end and is
// filled anew, so that a game fills one cell whatever the road holds.
class RoadStrip : public platform::Component {
 public:
  static constexpr int kShortCount = 20;
  static constexpr int kLongCount = 100;
  // The cell of a game that neither big nor small won (3 and 18).
  static constexpr platform::Color kNeitherColor{0.25f, 0.75f, 0.45f, 1};

  std::vector<RowThongKe*> columns;  // left to right, each with as many cells as the road's rows
  platform::Label* txtStreak = nullptr;
  // Shown over the empty road before the first game.
  platform::Label* txtEmpty = nullptr;
  // Big, small and triple counts of the last kShortCount and kLongCount games.
  std::array<platform::Label*, 3> shortCounts{};
  std::array<platform::Label*, 3> longCounts{};
  platform::Button* btnOpen = nullptr;
  // Runs on a tap of the strip: the table opens its statistics.
  std::function<void()> _callbackClick;

  void Awake() override;
  void Start() override;
  // Adds one game: fills its cell, and scrolls when it starts a column and every row is in use.
  void Add(int d1, int d2, int d3);
  const ResultRoad& road() const { return road_; }
  // Draws the newest columns into the rows and writes the captions.
  void Show();

 private:
  static void ShowCounts(const std::array<platform::Label*, 3>& labels,
                         const ResultRoad::Counts& counts);
  // Takes the next free row for a new column, or scrolls when every row is in use.
  void StartColumn(ResultRoad::Side side);
  void FillCell(RowThongKe* row, ResultRoad::Side side, const ResultRoad::Result& result);
  void ShowCaptions();

  ResultRoad road_;
  std::vector<float> columnX_;  // where each place of the road stands, left to right
  size_t used_ = 0;             // rows that show a column
};

}  // namespace TaiXiu::Game
