#include "GameCore/View/SceneBase.h"

#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/SoundManager.h"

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

}  // namespace Core::View
