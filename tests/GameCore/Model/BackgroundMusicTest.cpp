/*
 * Checks that one music player lives on through screen changes and follows the stored music
 * switch. AddMusic builds the player that a screen would carry, and building a second screen shows
 * that its copy goes away without disturbing the first. Results are read from the audio backend,
 * after a frame has let the components start.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/Model/DataManager.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/AudioSource.h"
#include "support/TestWorld.h"

using Core::Model::BackgroundMusic;

namespace {

// A screen that carries its own music player, as every screen of the game does.
BackgroundMusic* AddMusic(platform::Node* root) {
  platform::Node* node = root->AddChild("Music");
  auto* source = node->AddComponent<platform::AudioSource>();
  source->clip = platform::Resources::LoadAudio("music");
  source->loop = true;
  source->music = true;
  source->playOnAwake = true;
  // Added after the source has been filled in, so the clip and flags are there whenever this
  // component first looks at them.
  return node->AddComponent<BackgroundMusic>();
}

TEST(BackgroundMusic, FirstPlayerSurvivesScreenChangesAndLaterCopiesGo) {
  TestWorld world;
  BackgroundMusic* first = nullptr;
  world.Build([&](platform::Node* root) { first = AddMusic(root); });
  world.Frame();
  ASSERT_EQ(BackgroundMusic::Instance(), first);
  EXPECT_TRUE(world.audio().MusicPlaying());
  // Taken after the first start, as the reference for the second screen. Its copy also has
  // playOnAwake set, so a copy that got to play would raise the count.
  const int plays = world.audio().playCount();

  BackgroundMusic* second = nullptr;
  world.Build([&](platform::Node* root) { second = AddMusic(root); });
  world.Frame(2);
  EXPECT_EQ(BackgroundMusic::Instance(), first);
  EXPECT_TRUE(first->node()->activeInHierarchy()) << "the first one outlived its screen";
  EXPECT_EQ(world.Find("Music"), first->node()) << "only one music player is left";
  EXPECT_EQ(world.audio().playCount(), plays) << "the copy did not restart the music";
  EXPECT_TRUE(world.audio().MusicPlaying());
  (void)second;
}

TEST(BackgroundMusic, StoredSwitchMutesAtStartAndSettingsToggleIt) {
  TestWorld world;
  // Must be stored before the scene is built, because the player takes over the switch when it
  // starts.
  Core::Model::DataManager::SaveMusic(false);
  BackgroundMusic* music = nullptr;
  world.Build([&](platform::Node* root) { music = AddMusic(root); });
  world.Frame();
  EXPECT_TRUE(music->audio->mute());
  EXPECT_EQ(world.audio().musicVolume(), 0.f);

  music->OnOffMusic(true);
  EXPECT_FALSE(music->audio->mute());
  EXPECT_EQ(world.audio().musicVolume(), 1.f);
  music->OnOffMusic(false);
  EXPECT_EQ(world.audio().musicVolume(), 0.f);
}

TEST(BackgroundMusic, StartsTheMusicEvenWithoutPlayOnAwake) {
  TestWorld world;
  world.Build([&](platform::Node* root) {
    // With the source's own start switched off, only BackgroundMusic is left to start the clip.
    AddMusic(root)->GetComponent<platform::AudioSource>()->playOnAwake = false;
  });
  world.Frame();
  EXPECT_TRUE(world.audio().MusicPlaying());
}

}  // namespace
