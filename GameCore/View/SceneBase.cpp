#include "GameCore/View/SceneBase.h"

#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/SoundManager.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

#include <memory>

namespace Core::View {

void SceneBase::Awake() {
  ResizeCamera();
  Model::SoundManager::isSound() = Model::DataManager::IsSound();
}

void SceneBase::OnDestroy() {
  // A screen change destroys the controller; nothing may reach it afterwards.
  if (Instance() == this) Instance() = nullptr;
}

void SceneBase::LoadScene() { Model::SoundManager::isSound() = false; }

void SceneBase::ShowNotifySystem(const std::string& /*msg*/) {}

void SceneBase::ShowNotifiPopup(std::string /*titler*/, std::string /*content*/, bool /*isOne*/,
                                bool /*isCloseParent*/) {}

void SceneBase::FillThenLoad(platform::Node* bar, std::function<void()> loadPhase) {
  if (!bar) {
    loadPhase();
    return;
  }
  const platform::Vec3 full{1, bar->localScale.y, bar->localScale.z};
  // The tween lives no longer than the bar, so the bar is there when it completes.
  platform::Tween::Scale(bar, full, kLoadFillSeconds)
      .OnComplete([bar, loadPhase = std::move(loadPhase)] {
        bar->localScale = {0, 1, 1};
        loadPhase();
      });
}

platform::Routine SceneBase::LoadWithBar(platform::NodeRef bar, std::string sceneName) {
  std::shared_ptr<platform::AsyncOperation> load =
      platform::SceneManager::LoadSceneAsync(sceneName);
  while (!load->isDone()) {
    co_await platform::WaitForFrame();
    if (platform::Node* node = bar.get()) node->localScale.x = load->progress();
  }
}

}  // namespace Core::View
