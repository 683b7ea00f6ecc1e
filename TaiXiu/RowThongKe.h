#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Node;
}

namespace TaiXiu::Game {

// A strip of pre-placed result cells that are switched on one by one, coloured for big or small.
// Each cell is an image whose first child is a text label.
class RowThongKe : public platform::Component {
 public:
  enum class Mode : int32_t { TAI = 0, XIU = 1, UNKNOW = 2 };

  std::vector<platform::Node*> listChild;
  Mode mode_type = Mode::UNKNOW;

  void Awake() override;

  // Switches on the first cell that is off and shows the result on it.
  void FillResult(int result, bool enableChild);
  // True when the last cell in child order is on, whatever the cells before it show.
  bool IsFull() const;
  int GetChildCountEnable() const;
  void Reset();
  void EnableAllChild(bool isEnable);

  static const char* ModeName(Mode mode);
};

}  // namespace TaiXiu::Game
