/*
 * Runs one seat's hand and turn, for the human player and the computer alike. ChanBai opens a turn
 * by starting the clock and, with autoPlay, a thinking routine beside it; the turn ends when
 * PlaySelection or ChuyenLuot reports to the table through ChanQuanBai, and TimeOut takes one of
 * those two ways when the clock runs out. The card objects move between listCard, the hand, and
 * listCardPlay, the selection, while decisions use the ids held by the table's current game. Both
 * routines clear their handle before they act, because acting calls StopTurn.
 */
#include "SourthCard/Game/Player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "BrivaneCore/Profile/PlayerInfoConfig.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/Helper.h"
#include "GameLogic/Algorithm.h"
#include "GameLogic/CardBot.h"
#include "GameLogic/PlayRules.h"
#include "Protocol/LoginResult.h"
#include "SourthCard/Game/Card.h"
#include "SourthCard/Game/CardTexts.h"
#include "SourthCard/Game/TableManager.h"
#include "SourthCardUtil/SourthCardUti.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace SourthCard::Game {

using platform::Vec2;

void Player::Awake() { Init(); }

void Player::Init() {
  tableManager = TableManager::Instance();
  if (bgCountTime) bgCountTime->node()->SetActive(false);
}

void Player::SetPlayer(int _id, bool _isMe) {
  id = _id;
  isMe = _isMe;
}

Vec2 Player::GetTarget() const { return posCard ? posCard->localPosition.xy() : Vec2{}; }

void Player::SetInfo(const std::string& _userName, int64_t _gold) {
  name = _userName;
  SetGold(_gold);
  if (txtUserName) txtUserName->text = name;
  UpdateViewGold();
}

void Player::SetAvatar(const std::string& path) {
  pathAvatar = path;
  if (!objAvatar) return;
  if (auto* image = objAvatar->GetComponent<platform::Image>())
    image->sprite = ::Core::Manager::LoadSpriteManager::getSpriteLoaded(
        path, ::Core::Manager::LoadSpriteManager::GUI_SHEET);
}

void Player::Win(int64_t money_win) {
  if (money_win == 0) return;
  AddGold(money_win);
  UpdateViewGold();
  std::string notice = "+";
  notice += Brivane::Utility::BrivaneUtility::ConvertMoney(money_win);
  ShowNotify(notice);
}

// The amount comes in negative: with 300 held, -500 takes min(300, 500) = 300.
void Player::Lose(int64_t money_lose) {
  if (money_lose == 0) return;
  // A loser pays what they owe, or all they hold.
  TakeGold(std::min(Gold(), -money_lose));
  UpdateViewGold();
  ShowNotify(Brivane::Utility::BrivaneUtility::ConvertMoney(money_lose));
}

// Draws an avatar that neither the logged-in player nor another seat is using. When all of them
// are taken the seat's avatar is left as it is.
void Player::Join() {
  Brivane::Core::Player::Player::Join();
  std::vector<std::string> taken{Protocol::LoginResult::pathAvatar()};
  if (tableManager)
    for (int k = 0; k < tableManager->countPlayer; ++k)
      if (const Player* other = tableManager->Seat(k); other && other != this)
        taken.push_back(other->PathAvatar());
  std::vector<std::string> free;
  for (const std::string& avatar : Brivane::Core::Profile::PlayerInfoConfig::PlayerListAvatar)
    if (std::find(taken.begin(), taken.end(), avatar) == taken.end()) free.push_back(avatar);
  if (free.empty()) return;
  SetAvatar(
      free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size()) - 1))]);
}

// --- The hand -------------------------------------------------------------------------------

void Player::AddCard(Card* card) {
  listCard.push_back(card);
  // Assigning the callbacks replaces those of an earlier owner, so a card dealt again reports to
  // its new seat. They hold this seat's address, so the seat must outlive its cards' taps.
  card->_callbackChoosen = [this](Card* c) { AddCardForPlay(c); };
  card->_callbackLeftChoosen = [this](Card* c) { RemoveCardForPlay(c); };
}

