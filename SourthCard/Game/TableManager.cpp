/*
 * Runs a card game from the ready button to the result popup. CreateGame makes the cards,
 * ProcessCard deals one per tick, and CheckPlayerStartPlay gives the first turn. From then on
 * ChanQuanBai takes in a play or pass and calls ChanBai on the next seat, until a hand is empty
 * and EndGame pays out. The flags isChiaBai and StartGame mark the deal and the play; both are
 * false between games.
 */
#include "SourthCard/Game/TableManager.h"

#include <algorithm>
#include <numeric>

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameLogic/CardId.h"
#include "GameLogic/PlayRules.h"
#include "Popups/PopupGameResult.h"
#include "Popups/PopupMessanger.h"
#include "Protocol/LoginResult.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/GameManager.h"
#include "SourthCard/Game/Player.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace SourthCard::Game {

using Core::Model::Helper;
using platform::Vec2;
using Protocol::LoginResult;

namespace {

void Show(platform::Button* button, bool shown) {
  if (button) button->node()->SetActive(shown);
}

std::string Money(int64_t gold) { return Brivane::Utility::BrivaneUtility::ConvertMoney(gold); }

// A text with "{0}" in it, filled in.
std::string Fill(const std::string& text, const std::string& value) {
  // Only the first "{0}" is replaced, and the 3 skips its length: "Need {0} gold" with "300" gives
  // "Need 300 gold". A text without the mark gets the value after a space.
  const size_t at = text.find("{0}");
  if (at == std::string::npos) return text + " " + value;
  return text.substr(0, at) + value + text.substr(at + 3);
}

}  // namespace

void TableManager::Awake() {
  Instance() = this;
  Init();
}

void TableManager::OnDestroy() {
  if (Instance() == this) Instance() = nullptr;
}

void TableManager::Init() {
  if (initialised_) return;
  initialised_ = true;
  using Core::Model::EventListener;
  EventListener::AddEvent(btnLeftChoosen, [this] { OnLeftChoosenClick(); });
  EventListener::AddEvent(btnLeftTurn, [this] { OnLeftTurnClick(); });
  EventListener::AddEvent(btnSortCard, [this] { OnSortCardClick(); });
  EventListener::AddEvent(btnPlayCard, [this] { OnPlayCardClick(); });
  EventListener::AddEvent(btnReady, [this] { OnReadyClick(); });
  listPlayer.clear();
  for (size_t k = 0; k < listObjectPlayer.size(); ++k) {
    auto* seat = listObjectPlayer[k] ? listObjectPlayer[k]->GetComponent<IPlayer>() : nullptr;
    if (!seat) continue;
    seat->SetPlayer(static_cast<int>(k), k == 0);
    listPlayer.push_back(seat);
  }
  countPlayer = static_cast<int>(listPlayer.size());
}

void TableManager::Start() {
  Helper::Init();
  // Opened straight from the command line, the table has no lobby before it.
  if (!LoginResult::IsLoaded()) Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  goldCuoc = Brivane::Config::GameStatic::goldBet();
  SeatPlayers();
  if (txtStake) txtStake->text = Helper::GetText("the_bet") + ": " + Money(goldCuoc);
  ShowTurnButtons();
  if (Core::Model::LaunchOptions::autoplay())
    StartRoutine(WaitThenCall(kAutoReadySeconds / 2, [this] { OnReadyClick(); }));
}

void TableManager::SeatPlayers() {
  for (int k = 0; k < countPlayer; ++k) {
    Player* seat = Seat(k);
    if (!seat) continue;
    seat->tableManager = this;
    seat->autoPlay = !seat->isMe || Core::Model::LaunchOptions::autoplay();
    if (seat->isMe) {
      seat->UseProfileGold();
      seat->SetInfo(LoginResult::userName(), LoginResult::gold());
      seat->SetAvatar(LoginResult::pathAvatar());
    } else {
      seat->Join();
    }
    seat->UpdateCountCard();
  }
}

Player* TableManager::Seat(int index) const {
  if (index < 0 || index >= static_cast<int>(listPlayer.size())) return nullptr;
  return dynamic_cast<Player*>(listPlayer[static_cast<size_t>(index)]);
}

