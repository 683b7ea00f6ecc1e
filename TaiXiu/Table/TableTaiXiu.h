#pragma once

#include <cstdint>

#include "BrivaneCore/Table/Table.h"
#include "platform/RunState.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

// A Tai Xiu table tile: its stake, its players out of seven with a bar, and its entry gold.
// A tap hands the table to the table screen through the shared table state, then asks the
// lobby to let the player in.
class TableTaiXiu : public Brivane::Core::Table {
 public:
  static constexpr int kSeats = 7;

  // The first tile of the screen.
  static TableTaiXiu*& Instance() { return platform::RunState::Current().Instance<TableTaiXiu>(); }

  platform::Label* txtGoldCuoc = nullptr;
  platform::Label* txtGoldEnterTable = nullptr;
  platform::Button* btnEnterTable = nullptr;
  platform::Label* txtCountUser = nullptr;
  platform::Node* progress = nullptr;  // the player-count bar, scaled across

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  // Shows one table's data and keeps its stake and entry gold for the tap.
  void TableConfig(int64_t goldCuoc, int countPlayer, int64_t goldIntoTable);
  void SetCountPlayer(int _countPlayer);
  void OnClickEnterTable();

  // An amount as the tiles write it: "2K coin".
  static std::string CoinText(int64_t gold);
};

}  // namespace TaiXiu::Game