// A card that is not in the hand is ignored, so a repeated call cannot put it into the selection
// twice.
void Player::AddCardForPlay(Card* card) {
  const auto at = std::find(listCard.begin(), listCard.end(), card);
  if (at == listCard.end()) return;
  listCard.erase(at);
  listCardPlay.push_back(card);
  platform::Log::Debug("Add to list card==================== : " +
                       std::to_string(listCardPlay.size()));
}

void Player::RemoveCardForPlay(Card* card) {
  const auto at = std::find(listCardPlay.begin(), listCardPlay.end(), card);
  if (at == listCardPlay.end()) return;
  listCardPlay.erase(at);
  // The card returns at the end of the hand, out of order until OrderHand runs.
  listCard.push_back(card);
}

// Card::LeftChoosen does not call back to the seat, so the selection keeps its size during the
// loop and is emptied once at the end.
void Player::LeftChoosen() {
  platform::Log::Debug("left choosen " + std::to_string(listCardPlay.size()));
  for (size_t k = 0; k < listCardPlay.size(); ++k) {
    platform::Log::Debug("left choosen " + std::to_string(k));
    listCard.push_back(listCardPlay[k]);
    listCardPlay[k]->LeftChoosen();
  }
  listCardPlay.clear();
}

// These come from the rules' game, not from the card objects, so raised cards are included.
std::vector<int> Player::HandIds() const {
  return tableManager ? tableManager->CurrentGame().Hand(id) : std::vector<int>{};
}

bool Player::IsLeftTurn() const {
  return tableManager && tableManager->CurrentGame().HasPassed(id);
}

void Player::OrderHand() {
  // Exchange sort by game id, lower first.
  for (size_t a = 0; a + 1 < listCard.size(); ++a)
    for (size_t b = a + 1; b < listCard.size(); ++b)
      if (listCard[b]->id < listCard[a]->id) std::swap(listCard[a], listCard[b]);
}

// Lays out the hand from scratch. For the human player positions are counted from the middle:
// three cards stand at -1, 0 and 1 steps from the anchor. Other seats stack theirs to the right of
// the anchor.
void Player::Sort() {
  // The whole hand is laid out again, so nothing stays raised over it.
  if (isMe) LeftChoosen();
  OrderHand();
  const Vec2 anchor = GetTarget();
  const float n = static_cast<float>(listCard.size());
  for (size_t k = 0; k < listCard.size(); ++k) {
    Card* card = listCard[k];
    const float x = static_cast<float>(k);
    if (isMe) {
      // The hand stays centred on its anchor as it shrinks.
      card->Place({anchor.x + (x - (n - 1) / 2) * kCardStep, anchor.y});
    } else {
      card->Place({anchor.x + x * kStackStep, anchor.y});
    }
    // The hand takes the last child positions in order: with 60 children and 13 cards they are 47
    // to 59, so each card covers the one before it.
    if (platform::Node* table = card->node()->parent())
      card->SetSortLayer(table->childCount() - static_cast<int>(listCard.size()) +
                         static_cast<int>(k));
  }
  UpdateCountCard();
}

void Player::UpdateCountCard() {
  if (!txtCountCard) return;
  // Selected cards are still held, so both lists count.
  const size_t left = listCard.size() + listCardPlay.size();
  txtCountCard->text = std::to_string(left);
  txtCountCard->node()->parent()->SetActive(!isMe && left > 0);
}

// Stops the turn first, so that no routine acts on an emptied hand. The lists drop their pointers;
// the cards themselves are not destroyed here.
void Player::ClearHand() {
  StopTurn();
  Reset();
  HidePlayName();
  listCard.clear();
  listCardPlay.clear();
  UpdateCountCard();
}