// With four seats and a stake of 100 this is 300: one stake for each other seat.
int64_t TableManager::GoldToPlay() const { return goldCuoc * (countPlayer - 1); }

void TableManager::OnApplicationPause(bool paused) {
  if (paused) SaveProfile();
}

void TableManager::OnApplicationQuit() { SaveProfile(); }

void TableManager::SaveProfile() {
  if (LoginResult::IsLoaded()) LoginResult::Save(0);
}

// The action is taken by value so that the coroutine keeps its own copy; a reference to the
// caller's lambda would dangle once the wait begins.
platform::Routine TableManager::WaitThenCall(float seconds, std::function<void()> action) {
  co_await platform::WaitForSeconds(seconds);
  if (action) action();
}

// --- Buttons --------------------------------------------------------------------------------

void TableManager::OnReadyClick() {
  // The button and the autoplay timer can both ask for a game, so a request during a deal or a
  // game does nothing.
  if (StartGame || isChiaBai) return;
  if (Player* me = Seat(0); me && me->Gold() < GoldToPlay()) {
    ShowMessage(Fill(Helper::GetText("card_not_enough_gold"), Money(GoldToPlay())));
    return;
  }
  if (popupResult && popupResult->activeInHierarchy())
    if (auto* popup = popupResult->GetComponent<Core::Dialog::DialogHandler>()) {
      popup->_okCallback = nullptr;
      popup->Close();
    }
  Show(btnReady, false);
  CreateGame();
}

void TableManager::OnSortCardClick() {
  if (!listPlayer.empty()) listPlayer[0]->SortCard();
}

void TableManager::OnLeftChoosenClick() {
  if (!listPlayer.empty()) listPlayer[0]->LeftChoosen();
}

void TableManager::OnLeftTurnClick() {
  if (Player* me = Seat(0)) me->ChuyenLuot();
}

void TableManager::OnPlayCardClick() {
  if (!listPlayer.empty()) listPlayer[0]->PlayCard();
}

void TableManager::ShowTurnButtons() {
  Player* me = Seat(0);
  const bool myTurn = me && !me->autoPlay && IsTurnOf(0);
  Show(btnPlayCard, myTurn);
  Show(btnLeftTurn, myTurn && !me->isVongMoi);
  Show(btnSortCard, StartGame);
  Show(btnLeftChoosen, StartGame);
  Show(btnReady, !StartGame && !isChiaBai);
}

void TableManager::ShowMessage(const std::string& msg) {
  auto* message =
      popupMessanger ? popupMessanger->GetComponent<Brivane::Popups::PopupMessanger>() : nullptr;
  if (!message) {
    platform::Log::Debug("message: " + msg);
    return;
  }
  if (!popupMessanger->activeInHierarchy()) {
    if (platform::Node* holder = popupMessanger->parent()) holder->SetActive(true);
    popupMessanger->SetActive(true);
  }
  message->isAutoFinish = true;
  message->ShowNotify(msg);
}

// --- A new game -----------------------------------------------------------------------------

void TableManager::CreateGame() {
  // The seats still point at the cards destroyed here, so their hands are cleared in the loop
  // below before new cards exist.
  DestroyCards();
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) {
      seat->ClearHand();
      // A computer player who cannot pay for a game gives the seat to a new one.
      if (!seat->isMe && seat->Gold() < GoldToPlay()) seat->Join();
    }
  CreateId();
  CreateQuanBai(countPlayer * kCardsEach);
  ChiaBai();
}

void TableManager::CreateId() {
  listID.resize(CardId::kDeckSize);
  std::iota(listID.begin(), listID.end(), 0);
}

void TableManager::CreateQuanBai(int countCard) {
  listCard.clear();
  for (int k = 0; k < countCard; ++k) {
    platform::Node* copy = Core::Util::Utils::Instantiate(cardTemplate, node(), 0, 0);
    if (!copy) return;
    copy->SetName("Card_" + std::to_string(k));
    copy->localPosition = {posMid.x, posMid.y, 0};
    copy->localScale = {1, 1, 1};
    auto* card = copy->GetComponent<Card>();
    if (!card) continue;
    card->Place(posMid);
    listCard.push_back(card);
    cards_.push_back(card);
  }
}

