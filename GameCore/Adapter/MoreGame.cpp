#include "GameCore/Adapter/MoreGame.h"

#include "GameCore/Model/PublisherCatalogue.h"
#include "platform/ui/Label.h"

namespace Core::Adapter {

using Core::Model::PublisherCatalogue;

MoreGame::MoreGame() {
  for (size_t k = 0; k < kRows; ++k) {
    listLink[k] = PublisherCatalogue::At(k).link;
    listName[k] = PublisherCatalogue::At(k).name;
  }
  // The row after the list is the default.
  linkDefault = PublisherCatalogue::At(kRows).link;
  nameDefault = PublisherCatalogue::At(kRows).name;
}

void MoreGame::ShowMoreGame(platform::Label* titler, platform::Label* content) {
  // Fixed English texts: the prompt is the same in every language.
  if (titler) titler->text = "Exit Game";
  if (content) content->text = "Do you want exit game?";
}

std::string MoreGame::GetLink() { return listLink[static_cast<size_t>(index)]; }

}  // namespace Core::Adapter
