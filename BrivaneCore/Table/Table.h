#pragma once

#include <cstdint>
#include <functional>

#include "BrivaneCore/InterFace/ITable.h"
#include "platform/Component.h"

namespace Brivane::Core {

// A table tile of the lobby: the table it stands for and what a tap on it asks for.
class Table : public platform::Component, public ITable {
 public:
  int64_t goldEnterTable = 0;
  int32_t tableId = 0;
  int64_t goldCuoc = 0;
  // Runs after a tap has handed the table's data over; the lobby checks the gold there.
  std::function<void()> _clickCallback;

  int32_t TableId() const { return tableId; }
  void SetTableId(int32_t value) { tableId = value; }
  int64_t GoldEnterTable() const { return goldEnterTable; }
  void SetGoldEnterTable(int64_t value) { goldEnterTable = value; }
  int64_t GoldCuoc() const { return goldCuoc; }
  void SetGoldCuoc(int64_t value) { goldCuoc = value; }

  void SetTableInfo(int _tableId, int64_t _goldEnterTable) override;
};

}  // namespace Brivane::Core
