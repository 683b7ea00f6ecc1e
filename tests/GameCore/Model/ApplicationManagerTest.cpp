/*
 * Takes an engine through start, pause, resume and quit and checks that ApplicationManager logs
 * one line for each, collected by a sink that the fixture installs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/ApplicationManager.h"
#include "GameCore/StoredPrefsEngine.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace {

class ApplicationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink writes into this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previous_ = platform::Log::SetSink(
        [this](platform::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { platform::Log::SetSink(previous_); }
  void Build(StoredPrefsEngine& world) {
    world.engine().ReplaceScene([](platform::Node* root) {
      root->AddChild("App")->AddComponent<Core::Model::ApplicationManager>();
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
  // Fatal on purpose, since the checks below index the lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Application start.");
  EXPECT_TRUE(lines[1].ends_with("True")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with("False")) << lines[2];
  EXPECT_FALSE(lines[3].empty());
}

}  // namespace
