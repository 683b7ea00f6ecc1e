/*
 * Checks when the autosave component writes the profile: on going to the background and on
 * quitting, but only once a profile has been loaded or created. The tests trigger these moments
 * through SetPaused and NotifyQuit, then read the store's save count and texts.
 */
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/StoredPrefsEngine.h"
#include "Protocol/LoginResult.h"
#include "Protocol/ProfileAutosave.h"
#include "platform/Node.h"

using Brivane::Protocol::LoginResult;

namespace {

class ProfileAutosaveTest : public ::testing::Test {
 protected:
  // Adds only the component and loads no profile, so each test decides whether and when that
  // happens.
  static void Build(StoredPrefsEngine& world) {
    world.engine().ReplaceScene([](platform::Node* root) {
      root->AddChild("App")->AddComponent<Brivane::Protocol::ProfileAutosave>();
    });
  }
};

TEST_F(ProfileAutosaveTest, NeverSavesBeforeTheProfileIsLoaded) {
  StoredPrefsEngine world({{"gold0", std::string("123456")}, {"username0", std::string("Minh")}});
  Build(world);
  // The profile in memory does not yet hold the stored player here, so a save would overwrite the
  // 123456.
  world.engine().SetPaused(true);
  world.engine().NotifyQuit();
  EXPECT_EQ(world.store().SaveCount(), 0);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "123456");
}

TEST_F(ProfileAutosaveTest, SavesTheLoadedProfileOnBackgroundAndQuit) {
  StoredPrefsEngine world({{"gold0", std::string("1000")}, {"username0", std::string("Minh")}});
  Build(world);
  LoginResult::Load(0);
  LoginResult::Credit(750);  // won at the table, not yet saved
  world.engine().SetPaused(true);
  EXPECT_EQ(world.store().SaveCount(), 1);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "1750");

  world.engine().SetPaused(false);
  EXPECT_EQ(world.store().SaveCount(), 1) << "coming back saves nothing";

  // Changed after the first save, so the quit has something new to write.
  LoginResult::ResetGold(90);
  world.engine().NotifyQuit();
  EXPECT_EQ(world.store().SaveCount(), 2);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "90");
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("username0")), "Minh");
}

TEST_F(ProfileAutosaveTest, SavesACreatedProfile) {
  StoredPrefsEngine world;
  Build(world);
  ASSERT_TRUE(Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0));
  // Creating the player already stored its starting gold, so 4200 can only come from the autosave.
  LoginResult::ResetGold(4200);
  world.engine().SetPaused(true);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "4200");
}

}  // namespace
