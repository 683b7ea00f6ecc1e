#include "GameCore/Model/ApplicationManager.h"

#include "Protocol/LoginResult.h"
#include "platform/Log.h"

namespace Core::Model {

void ApplicationManager::Awake() { platform::Log::Debug("Application start."); }

void ApplicationManager::OnApplicationPause(bool paused) {
  platform::Log::Debug(std::string("Application pause: ") + (paused ? "True" : "False"));
  if (paused) SaveProfile();
}

void ApplicationManager::OnApplicationQuit() {
  platform::Log::Debug("Application quit.");
  SaveProfile();
}

void ApplicationManager::SaveProfile() {
  // Before the start-up screen has loaded the profile, the fields are empty: saving them would
  // overwrite the stored player.
  if (!Brivane::Protocol::LoginResult::IsLoaded()) return;
  Brivane::Protocol::LoginResult::Save(0);
}

}  // namespace Core::Model
