/*
 * Drives an engine with null audio and a null renderer, so that tests can play through scenes
 * frame by frame. Both constructors hand their preferences to Start, which builds the engine. The
 * input calls queue an event and then run a frame for the engine to take it in; those given a path
 * first use Aim to find the point.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <optional>

#include "platform/MemoryPrefsStore.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

TestWorld::TestWorld(uint64_t seed, float frameSeconds) : frameSeconds_(frameSeconds) {
  auto store = std::make_unique<MemoryPrefsStore>();
  // Only this constructor sets store_; a store passed in by the caller is not kept here.
  store_ = store.get();
  Start(std::move(store), seed);
}

TestWorld::TestWorld(std::unique_ptr<PrefsStore> prefs, uint64_t seed) : frameSeconds_(1.f / 60.f) {
  Start(std::move(prefs), seed);
}

void TestWorld::Start(std::unique_ptr<PrefsStore> prefs, uint64_t seed) {
  EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  config.prefs = std::move(prefs);
  auto audio = std::make_unique<NullAudio>();
  audio_ = audio.get();
  config.audio = std::move(audio);
  auto renderer = std::make_unique<NullRenderer>();
  renderer_ = renderer.get();
  config.renderer = std::move(renderer);
  config.seed = seed;
  engine_ = std::make_unique<Engine>(std::move(config));
}

TestWorld::~TestWorld() = default;

void TestWorld::Build(const std::function<void(Node*)>& build) { engine_->ReplaceScene(build); }

void TestWorld::Load(const std::string& scene) { engine_->scenes().SwitchNow(scene); }

void TestWorld::Frame(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->scenes().FinishDecoding();
    engine_->Tick(frameSeconds_);
  }
}

void TestWorld::Advance(double seconds) {
  // Rounds up to whole frames: at 1/60 s, 0.51 s is 30.6 frames and runs 31. The small subtraction
  // keeps a quotient such as 30.0000005 from costing an extra frame.
  Frame(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6)));
}

// Gives nothing for a missing or inactive node. Otherwise it gives the node's centre even when
// something else would take the tap, and `reaches` tells which case it is.
std::optional<Vec2> TestWorld::Aim(const std::string& path, bool& reaches) const {
  Node* node = Find(path);
  reaches = false;
  if (!node || !node->activeInHierarchy()) return std::nullopt;
  const Vec2 centre = node->WorldMatrix().Apply(
      {node->LocalRect().x + node->size.x / 2, node->LocalRect().y + node->size.y / 2});
  Selectable* hit = engine_->HitTest(centre);
  // A hit on an ancestor counts too, so a test can aim at the label inside a button.
  reaches = hit && (hit->node() == node || node->IsChildOf(hit->node()));
  return centre;
}

bool TestWorld::Tap(const std::string& path) {
  bool reaches = false;
  const std::optional<Vec2> centre = Aim(path, reaches);
  if (!centre) return false;
  engine_->PushTap(*centre);
  Frame();
  return reaches;
}

bool TestWorld::RightClick(const std::string& path) {
  bool reaches = false;
  const std::optional<Vec2> centre = Aim(path, reaches);
  if (!centre) return false;
  platform::InputEvent click;
  click.type = platform::InputEvent::Type::SecondaryTap;
  click.point = *centre;
  engine_->PushInput(click);
  Frame();
  return reaches;
}

// The press and the release each take a frame besides the wait, so 0.5 s at 1/60 s runs 1 + 30 + 1
// frames. The release goes to the point of the press, even if the node has moved meanwhile.
bool TestWorld::Hold(const std::string& path, double seconds) {
  bool reaches = false;
  const std::optional<Vec2> centre = Aim(path, reaches);
  if (!centre) return false;
  platform::InputEvent press;
  press.type = platform::InputEvent::Type::PointerDown;
  press.point = *centre;
  engine_->PushInput(press);
  Frame();
  Advance(seconds);
  press.type = platform::InputEvent::Type::PointerUp;
  engine_->PushInput(press);
  Frame();
  return reaches;
}

void TestWorld::Key(platform::Key key) {
  engine_->PushKey(key);
  Frame();
}

void TestWorld::Type(const std::string& text) {
  engine_->PushText(text);
  Frame();
}

Node* TestWorld::Find(const std::string& path) const { return engine_->Find(path); }

std::string TestWorld::TextOf(const std::string& path) const {
  Node* node = Find(path);
  // Marked text keeps a wrong path apart from a node without a label, which gives an empty string.
  if (!node) return "<missing " + path + ">";
  if (auto* label = node->GetComponentInChildren<Label>(true)) return label->text;
  return "";
}
