/*
 * Builds engines on null backends and checks which one counts as current, and how the process
 * stops when there is none or when one is built with a backend left out. The current engine is
 * shared by the whole process, so the tests need every earlier engine to be gone when they start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"

using namespace platform;

namespace {
EngineConfig NullConfig() {
  EngineConfig config;
  UseNullBackends(config);
  return config;
}
}  // namespace

TEST(EngineLifeDeathTest, AskingForTheEngineWhenThereIsNoneStopsWithAMessage) {
  // In this style GoogleTest runs the test program afresh for the death check instead of only
  // forking, which is sounder where other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(Engine::TryCurrent(), nullptr);
  EXPECT_DEATH(Engine::Current(), "there is no engine");
}

TEST(EngineLifeDeathTest, AHostThatLeavesABackendOutStopsWithItsName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* message;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*drop)(EngineConfig&);
  };
  const Case cases[] = {
      {"no preference store", [](EngineConfig& c) { c.prefs.reset(); }},
      {"no renderer", [](EngineConfig& c) { c.renderer.reset(); }},
      {"no audio backend", [](EngineConfig& c) { c.audio.reset(); }},
      {"no preference store, renderer, audio backend", [](EngineConfig& c) { c = {}; }},
  };
  for (const Case& c : cases) {
    // Each case starts from a complete configuration, so only what drop takes away can be named in
    // the message.
    EngineConfig config = NullConfig();
    c.drop(config);
    EXPECT_DEATH(Engine{std::move(config)}, c.message);
  }
}

TEST(EngineLife, WhenTheCurrentEngineGoesTheNewestOneLeftTakesOver) {
  auto first = std::make_unique<Engine>(NullConfig());
  auto second = std::make_unique<Engine>(NullConfig());
  auto third = std::make_unique<Engine>(NullConfig());
  EXPECT_EQ(&Engine::Current(), third.get());
  first->Tick(0.1f);  // a frame makes its engine current
  EXPECT_EQ(&Engine::Current(), first.get());
  // Age decides, not the order of use: third was built last, so it takes over and not second.
  first.reset();
  EXPECT_EQ(&Engine::Current(), third.get());
  second.reset();  // not the current one: nothing changes
  EXPECT_EQ(&Engine::Current(), third.get());
  third.reset();
  EXPECT_EQ(Engine::TryCurrent(), nullptr);
}
