/*
 * Checks sprite lookup by sheet and exact name, with a manager in the scene and without one. Each
 * test starts a TestWorld of its own, adds managers through AddManager and asks the static
 * getSpriteLoaded, which loads a sheet on demand. The first manager stays the instance across
 * scene changes.
 */
#include <gtest/gtest.h>

#include "GameCore/Manager/LoadSpriteManager.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "support/TestWorld.h"

using Core::Manager::LoadSpriteManager;

namespace {

LoadSpriteManager* AddManager(platform::Node* root) {
  return root->AddChild("Sprites")->AddComponent<LoadSpriteManager>();
}

TEST(LoadSpriteManager, LoadsBothSheetsAndFindsImagesByExactName) {
  TestWorld world;
  LoadSpriteManager* manager = nullptr;
  world.Build([&](platform::Node* root) { manager = AddManager(root); });
  ASSERT_EQ(LoadSpriteManager::Instance(), manager);
  EXPECT_TRUE(manager->IsLoaded("GUI"));
  EXPECT_TRUE(manager->IsLoaded("CHIP"));
  const platform::Sprite* avatar = LoadSpriteManager::getSpriteLoaded("GUI_6", "GUI");
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->name, "GUI_6");
  EXPECT_EQ(LoadSpriteManager::getSpriteLoaded("CHIP_5", LoadSpriteManager::CHIP_SHEET)->name,
            "CHIP_5");
  // "GUI_" is only the beginning of names such as "GUI_6", so a prefix match would wrongly find a
  // sprite here.
  EXPECT_EQ(LoadSpriteManager::getSpriteLoaded("GUI_", "GUI"), nullptr);
  EXPECT_EQ(LoadSpriteManager::getSpriteLoaded("CHIP_0", "GUI"), nullptr) << "wrong sheet";
}

TEST(LoadSpriteManager, SheetThatIsNotLoadedYetIsLoadedFirst) {
  TestWorld world;
  LoadSpriteManager* manager = nullptr;
  world.Build([&](platform::Node* root) { manager = AddManager(root); });
  EXPECT_FALSE(manager->IsLoaded("empty_sheet"));
  // Null means that the sheet has no such sprite. The sheet itself still counts as loaded
  // afterwards.
  EXPECT_EQ(LoadSpriteManager::getSpriteLoaded("x", "empty_sheet"), nullptr);
  EXPECT_TRUE(manager->IsLoaded("empty_sheet"));
}

TEST(LoadSpriteManager, FirstManagerSurvivesAndLaterOnesRemoveThemselves) {
  TestWorld world;
  LoadSpriteManager* first = nullptr;
  world.Build([&](platform::Node* root) { first = AddManager(root); });
  world.Build([&](platform::Node* root) { AddManager(root); });
  // Gives the later manager a frame to be gone before the search by name, as both nodes are called
  // "Sprites".
  world.Frame();
  EXPECT_EQ(LoadSpriteManager::Instance(), first);
  EXPECT_EQ(world.Find("Sprites"), first->node());
}

TEST(LoadSpriteManager, WorksBeforeAnyManagerExists) {
  TestWorld world;
  ASSERT_EQ(LoadSpriteManager::Instance(), nullptr);
  const platform::Sprite* chip = LoadSpriteManager::getSpriteLoaded("CHIP_2", "CHIP");
  ASSERT_NE(chip, nullptr);
  // Compares addresses: the lookup hands out the sprite held by the shared sheet, not a copy.
  EXPECT_EQ(chip, platform::Resources::LoadSheet("CHIP")->Find("CHIP_2"));
}

}  // namespace
