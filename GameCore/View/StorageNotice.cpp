#include "GameCore/View/StorageNotice.h"

#include <string>
#include <string_view>

#include "GameCore/Model/Helper.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"

namespace Core::View {

void StorageNotice::Awake() {
  // Every screen that can start a run brings one; the first keeps its count of notices.
  if (Instance() && Instance() != this) {
    node()->Destroy();
    return;
  }
  Instance() = this;
  engine().DontDestroyOnLoad(node());
}

void StorageNotice::Update(float /*dt*/) {
  if (shown_) return;
  const platform::PrefsService* prefs = platform::Prefs::Current();
  SceneBase* scene = SceneBase::Instance();
  if (!prefs || !scene) return;
  const char* key = nullptr;
  // Saves are refused while the saved game cannot be read, so that is the one thing to tell.
  if (!prefs->LoadRefusal().empty())
    key = "save_unreadable";
  else if (prefs->FailedSaves() > 0)
    key = "save_failed";
  else if (prefs->LoadedUnchecked() && !damageShown_)
    key = "save_damaged";
  else
    return;
  Model::Helper::Init();
  if (!scene->ShowNotice(Model::Helper::GetText(key) + " " + prefs->Location())) return;
  // A damaged save is told once; a later failure to save still is.
  if (std::string_view(key) == "save_damaged")
    damageShown_ = true;
  else
    shown_ = true;
}

void StorageNotice::OnDestroy() {
  if (Instance() == this) Instance() = nullptr;
}

}  // namespace Core::View
