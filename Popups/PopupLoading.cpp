#include "Popups/PopupLoading.h"

#include <memory>

#include "platform/Node.h"
#include "platform/SceneManager.h"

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

}  // namespace Brivane::Popups
