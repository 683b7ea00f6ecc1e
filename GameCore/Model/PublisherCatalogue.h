#pragma once

#include <array>
#include <string>

namespace Core::Model {

// One of the publisher's other games, as the cross-promotion offers and the house adverts show
// it.
struct PublishedGame {
  std::string name;      // the store title, the same in every language
  std::string link;      // its store page
  std::string pitchKey;  // text key of the one-line pitch
  std::string art;       // sprite of the "GUI" sheet that promotes it
};

// The publisher's catalogue: the one place where the titles and store pages are listed. The
// cross-promotion tables and the house adverts take their rows from here.
class PublisherCatalogue {
 public:
  static constexpr size_t kGames = 8;

  static const std::array<PublishedGame, kGames>& Games();
  // The row at `index`, wrapped into the catalogue, so any count picks a real title.
  static const PublishedGame& At(size_t index);
};

}  // namespace Core::Model
