/*
 * Switches between registered screens in steps spread over frames. A load request records a
 * pending name and operation; the asynchronous kind also starts a worker that decodes pictures and
 * sounds. EndOfFrame marks the switch due once decoding is finished, and SwitchIfDue, before a
 * later frame's input, builds the screen through SwitchNow and completes the operation. The worker
 * touches only the operation's atomics and the engine's resources, renderer and audio, while the
 * pending fields belong to the main thread.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Threads.h"

namespace platform {

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

namespace {
// Rasterising SVG art is the bulk of a first load; a few threads share it. More would only
// take cores from the frames being drawn meanwhile.
constexpr unsigned kMostPreloadThreads = 4;
}  // namespace

SceneLoader::~SceneLoader() {
  // The worker goes first because it may have taken over the prefetch thread and waits for it.
  // Both use raw pointers into the engine, and destroying a std::thread that was not joined ends
  // the program.
  JoinWorker();
  if (prefetch_.joinable()) prefetch_.join();
}

void SceneLoader::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

size_t SceneLoader::PreloadSprites(const std::vector<std::string>& sheets, ResourceCache& resources,
                                   Renderer& renderer,
                                   const std::function<void(size_t, size_t)>& done) {
  std::vector<const Sprite*> sprites;
  for (auto& name : sheets)
    if (auto* sheet = resources.LoadSheet(name))
      for (auto& s : sheet->sprites) sprites.push_back(s.get());
  std::atomic<size_t> next{0}, finished{0};
  auto work = [&] {
    // The shared counter hands each index to one thread, so no sprite is done twice and a slow one
    // does not hold up the rest.
    for (size_t i; (i = next++) < sprites.size();) {
      renderer.Preload(*sprites[i]);
      done(++finished, sprites.size());
    }
  };
  // The calling thread counts as a helper: 10 sprites on 8 cores give min(4, 8, 10) = 4, so 3
  // threads are started. With no sprites none are.
  const unsigned helpers =
      !kThreadsAvailable
          ? 1u
          : std::min({kMostPreloadThreads, std::max(1u, std::thread::hardware_concurrency()),
                      static_cast<unsigned>(sprites.size())});
  std::vector<std::thread> threads;
  for (unsigned k = 1; k < helpers; ++k) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  return sprites.size();
}

void SceneLoader::Prefetch(const std::string& name) {
  auto it = scenes_.find(name);
  // A prefetch that has finished is still joinable, so another is ignored until LoadSceneAsync
  // takes the thread over.
  if (!kThreadsAvailable || !prefetchAllowed_ || it == scenes_.end() || prefetch_.joinable())
    return;
  ResourceCache* resources = &engine_.resources();
  Renderer* renderer = &engine_.renderer();
  prefetch_ = std::thread([sheets = it->second.sheets, resources, renderer] {
    PreloadSprites(sheets, *resources, *renderer, [](size_t, size_t) {});
  });
}

void SceneLoader::Register(std::string name, SceneInfo info) {
  scenes_[std::move(name)] = std::move(info);
}

bool SceneLoader::Has(const std::string& name) const { return scenes_.count(name) > 0; }

std::vector<std::string> SceneLoader::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : scenes_) names.push_back(entry.first);
  return names;
}

void SceneLoader::LoadScene(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  // Nothing is decoded ahead here, so the operation counts as ready at once and the switch falls
  // due at the next EndOfFrame.
  op->decoded_ = true;
  op->progress_ = 0.9f;
  JoinWorker();
  pending_ = name;
  pendingOp_ = op;
  pendingAsync_ = false;
  // Drops a switch already due for an earlier request; EndOfFrame sets it again for this one.
  switchDue_ = false;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  auto it = scenes_.find(name);
  // An unknown name leaves any pending load alone, and the returned operation stays at 0 and is
  // never done.
  if (it == scenes_.end()) {
    Log::Error("No screen named \"" + name + "\"");
    return op;
  }
  // Must come before worker_ is assigned below, since assigning over a running thread ends the
  // program.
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
  // A prefetch still at work is waited for there, and its pictures are then found made.
  auto decode = [op, sheets, sounds, resources, renderer, audio,
                 prefetch = std::move(prefetch_)]() mutable {
    if (prefetch.joinable()) prefetch.join();
    std::vector<const AudioClip*> clips;
    for (auto& name : sounds)
      if (auto* clip = resources->LoadAudio(name)) clips.push_back(clip);
    // Each picture and each sound moves the bar on as far; the pictures come first.
    auto show = [&op](size_t done, size_t total) {
      // With 3 pictures and 1 sound, the first picture done gives 0.9 * 1 / 4 = 0.225 and the
      // sound brings it to 0.9.
      const float share = 0.9f * static_cast<float>(done) / static_cast<float>(total);
      // Pictures finish out of order: the bar only ever moves forward.
      for (float seen = op->progress_.load();
           seen < share && !op->progress_.compare_exchange_weak(seen, share);) {
      }
    };
    const size_t pictures =
        PreloadSprites(sheets, *resources, *renderer,
                       [&](size_t done, size_t total) { show(done, total + clips.size()); });
    for (size_t k = 0; k < clips.size(); ++k) {
      audio->Preload(*clips[k]);
      show(pictures + k + 1, pictures + clips.size());
    }
    // Also covers a screen with no pictures or sounds, for which `show` never ran.
    op->progress_ = 0.9f;
    op->decoded_ = true;
  };
  // Without threads the decoding is this frame's work; the switch still waits for a later frame.
  if constexpr (kThreadsAvailable)
    worker_ = std::thread(std::move(decode));
  else
    decode();
  return op;
}

void SceneLoader::EndOfFrame() {
  if (!pendingOp_ || !pendingOp_->decoded_) return;
  // A load begun when the count was 100 is held back until the count reads 101, however early its
  // decoding ended.
  if (pendingAsync_ && engine_.frameCount() <= pendingSince_) return;
  switchDue_ = true;
}

void SceneLoader::SwitchIfDue() {
  if (!switchDue_) return;
  switchDue_ = false;
  JoinWorker();
  // The pending state is emptied before the build, so a load requested by the new screen's own
  // builder is kept instead of being cleared afterwards.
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
  // Set before the build, so the builder already sees its own screen as the active one. An unknown
  // name returns above and leaves the old screen in place.
  active_ = name;
  // A copy, so the running builder survives if it registers its own name again.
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
void SceneManager::Prefetch(const std::string& name) { Engine::Current().scenes().Prefetch(name); }
const std::string& SceneManager::ActiveScene() { return Engine::Current().scenes().activeScene(); }

}  // namespace platform
