#include "platform/SceneManager.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"

namespace platform {

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

SceneLoader::~SceneLoader() { JoinWorker(); }

void SceneLoader::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

void SceneLoader::Register(std::string name, SceneInfo info) {
  scenes_[std::move(name)] = std::move(info);
}

bool SceneLoader::Has(const std::string& name) const { return scenes_.count(name) > 0; }

void SceneLoader::LoadScene(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->decoded_ = true;
  op->progress_ = 0.9f;
  JoinWorker();
  pending_ = name;
  pendingOp_ = op;
  pendingAsync_ = false;
  switchDue_ = false;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("No screen named \"" + name + "\"");
    return op;
  }
  JoinWorker();
  pending_ = name;
  pendingOp_ = op;
  pendingSince_ = engine_.frameCount();
  pendingAsync_ = true;
  switchDue_ = false;
  // The loading thread reads and decodes this screen's images and sounds; building the
  // screen's objects waits for the main thread.
  std::vector<std::string> sheets = it->second.sheets;
  std::vector<std::string> sounds = it->second.sounds;
  ResourceCache* resources = &engine_.resources();
  Renderer* renderer = &engine_.renderer();
  AudioBackend* audio = &engine_.audio();
  worker_ = std::thread([op, sheets, sounds, resources, renderer, audio] {
    std::vector<const Sprite*> sprites;
    for (auto& name : sheets)
      if (auto* sheet = resources->LoadSheet(name))
        for (auto& s : sheet->sprites) sprites.push_back(s.get());
    std::vector<const AudioClip*> clips;
    for (auto& name : sounds)
      if (auto* clip = resources->LoadAudio(name)) clips.push_back(clip);
    const size_t total = sprites.size() + clips.size();
    size_t done = 0;
    for (auto* s : sprites) {
      renderer->Preload(*s);
      op->progress_ = 0.9f * static_cast<float>(++done) / static_cast<float>(total);
    }
    for (auto* c : clips) {
      audio->Preload(*c);
      op->progress_ = 0.9f * static_cast<float>(++done) / static_cast<float>(total);
    }
    op->progress_ = 0.9f;
    op->decoded_ = true;
  });
  return op;
}

void SceneLoader::EndOfFrame() {
  if (!pendingOp_ || !pendingOp_->decoded_) return;
  if (pendingAsync_ && engine_.frameCount() <= pendingSince_) return;
  switchDue_ = true;
}

void SceneLoader::SwitchIfDue() {
  if (!switchDue_) return;
  switchDue_ = false;
  JoinWorker();
  auto op = std::move(pendingOp_);
  const std::string name = std::move(pending_);
  pendingOp_.reset();
  pending_.clear();
  SwitchNow(name);
  op->progress_ = 1;
  op->done_ = true;
}

void SceneLoader::SwitchNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("No screen named \"" + name + "\"");
    return;
  }
  active_ = name;
  SceneBuilder build = it->second.build;
  engine_.ReplaceScene([&](Node* root) { build(root); });
}

void SceneManager::Register(std::string name, SceneInfo info) {
  Engine::Current().scenes().Register(std::move(name), std::move(info));
}
void SceneManager::LoadScene(const std::string& name) {
  Engine::Current().scenes().LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Current().scenes().LoadSceneAsync(name);
}
const std::string& SceneManager::ActiveScene() { return Engine::Current().scenes().activeScene(); }

}  // namespace platform
