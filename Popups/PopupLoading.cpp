/*
 * Starts a routine that passes the scene's name and a reference to the bar on to
 * SceneBase::LoadWithBar.
 */
#include "Popups/PopupLoading.h"

#include "GameCore/View/SceneBase.h"
#include "platform/Node.h"

namespace Brivane::Popups {

void PopupLoading::LoadScene(std::string sceneName) {
  StartRoutine(LoadGame(std::move(sceneName)));
}

platform::Routine PopupLoading::LoadGame(std::string sceneName) {
  // Without a bar node, an empty NodeRef takes its place.
  return ::Core::View::SceneBase::LoadWithBar(progress ? progress->ref() : platform::NodeRef(),
                                              std::move(sceneName));
}

}  // namespace Brivane::Popups