void Player::ShowHand() {
  if (isMe) return;
  // The cards speak for themselves now; the badge would cover one.
  if (txtCountCard) txtCountCard->node()->parent()->SetActive(false);
  const Vec2 anchor = GetTarget();
  // The row grows away from the seat: with the cards to the left of the seat's node it runs left,
  // otherwise right.
  const float away = anchor.x < node()->localPosition.x ? -1.f : 1.f;
  OrderHand();
  for (size_t k = 0; k < listCard.size(); ++k) {
    Card* card = listCard[k];
    card->MoveCard({anchor.x + away * static_cast<float>(k) * kShownStep, anchor.y}, kPlaySeconds,
                   [card] { card->OpenCard(); });
    // Each card goes to the top in turn, so later ones overlap earlier ones.
    card->SetSortLayer(card->node()->parent()->childCount() - 1);
  }
}

// Collects a run of consecutive ranks around the given card, where a rank is the id divided by 4.
// It needs SortArray to order the ids upwards, and the caller's list is reordered by it. For 16 in
// {12, 16, 17, 20, 28} the ranks are 3, 4, 4, 5, 7: going down adds 12, going up skips 17 as the
// same rank, adds 20 and stops at 28. The result is {16, 12, 20}, with the given card first and
// not sorted.
std::vector<int> Player::CheckDay(int id, std::vector<int>& listIdCard) {
  std::vector<int> run{id};
  SourthCard::Util::SourthCardUti::SortArray(listIdCard);
  const auto at = std::find(listIdCard.begin(), listIdCard.end(), id);
  const bool found = at != listIdCard.end();
  const size_t i = found ? static_cast<size_t>(at - listIdCard.begin()) : 0;
  if (found && i > 0) {
    int a = id;
    for (size_t j = i; j-- > 0;) {
      const int b = listIdCard[j];
      if (b / 4 == a / 4 - 1) {
        run.push_back(b);
        a = b;
      } else if (b / 4 != a / 4) {
        break;
      }
    }
  }
  int a = id;
  for (size_t j = found ? i + 1 : 1; j < listIdCard.size(); ++j) {
    const int b = listIdCard[j];
    if (b / 4 == a / 4 + 1) {
      run.push_back(b);
      a = b;
    } else if (b / 4 != a / 4) {
      break;
    }
  }
  return run;
}

// --- The turn -------------------------------------------------------------------------------

bool Player::StartPlay() {
  const std::vector<int> ids = HandIds();
  if (std::none_of(ids.begin(), ids.end(), Algorithm::Check3Bich)) return false;
  platform::Log::Debug("Da tim thay quan 3 bich roi nha");
  ChanBai({}, TYPE_CARD::Single, false);
  return true;
}

// The arguments go unused: what has to be beaten is read from the table when the seat decides. The
// clock runs for computer seats too, so a turn ends even if thinking does not finish it.
void Player::ChanBai(const std::vector<int>&, TYPE_CARD, bool) {
  StartCountTime();
  if (autoPlay) think_ = StartRoutine(IEThink());
}

void Player::StartCountTime() {
  // A clock still running is stopped first, so the seat never counts down twice at once.
  if (turn_) StopRoutine(turn_);
  turn_ = StartRoutine(IETurn());
  ShowPrompt(kTurnSeconds);
  if (!bgCountTime) return;
  bgCountTime->node()->SetActive(true);
  bgCountTime->fillAmount = 1;
}

void Player::ShowPrompt(float secondsLeft) {
  if (!txtPrompt) return;
  const bool shown = isMe && !autoPlay && secondsLeft > 0;
  txtPrompt->node()->SetActive(shown);
  // Seconds are rounded up, so 4.2 shows as 5. Taking off 0.001 first keeps a float slightly above
  // a whole number, such as 5.0001, from showing as 6.
  if (shown)
    txtPrompt->text = ::Core::Model::Helper::GetText("card_your_turn") + "  " +
                      std::to_string(static_cast<int>(std::ceil(secondsLeft - 0.001f)));
}

// Hides the mark only; whether the seat has passed is kept by the current game.
void Player::Reset() {
  if (objPassMark) objPassMark->SetActive(false);
}

void Player::HidePlayName() {
  if (txtPlayName) txtPlayName->node()->SetActive(false);
}

void Player::ShowPassMark() {
  if (objPassMark) objPassMark->SetActive(IsLeftTurn());
}

