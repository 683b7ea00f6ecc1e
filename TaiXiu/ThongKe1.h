#pragma once

#include <vector>

#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Util/Utils.h"
#include "platform/Math.h"

namespace platform {
class Node;
}

namespace TaiXiu::Game {

// The chart panel of the statistics popup: records every game's dice and draws them as points
// joined by lines, one chart for the three dice and one for their total. A full chart scrolls
// one column to the left for each new game and drops its oldest point.
class ThongKe1 : public ::Core::Dialog::DialogHandler {
 public:
  static constexpr platform::Color kColorDice1{1, 0.972549f, 0.023529412f, 1};
  static constexpr platform::Color kColorDice2{1, 0, 0.6431373f, 1};
  static constexpr platform::Color kColorDice3{1, 1, 1, 1};
  static constexpr platform::Color kColorTotalLine{0, 1, 0.41960785f, 1};
  static constexpr platform::Color kRed{1, 0, 0, 1};
  static constexpr platform::Color kWhite{1, 1, 1, 1};
  static constexpr float kScrollSeconds = 0.1f;

  Core::Util::Prefab xucxac;  // one chart point: an image whose first child is a label
  Core::Util::Prefab line;    // one connecting line: an image
  platform::Node* listLineTable1 = nullptr;  // the grid; its children named "doc" are columns
  platform::Node* xucxacBig1 = nullptr;      // container of the totals chart
  platform::Node* xucxacBig2 = nullptr;      // container of the three dice series

  std::vector<int> listKetQuaXucxac1, listKetQuaXucxac2, listKetQuaXucxac3, listKetQuaXucxacTong;
  std::vector<platform::Node*> listXucXac1, listXucXac2, listXucXac3, listXucxacTong;
  std::vector<platform::Node*> listLine1, listLine2, listLine3, listLineTong;

  float minXTable1 = 0;
  float maxXTable1 = 0;
  float minYTable1 = -114;
  float maxYTable1 = 0;
  float minXTable2 = -388.3f;
  float maxXTable2 = 338;
  float minYTable2 = -95;
  float cellHeightTable2 = 34;
  float cellWidthTable2 = 35;
  float maxYTable2 = 109;
  int lineDocCount = 0;

  void Awake() override;
  void Open() override;
  void Close() override;

  void ViewXucxac(int result1, int result2, int result3);
  void SetXucXac1(int ketqua);
  void SetXucXac2(int ketqua);
  void SetXucXac3(int ketqua);
  void SetXucXacTong(int ketqua);
  // Counts the grid's columns; runs once, before the first game is recorded.
  void Init();

 private:
  void EnsureInit();
  void AddDice(int series, int ketqua);
  platform::Node* MakePoint(platform::Node* container, float x, float y);
  // Joins the last two points of a series with a new line under every point.
  void MakeLine(platform::Node* container, std::vector<platform::Node*>& lines,
                const std::vector<platform::Node*>& points, platform::Color color);
  static void DropOldest(std::vector<platform::Node*>& points, std::vector<platform::Node*>& lines);
  // Moves a full chart one column to the left, then drops its oldest point and line.
  void ScrollThenDrop(platform::Node* container, float baseX, size_t games,
                      std::vector<platform::Node*>& points, std::vector<platform::Node*>& lines);

  bool initialised_ = false;
  float baseXTable1_ = 0;  // where each container stood before its first scroll
  float baseXTable2_ = 0;
};

}  // namespace TaiXiu::Game