void TableManager::ChiaBai() {
  indexChia = 0;
  // Counts the round being dealt, from 1, while indexChia counts the seat. With four seats the
  // sixth card (i = 5) goes to seat 1 in round 2.
  countChia = 1;
  i = 0;
  isChiaBai = true;
  ShowTurnButtons();
  InvokeRepeating(
      "ProcessCard", [this] { ProcessCard(); }, kDealStep, kDealStep);
}

// Erasing the drawn id is what keeps a card from being dealt twice. An empty pool gives -1.
int TableManager::DrawCard(std::vector<int>& pool) {
  if (pool.empty()) return -1;
  const int at = platform::Random::Range(0, static_cast<int>(pool.size()) - 1);
  const int deckId = pool[static_cast<size_t>(at)];
  pool.erase(pool.begin() + at);
  return deckId;
}

void TableManager::ProcessCard() {
  if (!isChiaBai || i >= static_cast<int>(listCard.size())) return;
  Card* card = listCard[static_cast<size_t>(i)];
  const Vec2 target = GetTarget(indexChia);
  layerSort = countChia + 1;
  AddCardToList(indexChia, card);
  const int deckId = DrawCard(listID);
  platform::Log::Debug("id card la " + std::to_string(deckId) + ", index player " +
                       std::to_string(indexChia));
  card->Init(deckId);
  const float k = static_cast<float>(countChia - 1);
  if (indexChia != 0) {
    // A computer's hand is a nearly closed pile: the thirteenth card has k = 12 and lies 12 * 0.3
    // = 3.6 to the right of the first.
    card->MoveGetCard({target.x + k * Player::kStackStep, target.y}, Player::kDealSeconds,
                      layerSort, false, nullptr);
  } else {
    // The hand is dealt centred on its anchor.
    const float middle = (kCardsEach - 1) / 2.f;
    // The middle is 6, so the first card lands 240 left of the anchor, the seventh on it and the
    // last 240 right of it.
    card->MoveGetCard({target.x + (k - middle) * Player::kCardStep, target.y}, Player::kDealSeconds,
                      layerSort, true, [card] { card->OpenCard(); });
  }
  if (Player* seat = Seat(indexChia)) seat->UpdateCountCard();
  ++indexChia;
  if (indexChia >= countPlayer) {
    indexChia = 0;
    ++countChia;
  }
  ++i;
  if (countChia > kCardsEach) {
    CancelInvoke("ProcessCard");
    listCard.clear();
    isChiaBai = false;
    StartGame = true;
    // StartGame is already true during this wait, but indexTurn is still -1, so IsTurnOf fails for
    // each seat and CheckPlay refuses plays until CheckPlayerStartPlay names a seat.
    StartRoutine(WaitThenCall(kAfterDealSeconds, [this] {
      if (!StartGame) return;
      if (Player* me = Seat(0)) me->Sort();
      CheckPlayerStartPlay();
    }));
  }
}

Vec2 TableManager::GetTarget(int index) const {
  return index >= 0 && index < static_cast<int>(listPlayer.size())
             ? listPlayer[static_cast<size_t>(index)]->GetTarget()
             : posMid;
}

void TableManager::AddCardToList(int index, Card* card) {
  if (index >= 0 && index < static_cast<int>(listPlayer.size()))
    listPlayer[static_cast<size_t>(index)]->AddCard(card);
}

void TableManager::CheckPlayerStartPlay() {
  listIdOnTable.clear();
  indexLastPlayed = -1;
  // Once a game has been won here, the winner leads with an empty table and is free of the three
  // of spades.
  if (indexWinner >= 0 && indexWinner < countPlayer) {
    isFirstPlay = false;
    indexTurn = indexWinner;
    listPlayer[static_cast<size_t>(indexWinner)]->ChanBai({}, TYPE_CARD::Single, false);
    ShowTurnButtons();
    return;
  }
  isFirstPlay = true;
  for (int k = 0; k < countPlayer; ++k) {
    // Set before the seat is asked, because CheckPlay would refuse a play made inside StartPlay if
    // the turn were not yet the seat's. The first seat that answers true keeps the turn.
    indexTurn = k;
    if (listPlayer[static_cast<size_t>(k)]->StartPlay()) {
      ShowTurnButtons();
      return;
    }
  }
  indexTurn = -1;
}

