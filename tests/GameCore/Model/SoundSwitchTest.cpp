// The stored sound and music switches, the sound gate and the click holder.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/AudioManager.h"
#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/StoredPrefsEngine.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/ui/AudioSource.h"
#include "support/TestWorld.h"

using Core::Model::DataManager;
using Core::Model::SoundManager;

namespace {

// One stored value and the switch position it must be read as. PrefValue can hold a text or a
// number, which allows rows of the wrong kind.
struct StoredCase {
  const char* what;
  platform::PrefValue stored;
  bool on;
};

TEST(SoundSwitch, FreshInstallHasBothOn) {
  // With nothing stored, a missing key reads as on.
  StoredPrefsEngine world;
  EXPECT_TRUE(DataManager::IsSound());
  EXPECT_TRUE(DataManager::GetMusic());
}

TEST(SoundSwitch, StoredValuesReadCaseInsensitivelyAndDamageReadsOn) {
  // Only the word "false", in any letter case and with a little white space around it, turns a
  // switch off. Anything else reads as on, even "0" and "off". The last row holds the same word as
  // "padded" but 10 MB of spaces, and is treated as damage.
  const std::vector<StoredCase> cases = {
      {"True", std::string("True"), true},
      {"False", std::string("False"), false},
      {"lower case", std::string("false"), false},
      {"upper case", std::string("FALSE"), false},
      {"padded", std::string("  fAlSe\n"), false},
      {"not a boolean word", std::string("off"), true},
      {"number text", std::string("0"), true},
      {"empty", std::string(""), true},
      {"wrong kind: int", 0, true},
      {"wrong kind: float", -3.4e38f, true},
      {"huge number text", std::string("99999999999999999999999999"), true},
      {"invalid UTF-8", std::string("Fals\xff"), true},
      {"10 MB text", std::string(10 * 1024 * 1024, 'F'), true},
      {"10 MB of padding around false", "false" + std::string(10 * 1024 * 1024, ' '), true},
  };
  for (const auto& c : cases) {
    for (const char* key : {"SOUND", "MUSIC"}) {
      // A new engine for each key and row, holding that one value, so no earlier row can influence
      // the reading.
      StoredPrefsEngine world({{key, c.stored}});
      const bool on =
          std::string(key) == "SOUND" ? DataManager::IsSound() : DataManager::GetMusic();
      EXPECT_EQ(on, c.on) << key << ": " << c.what;
    }
  }
}

TEST(SoundSwitch, SavesAsCapitalisedWordsAndFlushesAtOnce) {
  TestWorld world;
  DataManager::SaveSound(false);
  // The count rises by one with each call, so a choice reaches the store without waiting for the
  // game to quit.
  EXPECT_EQ(world.store().SaveCount(), 1);
  DataManager::SaveMusic(true);
  EXPECT_EQ(world.store().SaveCount(), 2);
  // What was flushed, as opposed to the values held in memory, which the last two checks read.
  const auto& saved = world.store().Saved();
  EXPECT_EQ(std::get<std::string>(saved.at("SOUND")), "False");
  EXPECT_EQ(std::get<std::string>(saved.at("MUSIC")), "True");
  EXPECT_FALSE(DataManager::IsSound());
  EXPECT_TRUE(DataManager::GetMusic());
}

TEST(SoundSwitch, FailedFlushKeepsTheValueInMemory) {
  TestWorld world;
  // The flush fails but the new choice still holds for this run. It is absent from the saved
  // values, so the next start would not know of it.
  world.store().SetFailSaves(true);
  DataManager::SaveSound(false);
  EXPECT_FALSE(DataManager::IsSound());
  EXPECT_EQ(world.store().Saved().count("SOUND"), 0u);
}

// Provides an AudioSource with the click sound. The gate's flag is static, so it is switched on
// before each test and again afterwards.
class SoundGate : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundManager::isSound() = true;
    world.Build([&](platform::Node* root) {
      button = root->AddChild("Button")->AddComponent<platform::AudioSource>();
      button->clip = platform::Resources::LoadAudio("click");
    });
    // Without a playable clip a play count of 0 would say nothing about the gate, so the test
    // stops here. The length is needed for the waiting time further down.
    ASSERT_NE(button->clip, nullptr);
    ASSERT_GT(button->clip->length, 0.f);
  }
  void TearDown() override { SoundManager::isSound() = true; }

  TestWorld world;
  platform::AudioSource* button = nullptr;
};

TEST_F(SoundGate, PlaysOnlyWhileSoundIsOn) {
  SoundManager::isSound() = false;
  SoundManager::PlaySound(button);
  EXPECT_EQ(world.audio().playCount(), 0);
  SoundManager::isSound() = true;
  SoundManager::PlaySound(button);
  EXPECT_EQ(world.audio().playCount(), 1);
  // A button without a sound is passed over, and the count stays at 1.
  SoundManager::PlaySound(nullptr);
  EXPECT_EQ(world.audio().playCount(), 1);
}

TEST_F(SoundGate, SecondQuickPressDoesNotRestartTheClick) {
  SoundManager::PlaySound(button);
  world.Frame();
  // The click from the first press is still sounding one frame later, so this press is dropped.
  SoundManager::PlaySound(button);
  EXPECT_EQ(world.audio().playCount(), 1);
  // Waits for the whole clip and 0.05 s more, three frames at 60 a second, so that it has ended
  // before the next press.
  world.Advance(button->clip->length + 0.05);
  EXPECT_FALSE(button->isPlaying());
  SoundManager::PlaySound(button);
  EXPECT_EQ(world.audio().playCount(), 2);
}

TEST_F(SoundGate, ClickHolderPlaysOnRequestWithoutRestarting) {
  Core::Model::AudioManager* manager = nullptr;
  // This replaces the scene made in SetUp, so the fixture's button must not be used from here on.
  world.Build([&](platform::Node* root) {
    auto* node = root->AddChild("Audio");
    manager = node->AddComponent<Core::Model::AudioManager>();
    manager->audioClick = node->AddComponent<platform::AudioSource>();
    manager->audioClick->clip = platform::Resources::LoadAudio("click");
  });
  world.Frame();
  EXPECT_EQ(Core::Model::AudioManager::Instance(), manager);
  manager->ClickPlay(false);
  EXPECT_EQ(world.audio().playCount(), 0);
  manager->ClickPlay(true);
  // Comes while the first click still sounds, so the count stays at 1.
  manager->ClickPlay(true);
  EXPECT_EQ(world.audio().playCount(), 1);
}

}  // namespace