Vec2 Player::PlaySpot() const {
  // Between the seat's hand and the middle, a third of the way in.
  const Vec2 hand = GetTarget();
  // Measured from the middle towards the hand, 0.45 of the way across and 0.4 of the way up or
  // down: with the middle at (0, 0) and the hand at (200, -300) the spot is (90, -120).
  return {targetMid.x + (hand.x - targetMid.x) * 0.45f,
          targetMid.y + (hand.y - targetMid.y) * 0.4f};
}

void Player::EndCountTime() {
  if (turn_) StopRoutine(turn_);
  turn_ = 0;
  ShowPrompt(0);
  if (!bgCountTime) return;
  bgCountTime->fillAmount = 1;
  bgCountTime->node()->SetActive(false);
}

// Ends both the clock and the thinking, so neither can act for a seat that has already played or
// passed.
void Player::StopTurn() {
  EndCountTime();
  if (think_) StopRoutine(think_);
  think_ = 0;
}

platform::Routine Player::IETurn() {
  // Counted in steps, and not while the table is paused (the leave dialog is open).
  int steps = static_cast<int>(std::lround(kTurnSeconds / kClockStep));
  const int total = steps;
  while (steps > 0) {
    co_await platform::WaitForSeconds(kClockStep);
    if (tableManager && tableManager->IsPaused()) continue;
    --steps;
    const float left = static_cast<float>(steps) * kClockStep;
    if (bgCountTime)
      bgCountTime->fillAmount = static_cast<float>(steps) / static_cast<float>(total);
    ShowPrompt(left);
  }
  // Cleared first, so that EndCountTime does not try to stop the routine it is being called from.
  turn_ = 0;
  EndCountTime();
  TimeOut();
}

platform::Routine Player::IEThink() {
  // A seat that will pass makes up its mind sooner than one that plays.
  const bool passes = tableManager && tableManager->OnTable() && !Choice();
  const int ms = passes ? platform::Random::Range(kThinkMinMs, kPassMaxMs)
                        : platform::Random::Range(kPlayMinMs, kThinkMaxMs);
  co_await platform::WaitForSeconds(static_cast<float>(ms) / 1000.f);
  if (tableManager && tableManager->IsPaused())
    co_await platform::WaitUntil([this] { return !tableManager || !tableManager->IsPaused(); });
  // Cleared before Think, whose play or pass calls StopTurn and would otherwise stop this routine
  // while it runs.
  think_ = 0;
  Think();
}

// An empty result means pass; Think treats it that way.
std::optional<std::vector<int>> Player::Choice() const {
  if (!tableManager) return std::nullopt;
  CardBot::Situation situation;
  situation.hand = HandIds();
  situation.onTable = tableManager->OnTable();
  situation.mustPlay = tableManager->MustPlay();
  situation.fewestOthers = tableManager->FewestCardsBesides(id);
  situation.rules = tableManager->CurrentGame().Rules();
  return CardBot::Choose(situation);
}

void Player::Think() {
  // The turn may have moved on during the wait, so it is checked again before acting.
  if (!tableManager || !tableManager->IsTurnOf(id)) return;
  const std::optional<std::vector<int>> choice = Choice();
  if (!choice) {
    ChuyenLuot();
    return;
  }
  // The choice becomes the seat's selection, as the human player's taps would make it.
  for (Card* card : std::vector<Card*>(listCardPlay)) RemoveCardForPlay(card);
  // The loops walk copies because AddCardForPlay and RemoveCardForPlay change the lists
  // themselves. The selection was emptied just before, so it ends up holding the chosen cards
  // alone.
  for (int cardId : *choice)
    for (Card* card : std::vector<Card*>(listCard))
      if (card->id == cardId) AddCardForPlay(card);
  // A play the table refuses becomes a pass, so that the turn can still end.
  if (!PlaySelection()) ChuyenLuot();
}

