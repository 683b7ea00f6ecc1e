/*
 * Stores a tile's table id and entry gold together; goldCuoc is left unchanged.
 */
#include "BrivaneCore/Table/Table.h"

namespace Brivane::Core {

void Table::SetTableInfo(int _tableId, int64_t _goldEnterTable) {
  tableId = _tableId;
  goldEnterTable = _goldEnterTable;
}

}  // namespace Brivane::Core
