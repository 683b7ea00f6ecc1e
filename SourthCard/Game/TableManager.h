#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameCore/Util/Utils.h"
#include "GameLogic/CardGame.h"
#include "GameLogic/Combination.h"
#include "GameLogic/GameResult.h"
#include "GameLogic/TYPE_CARD.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/RunState.h"

namespace platform {
class AudioSource;
class Button;
class Label;
class Node;
}  // namespace platform

namespace SourthCard::Game {

class Card;
class IPlayer;
class Player;

// The card table's screen: deals 52 cards to four seats one at a time, hands the game its
// shuffled deck, the taps and the computer seats' choices, shows what the game holds (whose
// turn, the plays, the end) and pays the stakes by its places.
class TableManager : public platform::Component {
 public:
  static constexpr int kCardsEach = 13;
  static constexpr float kDealStep = 0.1f;
  // Between the last card dealt and the first play: the hand turns over and is sorted.
  static constexpr float kAfterDealSeconds = 1.0f;
  // The last card lands before the result shows.
  static constexpr float kResultDelay = 1.2f;
  // With --autoplay the next game starts by itself after this long.
  static constexpr float kAutoReadySeconds = 3;

  platform::Button* btnReady = nullptr;
  platform::Button* btnSortCard = nullptr;
  platform::Button* btnLeftChoosen = nullptr;
  platform::Button* btnLeftTurn = nullptr;
  platform::Button* btnPlayCard = nullptr;
  std::vector<IPlayer*> listPlayer;
  std::vector<platform::Node*> listObjectPlayer;
  platform::Vec2 posMid{4, 37};
  // The deck ids not dealt yet.
  std::vector<int> listID;
  // The card objects of the game, in the order they are made, until the deal ends.
  std::vector<Card*> listCard;
  Core::Util::Prefab cardTemplate;
  // The cards played in the current trick.
  std::vector<Card*> listCardPlayed;
  bool isChiaBai = false;
  int indexChia = 0;
  int layerSort = 0;
  int countChia = 0;
  // The deal is over and the game is being played.
  bool StartGame = false;
  int countPlayer = 4;
  int i = 0;

  // The stake of a game; every seat puts it up.
  int64_t goldCuoc = 0;

  platform::Node* popupMessanger = nullptr;
  platform::Node* popupResult = nullptr;
  platform::Label* txtStake = nullptr;
  // What the human player hears at the end of a game they won or lost.
  platform::AudioSource* audioWin = nullptr;
  platform::AudioSource* audioLose = nullptr;

  // Every play and pass as the turn is handed on, and the end of each game: for the tests.
  std::function<void(int seat, const std::vector<int>& ids, TYPE_CARD type, bool passed)>
      _callbackPlayed;
  std::function<void(const GameResult&)> _callbackGameOver;

  static TableManager*& Instance() {
    return platform::RunState::Current().Instance<TableManager>();
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnReadyClick();
  void OnSortCardClick();
  void OnLeftChoosenClick();
  void OnLeftTurnClick();
  void OnPlayCardClick();

  void CreateGame();
  void CreateId();
  void CreateQuanBai(int countCard);
  void ChiaBai();
  void ProcessCard();
  void CheckPlayerStartPlay();
  platform::Vec2 GetTarget(int index) const;
  void AddCardToList(int index, Card* card);
  // Hands the game seat `indexPlayed`'s play of `listCardId` (of kind `type`), or its pass, and
  // gives the next seat its turn; a move the game refuses changes nothing.
  void ChanQuanBai(const std::vector<int>& listCardId, int indexPlayed, TYPE_CARD type,
                   bool isLeftturn);

  // Draws one deck id uniformly from every one left in `pool` and takes it out.
  static int DrawCard(std::vector<int>& pool);

  // The game being played: the hands, the turn, the table, the passes and the result.
  const CardGame& CurrentGame() const { return game_; }
  // The seats' view of the table.
  bool IsTurnOf(int seat) const { return StartGame && game_.IsTurnOf(seat); }
  // The text key of why seat `seat` may not play `ids` now, or "" when it may.
  std::string CheckPlay(int seat, const std::vector<int>& ids) const;
  // The text key of why seat `seat` may not pass now, or "" when it may.
  std::string CheckPass(int seat) const;
  // What the seat to play has to beat; none when it leads.
  std::optional<Combination> OnTable() const { return game_.OnTable(); }
  // A card the play must hold, or -1.
  int MustPlay() const { return game_.MustPlay(); }
  int FewestCardsBesides(int seat) const { return game_.FewestCardsBesides(seat); }
  // The plays already on the table are dimmed under the next one.
  void CoverPlayed();
  void ShowMessage(const std::string& msg);

  // Leaving during a game loses it: the seat pays every other seat a stake.
  void Forfeit();
  // While paused (the leave dialog is open) no card is dealt, no computer acts and no clock runs.
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }
  Player* Seat(int index) const;
  // The gold a seat needs to sit down for a game: what the last place pays.
  int64_t GoldToPlay() const;

 private:
  void Init();
  void SeatPlayers();
  void ShowTurnButtons();
  void ClearTable();
  void DestroyCards();
  void EndGame();
  // A cut the game has just made: the seat cut pays the cutter now.
  void SettleCut(const GameResult::Line& cut);
  void ShowResult(const GameResult& result);
  void SaveProfile();
  platform::Routine WaitThenCall(float seconds, std::function<void()> action);

  bool initialised_ = false;
  bool paused_ = false;
  CardGame game_;
  // Every card object of the current game, the dealt and the played.
  std::vector<Card*> cards_;
};

}  // namespace SourthCard::Game
