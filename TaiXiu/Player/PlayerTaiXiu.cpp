/*
 * Places a seat's bets and moves its chips and gold through a game. Play schedules a random bet
 * after a short wait, while MeBet and PlaceMyChip place one that was chosen for the seat. Both ask
 * the door, whose round takes the stake from the seat's purse, and only then does a chip move.
 * Chip nodes pass between listChipStore, the idle ones, and listChipsPlayed, those on the board.
 * Settled pays out or shows the loss, and ResetChip brings the chips home for the next game.
 */
#include "TaiXiu/Player/PlayerTaiXiu.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/Util/Saturating.h"
#include "GameCore/View/SceneBase.h"
#include "TaiXiu/Chips/Chips.h"
#include "TaiXiu/Object/DoorBet.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Brivane::Config::GameStatic;
using platform::Node;
using platform::Random;
using platform::Vec2;

void PlayerTaiXiu::Play() {
  // A broke player on its way out is not asked to bet: it could not, and scheduling the bet
  // would cancel its leaving.
  if (GameStatic::isStartGame() && !IsAway() && !IsLeaving()) RandomBet();
  Player::Play();
}

void PlayerTaiXiu::Join() {
  // A bet scheduled before the last player left was cancelled with its leaving.
  isBet = false;
  Player::Join();
}

// A false from here makes the round refuse the whole bet, so no chip is placed without its gold.
bool PlayerTaiXiu::TakeStake(int64_t gold) { return TakeGold(gold); }

void PlayerTaiXiu::GiveBackStake(int64_t gold) { AddGold(gold); }

// The sign chooses the case. A lone bet of 500 on big pays 1000, stake included, and goes to Win;
// if it loses, -500 goes to Lose. Zero changes no gold but still sends the chips back.
void PlayerTaiXiu::Settled(int64_t amount) {
  if (amount < 0) {
    Lose(amount);
    return;
  }
  Win(amount);
  RunChipToPlayer();
}

void PlayerTaiXiu::RandomBet() {
  // One bet may be pending at a time: the flag stays set through the wait, and Bet or Join clears
  // it.
  if (isBet) return;
  isBet = true;
  WaitForBet(static_cast<float>(Random::Range(1, 2)));
}

void PlayerTaiXiu::WaitForBet(float timeWaitBet) {
  // Stops every routine of this component, not just an earlier wait, so nothing else that must
  // finish may be running here.
  StopAllRoutines();
  StartRoutine(IEWaitForBet(timeWaitBet));
}

platform::Routine PlayerTaiXiu::IEWaitForBet(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  Bet();
}

// The order matters: choosing the chip sets valueChipChoosen and fills the store, and choosing the
// door uses both.
void PlayerTaiXiu::Bet() {
  isBet = false;
  RandomChoosenChips();
  RandomChoosenDoor();
}

Node* PlayerTaiXiu::MakeChip() {
  // Made under the seat's own parent, so that the seat's local position is valid for the chip as
  // well.
  auto* chip = Chips::Chips::Create(chipPref, node()->parent(), node()->localPosition.xy());
  return chip->node();
}

void PlayerTaiXiu::RandomChoosenChips() {
  const auto i = static_cast<size_t>(Random::Range(0, 5));
  const int64_t value = listValueChip[i];
  valueChipChoosen = value;
  // Idle chips are not kept: a new one is made for every bet.
  for (Node* chip : listChipStore) chip->Destroy();
  listChipStore.clear();
  // The round takes the gold when the chip lands on a door.
  if (Gold() <= 9 || Gold() < value) return;
  Node* chip = MakeChip();
  listChipStore.push_back(chip);
  chip->GetComponent<Chips::Chips>()->SetValue(value, listNameChip[i]);
  // Hidden until the round accepts the bet. If it refuses, the chip stays in the store and is
  // destroyed at the next choice.
  chip->SetActive(false);
}

