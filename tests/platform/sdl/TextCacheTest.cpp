#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

TEST(TextCache, AClocksPastValuesAreLetGoSoTheCacheLevelsOff) {
  SoftwareWorld world;
  ASSERT_TRUE(world.target().ok());
  Label* clock = nullptr;
  world.Build([&](Node* root) {
    Node* n = root->AddChild("Clock");
    n->size = {300, 80};
    clock = n->AddComponent<Label>();
    clock->fontSize = 40;
  });
  auto& cache = world.renderer().texts();
  // A new text every frame for half a minute: only the last two seconds' stay.
  size_t most = 0;
  for (int frame = 0; frame < 1800; ++frame) {
    clock->text = std::to_string(frame);
    world.Draw();
    most = std::max(most, cache.size());
  }
  EXPECT_LE(most, 200u);
  EXPECT_GE(cache.size(), 1u);
}

}  // namespace
