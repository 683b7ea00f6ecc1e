/*
 * Checks the publisher's list of games and the random pick that MoreGameInfo makes from it. The
 * first test compares the list with the shipped texts and the sprite sheet. The others call Init
 * to draw a row and check that the name and the link belong to the same game, that the rows come
 * up about equally often, and that a new TestWorld starts again at row 0.
 */
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/MoreGameInfo.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/TestWorld.h"

using Core::Model::MoreGameInfo;
using Core::Model::PublisherCatalogue;

namespace {

// The dots and the question mark are escaped, and regex_match needs the whole link to fit, so
// extra parameters after the id fail.
const std::regex kStorePage(
    R"(https://play\.google\.com/store/apps/details\?id=com\.brontel\.[a-z0-9]+)");

TEST(PublisherCatalogue, EveryGameHasItsOwnTitleStorePagePitchAndArt) {
  TestWorld world;
  std::set<std::string> names, links;
  for (const auto& game : PublisherCatalogue::Games()) {
    SCOPED_TRACE(game.name);
    EXPECT_TRUE(std::regex_match(game.link, kStorePage)) << game.link;
    EXPECT_FALSE(game.name.empty());
    // Sets drop duplicates, so a size equal to the number of games means that no two share a
    // title. The links and pitches are checked in the same way.
    names.insert(game.name);
    links.insert(game.link);
  }
  EXPECT_EQ(names.size(), PublisherCatalogue::kGames);
  // Its pitch is written in both languages and its art is in the sheet the adverts draw from.
  Core::Model::Helper::Init();
  // A null sheet would be dereferenced in the loop below, hence the fatal check that follows.
  const platform::SpriteSheet* gui = platform::Resources::LoadSheet("GUI");
  ASSERT_NE(gui, nullptr);
  std::set<std::string> pitches;
  for (const auto& game : PublisherCatalogue::Games()) {
    SCOPED_TRACE(game.name);
    for (const char* lang : {"vi", "en"}) {
      const std::string pitch = Core::Model::Helper::GetText(lang, game.pitchKey);
      EXPECT_FALSE(pitch.empty()) << lang;
      pitches.insert(pitch);
    }
    EXPECT_NE(gui->Find(game.art), nullptr) << game.art;
  }
  // Both languages go into one set, so this also fails if a pitch is the same text in "vi" and
  // "en".
  EXPECT_EQ(pitches.size(), 2 * PublisherCatalogue::kGames);
  EXPECT_EQ(links.size(), PublisherCatalogue::kGames);
  // Any count picks a real row.
  EXPECT_EQ(&PublisherCatalogue::At(PublisherCatalogue::kGames + 2), &PublisherCatalogue::At(2));
}

// The first row serves as the answer until Init has drawn one, so callers need no check for a
// missing draw.
TEST(MoreGameInfo, BeforeAnyDrawBothAnswersComeFromTheFirstRow) {
  TestWorld world;
  EXPECT_EQ(MoreGameInfo::index(), 0);
  EXPECT_EQ(MoreGameInfo::GetName(), MoreGameInfo::listName()[0]);
  EXPECT_EQ(MoreGameInfo::GetLink(), MoreGameInfo::listLink()[0]);
  EXPECT_NE(MoreGameInfo::listName()[0], MoreGameInfo::listName()[1]);
}

TEST(MoreGameInfo, ADrawGivesTheNameAndLinkOfOneRowAndEveryRowComesUpAlike) {
  constexpr int kSeeds = 800;
  std::map<int, int> drawn;
  TestWorld world;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // Fixed seeds make the 800 draws the same in each run, so the count below cannot fail by
    // chance now and then.
    platform::Random::Seed(static_cast<uint64_t>(seed));
    MoreGameInfo::Init();
    const int row = MoreGameInfo::index();
    ASSERT_GE(row, 0);
    ASSERT_LT(row, static_cast<int>(MoreGameInfo::kRows));
    // The title and the store page of the same game.
    ASSERT_EQ(MoreGameInfo::GetName(), PublisherCatalogue::At(static_cast<size_t>(row)).name);
    ASSERT_EQ(MoreGameInfo::GetLink(), PublisherCatalogue::At(static_cast<size_t>(row)).link);
    ++drawn[row];
  }
  // The map has entries only for rows that were drawn. A row that never came up would be missing
  // from the loop below, and this check catches it.
  ASSERT_EQ(drawn.size(), MoreGameInfo::kRows);
  // 200 expected per row; 140 is more than four standard deviations below.
  for (const auto& [row, count] : drawn) EXPECT_GT(count, 140) << "row " << row;
}

TEST(MoreGameInfo, TheDrawnRowLastsForTheRunAndANewRunStartsAtTheFirst) {
  {
    TestWorld world;
    // Draws on until the row is not 0, because only then can a fresh start be told from a row left
    // over. The inner block ends this world before the next one begins.
    platform::Random::Seed(3);
    while (MoreGameInfo::index() == 0) MoreGameInfo::Init();
    EXPECT_EQ(MoreGameInfo::GetName(), MoreGameInfo::listName()[MoreGameInfo::index()]);
  }
  TestWorld next;
  EXPECT_EQ(MoreGameInfo::index(), 0);
}

}  // namespace
