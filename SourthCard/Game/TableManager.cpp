/*
 * Runs a card table from seating to settlement: it deals the cards, passes moves between the seats
 * and game_, and moves gold. A game goes from OnReadyClick through CreateGame, ChiaBai and the
 * repeated ProcessCard to CheckPlayerStartPlay, then through ChanQuanBai for each move until
 * EndGame and ShowResult make the table ready again. game_ decides what is legal, whose turn it is
 * and who owes what, while the code here shows the outcome and applies the amounts to the seats.
 * isChiaBai marks the deal and StartGame the play; buttons, timers and Forfeit read these flags,
 * so they have to change together with each stage.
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
#include "Popups/DailyMissions.h"
#include "Popups/PopupGameResult.h"
#include "Popups/PopupMessanger.h"
#include "Protocol/LoginResult.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/CardHouseRules.h"
#include "SourthCard/Game/CardTexts.h"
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

// The notice that says why the game refused a move.
std::string NoticeOf(CardGame::Refusal refusal) {
  // There is no default case, so a compiler can warn when an enumerator is added without a notice;
  // the return after the switch covers a value outside the enumerators.
  switch (refusal) {
    case CardGame::Refusal::kNone:
      return "";
    case CardGame::Refusal::kNotYourTurn:
      return "card_not_turn";
    case CardGame::Refusal::kNotHeld:
    case CardGame::Refusal::kNoCombination:
      return "card_invalid";
    case CardGame::Refusal::kMustHoldOpener:
      return "card_first_3bich";
    case CardGame::Refusal::kDoesNotBeat:
      return "card_not_beat";
    case CardGame::Refusal::kWrongKind:
      return "card_wrong_kind";
    case CardGame::Refusal::kMustLead:
      return "card_must_lead";
  }
  return "card_invalid";
}

// A text with "{0}" in it, filled in.
std::string Fill(const std::string& text, const std::string& value) {
  // The 3 below is the length of "{0}", and just the first marker is filled. "Need {0} gold" with
  // "300" finds the marker at 5 and joins "Need ", "300" and " gold"; a text without a marker gets
  // the value after a space.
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
  // If another table has registered itself in the meantime, its registration is left in place.
  if (Instance() == this) Instance() = nullptr;
}

void TableManager::Init() {
  // A second call stops here, so the button handlers are not registered twice and the seats and
  // game_ are not rebuilt in the middle of a game.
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
    // The first position is the human's, which is why the button handlers, ShowTurnButtons and
    // Forfeit address seat 0 directly.
    seat->SetPlayer(static_cast<int>(k), k == 0);
    listPlayer.push_back(seat);
  }
  countPlayer = static_cast<int>(listPlayer.size());
  game_ = CardGame(countPlayer);
}

void TableManager::Start() {
  Helper::Init();
  // Opened straight from the command line, the table has no lobby before it.
  if (!LoginResult::IsLoaded()) Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  goldCuoc = Brivane::Config::GameStatic::goldBet();
  SeatPlayers();
  if (txtStake) txtStake->text = Helper::GetText("the_bet") + ": " + Money(goldCuoc);
  ShowTurnButtons();
  // Under autoplay nobody presses Ready, so a timer does, here after half the wait that ShowResult
  // uses between games.
  if (Core::Model::LaunchOptions::autoplay())
    StartRoutine(WaitThenCall(kAutoReadySeconds / 2, [this] { OnReadyClick(); }));
}

void TableManager::SeatPlayers() {
  for (int k = 0; k < countPlayer; ++k) {
    Player* seat = Seat(k);
    if (!seat) continue;
    seat->tableManager = this;
    // This also turns the human's seat into a computer's under autoplay; ShowTurnButtons then
    // keeps the play and pass buttons hidden.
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

// Gives null both for an index out of range and for a seat that is not a Player, so callers may
// pass an index such as -1 and must test the result.
Player* TableManager::Seat(int index) const {
  if (index < 0 || index >= static_cast<int>(listPlayer.size())) return nullptr;
  return dynamic_cast<Player*>(listPlayer[static_cast<size_t>(index)]);
}

// One stake for each opponent: with four seats and a stake of 100 it is 300. A seat holding
// exactly this much may still play, since both callers compare with less-than.
int64_t TableManager::GoldToPlay() const { return goldCuoc * (countPlayer - 1); }

void TableManager::OnApplicationPause(bool paused) {
  // Going into the background saves because the process may be ended there without a quit call;
  // coming back writes nothing.
  if (paused) SaveProfile();
}

void TableManager::OnApplicationQuit() { SaveProfile(); }

void TableManager::SaveProfile() {
  // Without a loaded profile there is nothing of the player's to write. The 0 is the same argument
  // that Start gives to LoadOrCreate.
  if (LoginResult::IsLoaded()) LoginResult::Save(0);
}

// The action is taken by value so that the coroutine keeps its own copy; a reference to the
// caller's temporary would dangle once the wait begins.
platform::Routine TableManager::WaitThenCall(float seconds, std::function<void()> action) {
  co_await platform::WaitForSeconds(seconds);
  if (action) action();
}

// --- Buttons --------------------------------------------------------------------------------

void TableManager::OnReadyClick() {
  // The button, the result popup and the autoplay timer can all lead here, so a second call during
  // a deal or a game has to do nothing.
  if (StartGame || isChiaBai) return;
  if (Player* me = Seat(0); me && me->Gold() < GoldToPlay()) {
    ShowMessage(Fill(Helper::GetText("card_not_enough_gold"), Money(GoldToPlay())));
    return;
  }
  if (popupResult && popupResult->activeInHierarchy())
    if (auto* popup = popupResult->GetComponent<Core::Dialog::DialogHandler>()) {
      // Cleared before Close, so that closing finds no callback to run while a new game is being
      // set up.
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
  // A seat that leads a trick has to play, so passing is offered only when there is something to
  // pass on.
  Show(btnLeftTurn, myTurn && !game_.Leads(0));
  Show(btnSortCard, StartGame);
  Show(btnLeftChoosen, StartGame);
  Show(btnReady, !StartGame && !isChiaBai);
}

void TableManager::ShowMessage(const std::string& msg) {
  auto* message =
      popupMessanger ? popupMessanger->GetComponent<Brivane::Popups::PopupMessanger>() : nullptr;
  // A table without a message popup still leaves the text in the debug log.
  if (!message) {
    platform::Log::Debug("message: " + msg);
    return;
  }
  if (!popupMessanger->activeInHierarchy()) {
    // The holder is switched on first, because a node under an inactive parent stays inactive in
    // the hierarchy whatever its own flag says.
    if (platform::Node* holder = popupMessanger->parent()) holder->SetActive(true);
    popupMessanger->SetActive(true);
  }
  message->isAutoFinish = true;
  message->ShowNotify(msg);
}

// --- A new game -----------------------------------------------------------------------------

void TableManager::CreateGame() {
  game_.Clear();
  DestroyCards();
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) {
      seat->ClearHand();
      // A computer player who cannot pay for a game gives the seat to a new one.
      if (!seat->isMe && seat->Gold() < GoldToPlay()) seat->Join();
    }
  // The pool of ids and the card nodes have to exist before ChiaBai starts the timer that consumes
  // them.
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
    // listCard is the queue of this deal and is emptied when the deal ends; cards_ keeps the same
    // cards until DestroyCards removes their nodes.
    cards_.push_back(card);
  }
}

void TableManager::ChiaBai() {
  // indexChia is the seat to receive next, countChia the round counted from 1, and i the position
  // in listCard.
  indexChia = 0;
  countChia = 1;
  i = 0;
  // Set before the buttons are refreshed, so that Ready stays hidden, and before the first tick,
  // because ProcessCard ignores ticks without it.
  isChiaBai = true;
  ShowTurnButtons();
  // The name is the handle by which ProcessCard and Forfeit cancel the repetition.
  InvokeRepeating(
      "ProcessCard", [this] { ProcessCard(); }, kDealStep, kDealStep);
}

// The drawn id leaves the pool, so no id is dealt twice in a game. From {4, 9, 20} with position 1
// it returns 9 and leaves {4, 20}; an empty pool gives -1.
int TableManager::DrawCard(std::vector<int>& pool) {
  if (pool.empty()) return -1;
  const int at = platform::Random::Range(0, static_cast<int>(pool.size()) - 1);
  const int deckId = pool[static_cast<size_t>(at)];
  pool.erase(pool.begin() + at);
  return deckId;
}

void TableManager::ProcessCard() {
  // A tick during a pause is skipped without moving any counter, so the deal resumes with the same
  // card.
  if (!isChiaBai || paused_ || i >= static_cast<int>(listCard.size())) return;
  Card* card = listCard[static_cast<size_t>(i)];
  const Vec2 target = GetTarget(indexChia);
  // The layer rises by one each round, so each card of a hand has a higher layer than the one
  // dealt before it.
  layerSort = countChia + 1;
  // The card joins the hand before Init gives it its id, so adding must not depend on which card
  // it is.
  AddCardToList(indexChia, card);
  const int deckId = DrawCard(listID);
  platform::Log::Debug("id card la " + std::to_string(deckId) + ", index player " +
                       std::to_string(indexChia));
  card->Init(deckId);
  const float k = static_cast<float>(countChia - 1);
  if (indexChia != 0) {
    // A computer's cards form a tight stack and get no opening callback: the tenth card has k = 9
    // and lies 2.7 units right of the first.
    card->MoveGetCard({target.x + k * Player::kStackStep, target.y}, Player::kDealSeconds,
                      layerSort, false, nullptr);
  } else {
    // The hand is dealt centred on its anchor.
    const float middle = (kCardsEach - 1) / 2.f;
    // Offsets are symmetric about the anchor. With 13 cards, say, middle is 6, so the first lies
    // at 0 - 6 steps of 40, or -240, and the last at +240.
    card->MoveGetCard({target.x + (k - middle) * Player::kCardStep, target.y}, Player::kDealSeconds,
                      layerSort, true, [card] { card->OpenCard(); });
  }
  if (Player* seat = Seat(indexChia)) seat->UpdateCountCard();
  ++indexChia;
  // After the last seat the deal wraps to seat 0 and a new round: with four seats, the card at i =
  // 5 goes to seat 1 in round 2.
  if (indexChia >= countPlayer) {
    indexChia = 0;
    ++countChia;
  }
  ++i;
  if (countChia > kCardsEach) {
    CancelInvoke("ProcessCard");
    // The game takes the deck as it was dealt, card k to seat k % 4.
    std::vector<int> deck;
    // Cards carry an id in another numbering than the one drawn from the pool, so it is converted
    // back for Deal.
    for (const Card* dealt : listCard) deck.push_back(CardId::DeckId(dealt->id));
    game_.SetRules(CardHouseRules::Load());
    game_.Deal(deck);
    std::vector<int64_t> gold;
    // A missing seat counts as 0 rather than being skipped, which keeps each purse at its seat's
    // index.
    for (int k = 0; k < countPlayer; ++k) gold.push_back(Seat(k) ? Seat(k)->Gold() : 0);
    game_.SetPurses(gold, goldCuoc);
    listCard.clear();
    // Both flags change before the wait below, so Ready stays refused between the last card and
    // the first turn.
    isChiaBai = false;
    StartGame = true;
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
  // Begin may finish the game at once, so the phase is examined before the opener is used.
  const int opener = game_.Begin();
  if (game_.CurrentPhase() == CardGame::Phase::kOver) {
    // A hand that wins as dealt: the game ends before anyone plays.
    const int winner = game_.Winner();
    if (Player* seat = Seat(winner))
      ShowMessage(seat->UserName() + ": " + CardTexts::InstantWinName(game_.InstantWinOf()));
    EndGame();
    return;
  }
  if (opener < 0 || opener >= static_cast<int>(listPlayer.size())) return;
  // A negative MustPlay means that no particular card is demanded. In that case, or when StartPlay
  // reports false, the opener gets a free lead: ChanBai with no cards to beat.
  IPlayer* seat = listPlayer[static_cast<size_t>(opener)];
  // A table's first game is opened with the three of spades; later ones by the last winner.
  if (game_.MustPlay() < 0 || !seat->StartPlay()) seat->ChanBai({}, TYPE_CARD::Single, false);
  ShowTurnButtons();
}

// --- The turn -------------------------------------------------------------------------------

std::string TableManager::CheckPlay(int seat, const std::vector<int>& ids) const {
  // CheckPlay and CheckPass are const queries that leave the game as it is; the move itself is
  // judged again in ChanQuanBai.
  if (!IsTurnOf(seat)) return NoticeOf(CardGame::Refusal::kNotYourTurn);
  return NoticeOf(game_.CheckPlay(seat, ids));
}

std::string TableManager::CheckPass(int seat) const {
  if (!IsTurnOf(seat)) return NoticeOf(CardGame::Refusal::kNotYourTurn);
  return NoticeOf(game_.CheckPass(seat));
}

// Has to run before the new play is entered in game_. Afterwards OnTable would hold that play, and
// the old trick would be covered instead of cleared.
void TableManager::CoverPlayed() {
  // A trick that is over leaves the table when the next one's first play comes down.
  if (!game_.OnTable()) {
    ClearTable();
    return;
  }
  for (Card* card : listCardPlayed) card->Cover();
}

void TableManager::ClearTable() {
  // The nodes are just hidden here; cards_ still lists them, and DestroyCards removes them before
  // the next deal.
  for (Card* card : listCardPlayed) card->node()->SetActive(false);
  listCardPlayed.clear();
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) seat->HidePlayName();
}

void TableManager::ChanQuanBai(const std::vector<int>& listCardId, int indexPlayed, TYPE_CARD type,
                               bool isLeftturn) {
  if (!StartGame || countPlayer == 0) return;
  // game_ both judges and records the move. On a refusal the method returns before any callback,
  // payment or change of turn, so the same seat is still to act.
  const CardGame::Refusal refusal =
      isLeftturn ? game_.Pass(indexPlayed) : game_.Play(indexPlayed, listCardId);
  if (refusal != CardGame::Refusal::kNone) {
    platform::Log::Debug("seat " + std::to_string(indexPlayed) +
                         " was refused: " + NoticeOf(refusal));
    return;
  }
  if (_callbackPlayed) _callbackPlayed(indexPlayed, listCardId, type, isLeftturn);
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) seat->ShowPassMark();
  // The cut is settled before the phase is examined, so that when the same play ends the game,
  // EndGame reads purses that already include it.
  if (const std::optional<GameResult::Line>& cut = game_.LastCut()) SettleCut(*cut);
  if (game_.CurrentPhase() == CardGame::Phase::kOver) {
    EndGame();
    return;
  }
  const int next = game_.Turn();
  if (next < 0 || next >= static_cast<int>(listPlayer.size())) return;
  platform::Log::Debug("Nguoi choi co index " + std::to_string(next) + " vua danh bao :)");
  IPlayer* seat = listPlayer[static_cast<size_t>(next)];
  // What the next seat must beat comes from game_, not from the type argument, which is merely
  // forwarded to _callbackPlayed.
  if (const std::optional<Combination>& table = game_.OnTable()) {
    seat->ChanBai(table->cards, table->type, false);
  } else {
    // Everyone else has passed: the last to play takes the trick and leads the next one.
    for (IPlayer* other : listPlayer) other->Reset();
    seat->ChanBai({}, TYPE_CARD::Single, false);
  }
  ShowTurnButtons();
}

void TableManager::SettleCut(const GameResult::Line& cut) {
  Player* payer = Seat(cut.payer);
  Player* payee = Seat(cut.payee);
  if (!payer || !payee || cut.amount <= 0) return;
  // Lose takes a negative amount, as it does in EndGame: a cut of 200 becomes Lose(-200) for the
  // payer and Win(200) for the payee.
  payer->Lose(-cut.amount);
  payee->Win(cut.amount);
  // A cut is paid at once, so it is kept at once.
  SaveProfile();
  ShowMessage(Fill(Helper::GetText("card_cut_notice"), payee->UserName()) + " " +
              Money(cut.amount));
}

// --- The end of a game ----------------------------------------------------------------------

void TableManager::EndGame() {
  // Cleared first, so that a move arriving late is turned away at the top of ChanQuanBai.
  StartGame = false;
  std::vector<int64_t> gold;
  for (int k = 0; k < countPlayer; ++k) {
    Player* seat = Seat(k);
    if (seat) {
      seat->StopTurn();
      seat->ShowHand();
    }
    gold.push_back(seat ? seat->Gold() : 0);
  }
  // The purses are read after any cuts were paid, so the result is worked out from what each seat
  // holds now.
  const GameResult result = game_.Result(gold, goldCuoc);
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) {
      const int64_t amount = result.amounts[static_cast<size_t>(k)];
      // Amounts are signed and indexed by seat; a seat with 0 gets neither call.
      if (amount > 0) seat->Win(amount);
      if (amount < 0) seat->Lose(amount);
    }
  Brivane::Popups::DailyMissions::Record(Brivane::Popups::DailyMissions::Event::CardGame);
  // What the game paid, and the game counted towards the day's missions, is kept whatever
  // happens to the process next.
  SaveProfile();
  Core::Model::SoundManager::PlaySound(result.winner == 0 ? audioWin : audioLose);
  ShowTurnButtons();
  // ShowTurnButtons has just shown Ready, since no game is running. It is hidden again until
  // ShowResult, so a new deal cannot clear the revealed hands during the delay.
  Show(btnReady, false);
  if (_callbackGameOver) _callbackGameOver(result);
  // The result is captured by value because this local is gone when the delay ends.
  StartRoutine(WaitThenCall(kResultDelay, [this, result] { ShowResult(result); }));
}

void TableManager::ShowResult(const GameResult& result) {
  // Shown before the popup is looked up, so the next game can be started even without one.
  Show(btnReady, true);
  auto* popup =
      popupResult ? popupResult->GetComponent<Brivane::Popups::PopupGameResult>() : nullptr;
  if (popup) {
    std::vector<Brivane::Popups::PopupGameResult::Row> rows;
    // Rows follow the result's own order, while cardsLeft, Total and the charges are looked up by
    // seat index.
    for (int seatIndex : result.order) {
      Player* seat = Seat(seatIndex);
      if (!seat) continue;
      rows.push_back({result.PlaceOf(seatIndex), seat->UserName(), seat->PathAvatar(),
                      result.cardsLeft[static_cast<size_t>(seatIndex)], result.Total(seatIndex),
                      seat->isMe, CardTexts::Charges(result, seatIndex)});
    }
    popup->_callbackReady = [this] { OnReadyClick(); };
    popup->_callbackLobby = [] {
      if (GameManager* game = GameManager::Instance()) game->LoadScene();
    };
    const std::string headline =
        result.instantWin == InstantWin::kNone ? "" : CardTexts::InstantWinName(result.instantWin);
    popup->Show([&] { popup->SetResult(rows, headline); });
  }
  if (Core::Model::LaunchOptions::autoplay())
    StartRoutine(WaitThenCall(kAutoReadySeconds, [this] { OnReadyClick(); }));
}

void TableManager::Forfeit() {
  // Leaving during the deal counts as well as during play. Both flags are cleared below, so a
  // second call charges nothing.
  if (!StartGame && !isChiaBai) return;
  CancelInvoke("ProcessCard");
  // Also stops the wait after the deal, which would otherwise open the first turn. The seats'
  // turns are stopped one by one through StopTurn.
  StopAllRoutines();
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) seat->StopTurn();
  StartGame = false;
  isChiaBai = false;
  std::vector<int64_t> gold;
  for (int k = 0; k < countPlayer; ++k) gold.push_back(Seat(k) ? Seat(k)->Gold() : 0);
  // The seat that leaves pays the others what the leave dialog said.
  const GameResult result = game_.Forfeit(0, gold, goldCuoc);
  for (int k = 0; k < countPlayer; ++k)
    if (Player* seat = Seat(k)) {
      // Signed as in EndGame: the winner's side goes to Win and a negative amount goes to Lose
      // unchanged.
      const int64_t amount = result.amounts[static_cast<size_t>(k)];
      if (amount > 0) seat->Win(amount);
      if (amount < 0) seat->Lose(amount);
    }
  SaveProfile();
}

// The three lists hold plain pointers to the same cards, so they are emptied together; one left
// filled would point at destroyed nodes.
void TableManager::DestroyCards() {
  for (Card* card : cards_) card->node()->Destroy();
  cards_.clear();
  listCard.clear();
  listCardPlayed.clear();
}

}  // namespace SourthCard::Game
