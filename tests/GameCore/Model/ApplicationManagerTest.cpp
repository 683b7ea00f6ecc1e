#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Model/ApplicationManager.h"
#include "GameCore/StoredPrefsEngine.h"
#include "Protocol/LoginResult.h"
#include "Protocol/ProfileAutosave.h"
#include "platform/Log.h"
#include "platform/Node.h"

using Brivane::Protocol::LoginResult;

namespace {

class ApplicationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::Log::SetSink(
        [this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { platform::Log::SetSink(previous_); }
  void Build(StoredPrefsEngine& world) {
    world.engine().ReplaceScene([](platform::Node* root) {
      platform::Node* app = root->AddChild("App");
      app->AddComponent<Core::Model::ApplicationManager>();
      app->AddComponent<Brivane::Protocol::ProfileAutosave>();
    });
  }

  std::vector<std::string> lines;
  platform::Log::Sink previous_;
};

TEST_F(ApplicationManagerTest, LogsStartPauseResumeAndQuit) {
  StoredPrefsEngine world;
  Build(world);
  world.engine().SetPaused(true);
  world.engine().SetPaused(false);
  world.engine().NotifyQuit();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Application start.");
  EXPECT_TRUE(lines[1].ends_with("True")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with("False")) << lines[2];
  EXPECT_FALSE(lines[3].empty());
}

TEST_F(ApplicationManagerTest, NeverSavesBeforeTheProfileIsLoaded) {
  StoredPrefsEngine world({{"gold0", std::string("123456")}, {"username0", std::string("Minh")}});
  Build(world);
  world.engine().SetPaused(true);
  world.engine().NotifyQuit();
  EXPECT_EQ(world.store().SaveCount(), 0);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "123456");
}

TEST_F(ApplicationManagerTest, SavesTheLoadedProfileOnBackgroundAndQuit) {
  StoredPrefsEngine world({{"gold0", std::string("1000")}, {"username0", std::string("Minh")}});
  Build(world);
  LoginResult::Load(0);
  LoginResult::gold() += 750;  // won at the table, not yet saved
  world.engine().SetPaused(true);
  EXPECT_EQ(world.store().SaveCount(), 1);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "1750");

  world.engine().SetPaused(false);
  EXPECT_EQ(world.store().SaveCount(), 1) << "coming back saves nothing";

  LoginResult::gold() = 90;
  world.engine().NotifyQuit();
  EXPECT_EQ(world.store().SaveCount(), 2);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "90");
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("username0")), "Minh");
}

TEST_F(ApplicationManagerTest, SavesACreatedProfile) {
  StoredPrefsEngine world;
  Build(world);
  ASSERT_TRUE(Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0));
  LoginResult::gold() = 4200;
  world.engine().SetPaused(true);
  EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")), "4200");
}

}  // namespace
