/*
 * Writes one debug line for each of three app callbacks and keeps no state; the pause line ends in
 * True or False.
 */
#include "GameCore/Model/ApplicationManager.h"

#include "platform/Log.h"

namespace Core::Model {

void ApplicationManager::Awake() { platform::Log::Debug("Application start."); }

void ApplicationManager::OnApplicationPause(bool paused) {
  platform::Log::Debug(std::string("Application pause: ") + (paused ? "True" : "False"));
}

void ApplicationManager::OnApplicationQuit() { platform::Log::Debug("Application quit."); }

}  // namespace Core::Model
