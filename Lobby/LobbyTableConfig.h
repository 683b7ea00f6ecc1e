#pragma once

#include <cstdint>

namespace SourthCard::Lobby {

// The fixed tables of the lobby: five tiers of four tables each. A tier sets the gold a player
// needs to sit down; the stake and the shown head count are the same everywhere.
class LobbyTableConfig {
 public:
  // The entry gold of the first table of tier 1 to 5 (a tier out of range is the first).
  static constexpr int64_t EntryGoldOfTier(int tier);

  // One table: its stake, the players shown at it out of seven, and the gold needed to enter.
  template <int64_t Cuoc, int32_t Count, int64_t IntoTable>
  struct TableData {
    static constexpr int64_t goldCuoc = Cuoc;
    static constexpr int32_t countPlayer = Count;
    static constexpr int64_t goldIntoTable = IntoTable;
  };

  class BinhDan {
   public:
    using Table1 = TableData<10, 6, 200>;
    using Table2 = TableData<10, 6, 200>;
    using Table3 = TableData<10, 6, 200>;
    using Table4 = TableData<10, 6, 200>;
  };
  class ThieuGia {
   public:
    using Table1 = TableData<10, 6, 2000>;
    using Table2 = TableData<10, 6, 2000>;
    using Table3 = TableData<10, 6, 2000>;
    using Table4 = TableData<10, 6, 2000>;
  };
  class DaiGia {
   public:
    using Table1 = TableData<10, 6, 5000>;
    using Table2 = TableData<10, 6, 5000>;
    using Table3 = TableData<10, 6, 5000>;
    using Table4 = TableData<10, 6, 5000>;
  };
  class TaDien {
   public:
    using Table1 = TableData<10, 6, 2000000>;
    using Table2 = TableData<10, 6, 2000000>;
    using Table3 = TableData<10, 6, 2000000>;
    using Table4 = TableData<10, 6, 2000000>;
  };
  class DiaChu {
   public:
    using Table1 = TableData<10, 6, 200000000>;
    using Table2 = TableData<10, 6, 200000000>;
    using Table3 = TableData<10, 6, 200000000>;
    using Table4 = TableData<10, 6, 200000000>;
  };
  // The Southern card table: four seats; the entry gold is what the last place pays.
  class TienLen {
   public:
    using Table1 = TableData<200, 4, 600>;
  };
};

constexpr int64_t LobbyTableConfig::EntryGoldOfTier(int tier) {
  switch (tier) {
    case 2:
      return ThieuGia::Table1::goldIntoTable;
    case 3:
      return DaiGia::Table1::goldIntoTable;
    case 4:
      return TaDien::Table1::goldIntoTable;
    case 5:
      return DiaChu::Table1::goldIntoTable;
    default:
      return BinhDan::Table1::goldIntoTable;
  }
}

}  // namespace SourthCard::Lobby
