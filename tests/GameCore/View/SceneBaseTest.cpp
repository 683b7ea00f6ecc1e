/*
 * Builds scenes around a bare SceneBase subclass to check what creation, loading and destruction
 * do to the shared sound switch and the current-scene pointer. Both outlive a scene, so the
 * fixture resets them after each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Node.h"
#include "support/TestWorld.h"

using Core::Model::SoundManager;
using Core::View::SceneBase;

namespace {

// A controller without a creation step of its own, so the base one runs.
class PlainScene : public SceneBase {
 public:
  // Records the switch as it stands during the resize, which lets a test tell whether the saved
  // setting was read before or after.
  void ResizeCamera() override {
    ++resizes;
    soundWhenResized = SoundManager::isSound();
  }
  int resizes = 0;
  bool soundWhenResized = false;
};

class SceneBaseTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SoundManager::isSound() = true;
    SceneBase::Instance() = nullptr;
  }
  TestWorld world;
};

TEST_F(SceneBaseTest, CreationFitsTheCameraThenReadsTheSoundSwitch) {
  Core::Model::DataManager::SaveSound(false);
  // The live switch is set opposite to the saved value, so ending at false proves that the saved
  // one was read.
  SoundManager::isSound() = true;
  PlainScene* scene = nullptr;
  world.Build(
      [&](platform::Node* root) { scene = root->AddChild("C")->AddComponent<PlainScene>(); });
  EXPECT_EQ(scene->resizes, 1);
  EXPECT_TRUE(scene->soundWhenResized) << "the camera comes first";
  EXPECT_FALSE(SoundManager::isSound());

  Core::Model::DataManager::SaveSound(true);
  world.Build([&](platform::Node* root) { root->AddChild("C")->AddComponent<PlainScene>(); });
  EXPECT_TRUE(SoundManager::isSound());
}

TEST_F(SceneBaseTest, LoadingSilencesEffectsAndBaseOperationsDoNothing) {
  PlainScene* scene = nullptr;
  world.Build(
      [&](platform::Node* root) { scene = root->AddChild("C")->AddComponent<PlainScene>(); });
  ASSERT_TRUE(SoundManager::isSound());
  SceneBase* base = scene;
  base->ExitEvent();
  base->ShowNotifySystem("message");
  base->ShowNotifiPopup("title", "content", true, false);
  base->PlayerInfoUpdate();
  EXPECT_TRUE(SoundManager::isSound());
  base->LoadScene();
  EXPECT_FALSE(SoundManager::isSound());
}

TEST_F(SceneBaseTest, DestroyedControllerIsNoLongerCurrent) {
  world.Build([&](platform::Node* root) {
    SceneBase::Instance() = root->AddChild("C")->AddComponent<PlainScene>();
  });
  ASSERT_NE(SceneBase::Instance(), nullptr);
  // Building an empty scene destroys the previous nodes; the pointer must then be cleared, or it
  // would refer to a dead controller.
  world.Build([](platform::Node*) {});
  EXPECT_EQ(SceneBase::Instance(), nullptr);
}

}  // namespace