void PlayerTaiXiu::RandomChoosenDoor() {
  const int count = static_cast<int>(listCuaDat.size());
  const int index = Random::Range(0, count - 2);
  const int dx = Random::Range(-10, 9);
  const int dy = Random::Range(-20, 19);
  if (listChipStore.empty() || count < 2) return;
  Node* door = listCuaDat[static_cast<size_t>(index)];
  auto* doorBet = door->GetComponent<DoorBet>();
  // The stake is taken before the chip moves, so a refusal ends the attempt with nothing shown on
  // the board.
  if (!doorBet || !doorBet->UpdateBet(id, valueChipChoosen)) return;
  UpdateViewGold();
  PlaceLastChip(door, Vec2{static_cast<float>(dx), static_cast<float>(dy)});
}

// Serves the human seat only, with the value and name of the chip currently selected; other seats
// are ignored without a message.
void PlayerTaiXiu::MeBet(Node* doorBet) {
  if (id != 0 || !doorBet) return;
  if (!PlaceMyChip(doorBet, GameStatic::goldMeBet(), GameStatic::chipNameMeBet()))
    if (auto* scene = GetScene())
      scene->ShowNotifySystem(Core::Model::Helper::GetText("enought_money_bet"));
}

bool PlayerTaiXiu::PlaceMyChip(Node* door, int64_t value, const std::string& chipName) {
  auto* doorBet = door ? door->GetComponent<DoorBet>() : nullptr;
  // One call: the round takes the gold and records the bet, or does neither.
  if (!doorBet || !doorBet->UpdateBet(id, value)) return false;
  // A chip taken back or left from an earlier game is used again before a new one is made.
  if (listChipStore.empty()) {
    Node* chip = MakeChip();
    chip->GetComponent<Chips::Chips>()->SetValue(value, chipName);
    chip->SetActive(false);
    listChipStore.push_back(chip);
  }
  const int dx = Random::Range(-10, 9);
  const int dy = Random::Range(-20, 19);
  UpdateViewGold();
  // A reused chip still carries its old value. It has to match the stake just recorded, because
  // TakeBackChipAt later asks the round for exactly this amount.
  listChipStore.back()->GetComponent<Chips::Chips>()->SetValue(value, chipName);
  PlaceLastChip(door, Vec2{static_cast<float>(dx), static_cast<float>(dy)});
  return true;
}

// The store must hold at least one chip, and the round must already have accepted its stake.
void PlayerTaiXiu::PlaceLastChip(Node* door, Vec2 jitter) {
  Node* chip = listChipStore.back();
  chip->SetActive(true);
  auto* doorBet = door->GetComponent<DoorBet>();
  chip->SetAsLastSibling();
  auto* chips = chip->GetComponent<Chips::Chips>();
  // Remembered so that a take-back can find the door, and a rebet can repeat it.
  chips->door = door;
  // Chips pile up in the door's corner, clear of its number and odds.
  const Vec2 spot = doorBet ? doorBet->TakeChipSpot(jitter) : door->localPosition.xy() + jitter;
  chips->Move(spot, kChipSeconds, 0, nullptr);
  listChipStore.pop_back();
  listChipsPlayed.push_back(chip);
}

// Searches from the newest chip back; a null `door` matches any. Only the first match is tried, so
// false means either no such chip or a refused return.
bool PlayerTaiXiu::TakeBackLastChip(Node* door) {
  for (size_t i = listChipsPlayed.size(); i-- > 0;)
    if (!door || listChipsPlayed[i]->GetComponent<Chips::Chips>()->door == door)
      return TakeBackChipAt(i) > 0;
  return false;
}

int64_t PlayerTaiXiu::TakeBackAllChips() {
  int64_t gold = 0;
  // Runs backwards because each return erases its entry, which leaves the lower indices valid. A
  // chip that is refused stays on the board and adds 0.
  for (size_t i = listChipsPlayed.size(); i-- > 0;)
    gold = Core::Util::Saturating::Add(gold, TakeBackChipAt(i));
  return gold;
}

