/*
 * Copies the links and names of the first catalogue rows into two parallel arrays and picks one
 * row for both. GetName and GetLink read the same index, so title and page belong together until
 * Init draws again.
 */
#include "GameCore/Model/MoreGameInfo.h"

#include "GameCore/Model/PublisherCatalogue.h"
#include "platform/Random.h"

namespace Core::Model {

namespace {
// `field` is a pointer to member, so one loop serves any string field of PublishedGame.
template <class Field>
std::array<std::string, MoreGameInfo::kRows> Column(Field field) {
  std::array<std::string, MoreGameInfo::kRows> column;
  for (size_t k = 0; k < column.size(); ++k) column[k] = PublisherCatalogue::At(k).*field;
  return column;
}
}  // namespace

const std::array<std::string, MoreGameInfo::kRows>& MoreGameInfo::listLink() {
  static const auto links = Column(&PublishedGame::link);
  return links;
}

const std::array<std::string, MoreGameInfo::kRows>& MoreGameInfo::listName() {
  static const auto names = Column(&PublishedGame::name);
  return names;
}

void MoreGameInfo::Init() {
  // With four rows the bounds passed are 0 and 3.
  index() = platform::Random::Range(0, static_cast<int>(listLink().size()) - 1);
}

std::string MoreGameInfo::GetName() { return listName()[static_cast<size_t>(index())]; }

std::string MoreGameInfo::GetLink() { return listLink()[static_cast<size_t>(index())]; }

}  // namespace Core::Model
