#include "TaiXiu/Fair/SealPage.h"

#include <cstdio>
#include <string>

#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/Helper.h"
#include "TaiXiu/Fair/SealedGames.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Core::Manager::LoadSpriteManager;
using Core::Model::Helper;

void SealPage::Awake() {
  Helper::Init();
  if (txtRule) txtRule->text = Helper::GetText("seal_rule");
  if (txtEmpty) txtEmpty->text = Helper::GetText("seal_none");
}

void SealPage::OnEnable() { Refresh(); }

void SealPage::Refresh() {
  const size_t shown = games ? games->games().size() : 0;
  if (txtEmpty) txtEmpty->node()->SetActive(shown == 0);
  for (size_t r = 0; r < rows.size(); ++r) {
    Row& row = rows[r];
    const bool used = r < shown;
    if (row.node) row.node->SetActive(used);
    if (!used) continue;
    const SealedGames::Game& game = games->games()[r];
    if (row.number) {
      // Formatted rather than "#" + to_string, which GCC 12's -Wrestrict misreads at -O3.
      char number[24];
      std::snprintf(number, sizeof number, "#%lld", static_cast<long long>(game.number));
      row.number->text = number;
    }
    for (size_t d = 0; d < row.dice.size(); ++d)
      if (row.dice[d])
        row.dice[d]->sprite = LoadSpriteManager::getSpriteLoaded(
            "GUI_" + std::to_string(game.dice[d] - 1), LoadSpriteManager::GUI_SHEET);
    if (row.secret) row.secret->text = game.seal.secret();
    if (row.seal) row.seal->text = game.seal.ShortSeal();
  }
}

}  // namespace TaiXiu::Game