// --- The turn -------------------------------------------------------------------------------

std::optional<Combination> TableManager::OnTable() const {
  // No combination here makes CheckPlay skip the Beats test, which is how a leader gets a free
  // choice of kind.
  if (listIdOnTable.empty()) return std::nullopt;
  return PlayRules::Classify(listIdOnTable);
}

int TableManager::MustPlay() const {
  // Both conditions end with the first play, which sets indexLastPlayed and clears isFirstPlay.
  return isFirstPlay && indexLastPlayed < 0 ? CardId::kThreeOfSpades : -1;
}

int TableManager::FewestCardsBesides(int seat) const {
  int fewest = kCardsEach;
  for (int k = 0; k < countPlayer; ++k)
    if (k != seat)
      if (Player* other = Seat(k))
        fewest = std::min(fewest, static_cast<int>(other->HandIds().size()));
  return fewest;
}

// The order of the tests picks the message: a wrong turn is reported first, then an invalid set,
// then a missing three of spades, and last a play too weak for the table.
std::string TableManager::CheckPlay(int seat, const std::vector<int>& ids) const {
  if (!IsTurnOf(seat)) return "card_not_turn";
  const std::optional<Combination> play = PlayRules::Classify(ids);
  if (!play) return "card_invalid";
  if (const int must = MustPlay();
      must >= 0 && std::find(ids.begin(), ids.end(), must) == ids.end())
    return "card_first_3bich";
  if (const std::optional<Combination> table = OnTable(); table && !PlayRules::Beats(*play, *table))
    return "card_not_beat";
  return "";
}

// Has to run before the new play joins listCardPlayed and before ChanQuanBai records its ids.
// Otherwise the new cards would be dimmed with the old, or the end of the last trick would go
// unnoticed.
void TableManager::CoverPlayed() {
  // A trick that is over leaves the table when the next one's first play comes down.
  if (listIdOnTable.empty()) {
    ClearTable();
    return;
  }
  for (Card* card : listCardPlayed) card->Cover();
}

void TableManager::ClearTable() {
  for (Card* card : listCardPlayed) card->node()->SetActive(false);
  listCardPlayed.clear();
}

// The caller must already have taken the played cards out of the hand, or marked the seat as out
// when it passes, since both are read below. A pass leaves the table's ids alone, so the next seat
// still has the same play to beat.
void TableManager::ChanQuanBai(const std::vector<int>& listCardId, int indexPlayed, TYPE_CARD type,
                               bool isLeftturn) {
  if (!StartGame || countPlayer == 0) return;
  if (_callbackPlayed) _callbackPlayed(indexPlayed, listCardId, type, isLeftturn);
  if (!isLeftturn) {
    listIdOnTable = listCardId;
    typeOnTable = type;
    indexLastPlayed = indexPlayed;
    isFirstPlay = false;
    if (Player* seat = Seat(indexPlayed); seat && seat->HandIds().empty()) {
      EndGame(indexPlayed);
      return;
    }
  }
  int next = indexPlayed;
  // Skips the seats that have passed. If seat 2 played and seats 3 and 0 are out, next goes 3, 0,
  // 1 and stops at 1. The bound ends the walk back at the acting seat.
  for (int looked = 0; looked < countPlayer; ++looked) {
    next = (next + 1) % countPlayer;
    if (!listPlayer[static_cast<size_t>(next)]->IsLeftTurn()) break;
  }
  platform::Log::Debug("Nguoi choi co index " + std::to_string(next) + " vua danh bao :)");
  indexTurn = next;
  // Say seat 2 played last, 3 and 0 are out and 1 now passes: the walk from 1 reaches 2, so the
  // trick is over.
  if (next == indexLastPlayed) {
    // Everyone else has passed: the last to play takes the trick and leads the next one.
    for (IPlayer* seat : listPlayer) seat->Reset();
    // Emptied before the leader gets its turn, or OnTable would make the seat beat its own play.
    // The card nodes stay until CoverPlayed clears them.
    listIdOnTable.clear();
    listPlayer[static_cast<size_t>(next)]->ChanBai({}, TYPE_CARD::Single, false);
  } else {
    listPlayer[static_cast<size_t>(next)]->ChanBai(listIdOnTable, typeOnTable, false);
  }
  ShowTurnButtons();
}

