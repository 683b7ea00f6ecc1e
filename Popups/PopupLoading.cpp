#include "Popups/PopupLoading.h"

#include <memory>

#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

namespace Brivane::Popups {

void PopupLoading::LoadScene(std::string sceneName) {
  StartRoutine(LoadGame(std::move(sceneName)));
}

platform::Routine PopupLoading::LoadGame(std::string sceneName) {
  return LoadWithBar(progress ? progress->ref() : platform::NodeRef(), std::move(sceneName));
}

platform::Routine PopupLoading::LoadWithBar(platform::NodeRef bar, std::string sceneName) {
  std::shared_ptr<platform::AsyncOperation> load =
      platform::SceneManager::LoadSceneAsync(sceneName);
  while (!load->isDone()) {
    co_await platform::WaitForFrame();
    if (platform::Node* node = bar.get()) node->localScale.x = load->progress();
  }
}

void PopupLoading::FillThenLoad(platform::Node* bar, std::function<void()> loadPhase) {
  if (!bar) {
    loadPhase();
    return;
  }
  const platform::Vec3 full{1, bar->localScale.y, bar->localScale.z};
  // The tween lives no longer than the bar, so the bar is there when it completes.
  platform::Tween::Scale(bar, full, kFillSeconds)
      .OnComplete([bar, loadPhase = std::move(loadPhase)] {
        bar->localScale = {0, 1, 1};
        loadPhase();
      });
}

}  // namespace Brivane::Popups
