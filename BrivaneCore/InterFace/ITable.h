#pragma once

#include <cstdint>

namespace Brivane::Core {

// A table as the lobby lists it.
class ITable {
 public:
  virtual ~ITable() = default;
  virtual void SetTableInfo(int _tableId, int64_t _goldEnterTable) = 0;
};

}  // namespace Brivane::Core
