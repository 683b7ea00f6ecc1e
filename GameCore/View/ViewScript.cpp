/*
 * Keeps handlers in a map by command name and runs the matching one on request.
 */
#include "GameCore/View/ViewScript.h"

#include <utility>

#include "platform/Log.h"

namespace Core::View {

bool ViewScript::RegisterUpdater(std::string command, UpdateHandler handler) {
  // An empty function is refused here because calling it later would throw.
  if (!handler) return false;
  return listUpdateHandler.emplace(std::move(command), std::move(handler)).second;
}

void ViewScript::UnRegisterUpdater(std::string_view command) {
  if (auto it = listUpdateHandler.find(command); it != listUpdateHandler.end())
    listUpdateHandler.erase(it);
}

void ViewScript::OnUpdateUI(std::string_view command, const Params& param) {
  auto it = listUpdateHandler.find(command);
  if (it == listUpdateHandler.end()) {
    platform::Log::Error("Not Register delegate " + std::string(command));
    return;
  }
  // A copy: the handler may unregister itself.
  UpdateHandler handler = it->second;
  // Erasing the map entry during this call would otherwise destroy the function while it runs.
  handler(param);
}

}  // namespace Core::View
