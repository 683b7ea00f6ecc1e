/*
 * Fills a lobby tile from one table's data and passes that table on when the tile is tapped.
 * TableConfig both writes the labels and stores the stake and entry gold; a tap copies those
 * stored numbers into the shared state and then runs the callback. TableConfig therefore has to
 * come before the tap for the right amounts to be handed over.
 */
#include "TaiXiu/Table/TableTaiXiu.h"

#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "Protocol/SourthCardUtility.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Brivane::Config::GameStatic;
using Core::Model::Helper;

void TableTaiXiu::Awake() {
  // The first tile to wake takes the slot; later ones leave it alone.
  if (!Instance()) Instance() = this;
}

void TableTaiXiu::OnDestroy() {
  // The next lobby's first tile takes over once this screen is gone.
  if (Instance() == this) Instance() = nullptr;
}

void TableTaiXiu::Start() { Init(); }

void TableTaiXiu::Init() {
  Core::Model::EventListener::AddEvent(btnEnterTable, [this] { OnClickEnterTable(); });
  Helper::Init();
}

std::string TableTaiXiu::CoinText(int64_t gold) {
  return Protocol::SourthCardUtility::GetMoneyFloat(gold) + " " + Helper::GetText("coin");
}

void TableTaiXiu::TableConfig(int64_t _goldCuoc, int countPlayer, int64_t goldIntoTable) {
  if (txtGoldCuoc) txtGoldCuoc->text = CoinText(_goldCuoc);
  if (txtCountUser) txtCountUser->text = std::to_string(countPlayer) + "/7";
  SetCountPlayer(countPlayer);
  if (txtGoldEnterTable) txtGoldEnterTable->text = CoinText(goldIntoTable);
  goldCuoc = _goldCuoc;
  goldEnterTable = goldIntoTable;
}

void TableTaiXiu::SetCountPlayer(int _countPlayer) {
  if (!progress) return;
  // Three players scale the bar to 3/7, about 0.43 of its width.
  progress->localScale.x = static_cast<float>(_countPlayer) / static_cast<float>(kSeats);
  progress->localScale.y = 1;
}

void TableTaiXiu::OnClickEnterTable() {
  // The table screen reads these even when the lobby then refuses the player.
  GameStatic::goldBet() = goldCuoc;
  GameStatic::goldEnterTable() = goldEnterTable;
  // Without a callback the tap still leaves the amounts in the shared state, but makes no sound.
  if (!_clickCallback) return;
  if (btnEnterTable) Core::Model::SoundManager::PlaySound(btnEnterTable->audio);
  _clickCallback();
}

}  // namespace TaiXiu::Game
