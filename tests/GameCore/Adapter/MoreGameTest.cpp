/*
 * Checks the adapter's starting state, its table of links and names, and the texts it writes into
 * the exit prompt. The first test needs only the adapter, while the second builds two labels in a
 * TestWorld for it to fill.
 */
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Adapter/MoreGame.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

using Core::Adapter::IAdapter;
using Core::Adapter::MoreGame;

namespace {

TEST(MoreGame, AFreshAdapterLinksToTheFirstOfItsSevenGames) {
  MoreGame adapter;
  IAdapter& asAdapter = adapter;
  EXPECT_EQ(asAdapter.GetLink(), adapter.listLink[0]);
  EXPECT_EQ(adapter.index, 0);
  EXPECT_FALSE(adapter.IsConnection());
  adapter.IsConnection(true);
  EXPECT_TRUE(adapter.isConnection);

  // regex_match has to consume the whole link, so a further parameter after the package name would
  // fail.
  const std::regex store(R"(https://play\.google\.com/store/apps/details\?id=com\.brontel\.\w+)");
  // Sets drop duplicates, so two rows sharing a link or a name would make the sizes checked below
  // fall short.
  std::set<std::string> links(adapter.listLink.begin(), adapter.listLink.end());
  std::set<std::string> names(adapter.listName.begin(), adapter.listName.end());
  EXPECT_EQ(links.size(), MoreGame::kRows);
  EXPECT_EQ(names.size(), MoreGame::kRows);
  for (const std::string& link : adapter.listLink) EXPECT_TRUE(std::regex_match(link, store));
  // The default is one game more, on none of the list's rows.
  EXPECT_TRUE(std::regex_match(adapter.linkDefault, store));
  EXPECT_EQ(links.count(adapter.linkDefault), 0u);
  EXPECT_EQ(names.count(adapter.nameDefault), 0u);
}

TEST(MoreGame, TheExitPromptIsFilledWithItsFixedTextsWhateverTheLanguage) {
  TestWorld world;
  platform::Label* title = nullptr;
  platform::Label* body = nullptr;
  world.Build([&](platform::Node* root) {
    title = root->AddChild("Title")->AddComponent<platform::Label>();
    body = root->AddChild("Body")->AddComponent<platform::Label>();
  });
  // Starting from other text proves that the call overwrites both labels.
  title->text = body->text = "old";
  MoreGame adapter;
  adapter.ShowMoreGame(title, body);
  EXPECT_EQ(title->text, "Exit Game");
  EXPECT_EQ(body->text, "Do you want exit game?");
  // A prompt without one of its texts is filled as far as it goes.
  body->text = "kept";
  adapter.ShowMoreGame(title, nullptr);
  EXPECT_EQ(body->text, "kept");
  // Filling the prompt must not move the adapter to another game.
  EXPECT_EQ(adapter.GetLink(), adapter.listLink[0]);
}

}  // namespace