void Player::TimeOut() {
  if (!tableManager || !tableManager->IsTurnOf(id)) return;
  const bool leads = tableManager->CurrentGame().Leads(id);
  if (isMe && !autoPlay)
    tableManager->ShowMessage(
        ::Core::Model::Helper::GetText(leads ? "card_time_up_lead" : "card_time_up"));
  // A seat that answers may pass, so running out of time costs it just its place in this trick.
  if (!leads) {
    ChuyenLuot();
    return;
  }
  // Leading, the seat cannot pass: its lowest card goes (at the opening, the three of spades).
  LeftChoosen();
  Card* lowest = nullptr;
  for (Card* card : listCard)
    if (!lowest || card->id < lowest->id) lowest = card;
  if (!lowest) return;
  // The human player's card goes through its own tap handling, while a computer's card is moved to
  // the selection directly.
  if (isMe)
    lowest->OnClick();
  else
    AddCardForPlay(lowest);
  PlaySelection();
}

void Player::PlayCard() {
  if (listCardPlay.empty()) return;
  PlaySelection();
}

// Asks the table first and changes nothing on a refusal, so the selection stays for another try.
// Returns true once the play has been handed to the table.
bool Player::PlaySelection() {
  if (!tableManager) return false;
  std::vector<int> ids;
  for (const Card* c : listCardPlay) ids.push_back(c->id);
  const std::string refusal = tableManager->CheckPlay(id, ids);
  if (!refusal.empty()) {
    Say(refusal);
    return false;
  }
  // Dereferenced without a test, which relies on CheckPlay refusing cards that form no known kind.
  const Combination play = *PlayRules::Classify(ids);
  StopTurn();
  // Has to come before the new cards join listCardPlayed, or they would be among the cards to
  // cover.
  tableManager->CoverPlayed();
  // The play lies in front of the seat, sorted, until the trick ends.
  std::sort(listCardPlay.begin(), listCardPlay.end(),
            [](const Card* a, const Card* b) { return a->id < b->id; });
  const Vec2 spot = PlaySpot();
  const float n = static_cast<float>(listCardPlay.size());
  for (size_t k = 0; k < listCardPlay.size(); ++k) {
    Card* card = listCardPlay[k];
    const float x = static_cast<float>(k);
    card->MoveCardPlay({spot.x + (x - (n - 1) / 2) * kPlayedStep, spot.y}, kPlaySeconds);
    card->LockCard();
    card->SetSortLayer(card->node()->parent()->childCount() - 1);
    tableManager->listCardPlayed.push_back(card);
  }
  // Emptied before Sort, which for the human player lowers the selection back into the hand and
  // would take the played cards with it.
  listCardPlay.clear();
  Sort();
  if (txtPlayName) {
    txtPlayName->text = CardTexts::KindName(play.type, play.count());
    txtPlayName->node()->localPosition = {spot.x, spot.y - kPlayNameBelow, 0};
    txtPlayName->node()->SetActive(true);
  }
  // Comes last, when the hand, the cards and the label are settled, since the table goes on with
  // the game from here.
  tableManager->ChanQuanBai(ids, id, play.type, false);
  return true;
}

void Player::ChuyenLuot() {
  const std::string refusal = tableManager ? tableManager->CheckPass(id) : "card_not_turn";
  if (!refusal.empty()) {
    Say(refusal);
    return;
  }
  StopTurn();
  if (isMe) LeftChoosen();
  // Read after CheckPass has agreed. The dereference below relies on it refusing a pass when there
  // is nothing on the table to answer.
  const std::optional<Combination> onTable = tableManager->OnTable();
  // The last argument marks a pass, so the cards sent along are those already on the table and not
  // new ones.
  tableManager->ChanQuanBai(onTable->cards, id, onTable->type, true);
}

void Player::Say(const std::string& key) {
  // Computer seats stay silent, so a refusal during their own play does not reach the player's
  // screen.
  if (!isMe || autoPlay || !tableManager) return;
  std::string text = ::Core::Model::Helper::GetText(key);
  // A notice about the kind of play names the kind on the table.
  const std::optional<Combination> onTable = tableManager->OnTable();
  if (const size_t at = text.find("{0}"); onTable && at != std::string::npos)
    text.replace(at, 3, CardTexts::KindName(onTable->type, onTable->count()));
  tableManager->ShowMessage(text);
}

}  // namespace SourthCard::Game
