/*
 * Checks a view that routes named commands, with a map of std::any values, to registered
 * callbacks, and a singleton base that finds its component in the scene or makes one. The first
 * test swaps the log sink to collect error lines.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/Singleton.h"
#include "GameCore/View/ViewScript.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

namespace {

TEST(ViewScript, DispatchesRegisteredCommandsAndLogsUnknownOnes) {
  TestWorld world;
  Core::View::ViewScript* view = nullptr;
  world.Build([&](platform::Node* root) {
    view = root->AddChild("View")->AddComponent<Core::View::ViewScript>();
  });
  std::vector<std::string> seen;
  EXPECT_TRUE(view->RegisterUpdater("UpdateGold", [&](const auto& p) {
    // any_cast needs the exact stored type, hence 25LL at the call; a plain int would throw.
    seen.push_back("gold " + std::to_string(std::any_cast<long long>(p.at("gold"))));
  }));
  // A second registration under a taken name is refused and the first callback stays, so "2nd"
  // must not show up in seen.
  EXPECT_FALSE(view->RegisterUpdater("UpdateGold", [&](const auto&) { seen.push_back("2nd"); }));
  std::vector<std::string> errors;
  auto previous = platform::Log::SetSink([&](platform::Log::Level level, std::string_view line) {
    if (level == platform::Log::Level::Error) errors.emplace_back(line);
  });
  view->OnUpdateUI("UpdateGold", {{"gold", 25LL}});
  view->UnRegisterUpdater("UpdateGold");
  view->OnUpdateUI("UpdateGold", {});
  // The sink refers to the local errors list, so it is taken out before that list goes away.
  platform::Log::SetSink(previous);
  EXPECT_EQ(seen, std::vector<std::string>{"gold 25"});
  EXPECT_EQ(errors, std::vector<std::string>{"Not Register delegate UpdateGold"});
}

class Tracker : public Core::Model::Singleton<Tracker> {};

TEST(Singleton, FindsTheLiveOneOrMakesOneThatSurvivesScreens) {
  TestWorld world;
  Tracker* placed = nullptr;
  world.Build([&](platform::Node* root) { placed = root->AddChild("T")->AddComponent<Tracker>(); });
  EXPECT_EQ(Tracker::Instance(), placed);
  // The empty scene destroys the placed tracker, so the next Instance call has to make one, which
  // must then outlive the later rebuild.
  world.Build([](platform::Node*) {});
  Tracker* made = Tracker::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->node()->name(), "(singleton) (anonymous namespace)::Tracker");
  world.Build([](platform::Node*) {});
  EXPECT_EQ(Tracker::Instance(), made);
  EXPECT_TRUE(made->node()->activeInHierarchy());
}

}  // namespace