// --- The end of a game ----------------------------------------------------------------------

void TableManager::EndGame(int winner) {
  StartGame = false;
  indexTurn = -1;
  indexWinner = winner;
  std::vector<int> cardsLeft;
  std::vector<int64_t> gold;
  // Gold and hand sizes are read for the whole table before anyone is paid, so the payments do not
  // alter the figures they are based on. A missing seat adds zeros, which keeps the vectors
  // indexed by seat.
  for (int k = 0; k < countPlayer; ++k) {
    Player* seat = Seat(k);
    if (seat) {
      seat->StopTurn();
      seat->ShowHand();
    }
    cardsLeft.push_back(seat ? static_cast<int>(seat->HandIds().size()) : 0);
    gold.push_back(seat ? seat->Gold() : 0);
  }
  const GameResult result = GameResult::Of(winner, cardsLeft, gold, goldCuoc);
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) {
      const int64_t amount = result.amounts[static_cast<size_t>(k)];
      if (amount > 0) seat->Win(amount);
      // The loss is passed on with its minus sign; an amount of zero calls neither method.
      if (amount < 0) seat->Lose(amount);
    }
  // What the game paid is kept whatever happens to the process next.
  SaveProfile();
  Core::Model::SoundManager::PlaySound(result.winner == 0 ? audioWin : audioLose);
  ShowTurnButtons();
  // StartGame is already false, so ShowTurnButtons has just shown the ready button. It stays
  // hidden until ShowResult, or a new game could start before this result appears.
  Show(btnReady, false);
  if (_callbackGameOver) _callbackGameOver(result);
  StartRoutine(WaitThenCall(kResultDelay, [this, result] { ShowResult(result); }));
}

void TableManager::ShowResult(const GameResult& result) {
  Show(btnReady, true);
  auto* popup =
      popupResult ? popupResult->GetComponent<Brivane::Popups::PopupGameResult>() : nullptr;
  if (popup) {
    std::vector<Brivane::Popups::PopupGameResult::Row> rows;
    for (int seatIndex : result.order) {
      Player* seat = Seat(seatIndex);
      if (!seat) continue;
      rows.push_back({result.PlaceOf(seatIndex), seat->UserName(), seat->PathAvatar(),
                      result.cardsLeft[static_cast<size_t>(seatIndex)],
                      result.amounts[static_cast<size_t>(seatIndex)], seat->isMe});
    }
    popup->_callbackReady = [this] { OnReadyClick(); };
    popup->_callbackLobby = [] {
      if (GameManager* game = GameManager::Instance()) game->LoadScene();
    };
    popup->Show([&] { popup->SetResult(rows); });
  }
  if (Core::Model::LaunchOptions::autoplay())
    StartRoutine(WaitThenCall(kAutoReadySeconds, [this] { OnReadyClick(); }));
}

void TableManager::Forfeit() {
  if (!StartGame && !isChiaBai) return;
  // Stops the deal and any pending wait, so that no later step can go on with a game that has been
  // given up.
  CancelInvoke("ProcessCard");
  StopAllRoutines();
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) seat->StopTurn();
  StartGame = false;
  isChiaBai = false;
  indexTurn = -1;
  // Capped at the gold the seat has: with 250 left and 300 due, Lose gets -250.
  if (Player* me = Seat(0)) me->Lose(-std::min(me->Gold(), GoldToPlay()));
  SaveProfile();
}

void TableManager::DestroyCards() {
  for (Card* card : cards_) card->node()->Destroy();
  cards_.clear();
  listCard.clear();
  listCardPlayed.clear();
}

}  // namespace SourthCard::Game