int64_t PlayerTaiXiu::TakeBackChipAt(size_t index) {
  Node* chip = listChipsPlayed[index];
  auto* chips = chip->GetComponent<Chips::Chips>();
  auto* doorBet = chips->door ? chips->door->GetComponent<DoorBet>() : nullptr;
  // Gold comes back only for a stake the round gives back, and the round gives it.
  if (!doorBet || !doorBet->TakeBackBet(id, chips->chipValue)) return 0;
  // Undoes the spot counted when the chip landed, so that the next chip does not lie too high.
  doorBet->GiveBackChipSpot();
  chips->door = nullptr;
  UpdateViewGold();
  chips->Move(node()->localPosition.xy(), kChipSeconds, 0, [chips] { chips->FinishMove(); });
  // Erasing keeps the others in the order they were placed, on which the newest-first search
  // relies.
  listChipsPlayed.erase(listChipsPlayed.begin() + static_cast<std::ptrdiff_t>(index));
  listChipStore.push_back(chip);
  return chips->chipValue;
}

// A copy in order of placing, oldest first. It keeps values and doors rather than chip nodes, so
// it outlasts the reuse of the chips.
std::vector<PlayerTaiXiu::PlacedChip> PlayerTaiXiu::ChipsOnBoard() const {
  std::vector<PlacedChip> placed;
  for (Node* chip : listChipsPlayed) {
    const auto* chips = chip->GetComponent<Chips::Chips>();
    placed.push_back({chips->door, chips->chipValue, chips->chipName});
  }
  return placed;
}

// No value hides the label, whereas zero is shown without a sign.
void PlayerTaiXiu::ShowNet(std::optional<int64_t> net) {
  if (!txtNet) return;
  txtNet->node()->SetActive(net.has_value());
  if (!net) return;
  std::string text = *net > 0 ? "+" : (*net < 0 ? "\xE2\x88\x92" : "");
  // The sign is already written, so the amount goes in without its own: a net of -1500 is
  // converted as 1500.
  text += Brivane::Utility::BrivaneUtility::ConvertMoney(*net < 0 ? -*net : *net);
  txtNet->text = Core::Model::Helper::GetText("net_result") + " " + text;
  if (auto* fit = txtNet->GetComponent<Core::UI::ShrinkToFit>()) fit->Fit();
}

void PlayerTaiXiu::ResetChip() {
  // The last game with bets is what a rebet places again.
  if (id == 0 && !listChipsPlayed.empty()) lastGameChips = ChipsOnBoard();
  for (Node* chip : listChipsPlayed) {
    chip->GetComponent<Chips::Chips>()->door = nullptr;
    chip->GetComponent<Chips::Chips>()->Reset(node()->localPosition.xy());
    listChipStore.push_back(chip);
  }
  Leave();
  // Emptied only now, since the loop above walks this list while it fills the store.
  listChipsPlayed.clear();
}

// Only the picture moves: the chips stay listed as played, with their doors, until ResetChip
// collects them.
void PlayerTaiXiu::RunChipToChuBan(Vec2 target) {
  for (Node* chip : listChipsPlayed)
    chip->GetComponent<Chips::Chips>()->Move(target, kChipSeconds, 0, nullptr);
}

void PlayerTaiXiu::RunChipToPlayer() {
  for (Node* chip : listChipsPlayed) {
    auto* chips = chip->GetComponent<Chips::Chips>();
    // Unlike a take-back, this leaves the chip in the played list and the stake in the round, so
    // the bets can still be copied for a rebet.
    chips->Move(node()->localPosition.xy(), kChipSeconds, 0, [chips] { chips->FinishMove(); });
  }
}

void PlayerTaiXiu::Win(int64_t money_win) {
  if (money_win == 0) return;
  // The amount includes the winning stakes, which left the gold when the bets were placed, so it
  // is added whole.
  AddGold(money_win);
  UpdateViewGold();
  Core::Model::SoundManager::PlaySound(audioWin);
  std::string notice = "+";
  notice += Brivane::Utility::BrivaneUtility::ConvertMoney(money_win);
  ShowNotify(notice);
}

// Takes no gold, since the stakes went with the bets and would otherwise be charged twice. The
// amount arrives negative and is shown that way.
void PlayerTaiXiu::Lose(int64_t money_lose) {
  if (money_lose == 0) return;
  if (id == 0) Core::Model::SoundManager::PlaySound(audioLose);
  ShowNotify(Brivane::Utility::BrivaneUtility::ConvertMoney(money_lose));
  Leave();
}

}  // namespace TaiXiu::Game
