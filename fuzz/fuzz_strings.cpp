// Feeds arbitrary bytes to the text table's parser and looks texts up in whatever it kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "GameCore/Model/Helper.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/Utf8.h"
#include "platform/headless/NullBackends.h"

namespace {

using Core::Model::Helper;

// Stops the run as a sanitizer would, so that libFuzzer keeps the input that broke a rule.
void Require(bool rule) {
  if (!rule) std::abort();
}

constexpr std::string_view kKeys[] = {
    "notifi", "ok", "tai", "xiu", "game_start_after", "second", "watch_video_complete", "", "\xff"};
constexpr std::string_view kLanguages[] = {"vi", "en", "", "de"};

// Texts come back whole and well-formed, the same on every lookup.
void RequireSoundText(std::string_view language, std::string_view key, bool parsed) {
  const std::string text = Helper::GetText(language, key);
  Require(parsed || text.empty());
  Require(platform::IsValidUtf8(text));
  Require(Helper::GetText(language, key) == text);
}

// The text table lives with a run of the game: one engine for the whole fuzzing run.
platform::Engine& Run() {
  static platform::Engine* engine = [] {
    platform::EngineConfig config;
    platform::UseNullBackends(config);
    static platform::Engine made(std::move(config));
    return &made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool parsed = Helper::Parse(input);
  for (std::string_view language : kLanguages)
    for (std::string_view key : kKeys) RequireSoundText(language, key, parsed);
  // Keys and languages taken from the input itself reach members the table really has.
  const std::string_view head = input.substr(0, 24);
  for (std::string_view language : kLanguages) RequireSoundText(language, head, parsed);
  RequireSoundText(head, head, parsed);

  Helper::lang() = "vi";
  Require(Helper::GetText("tai") == Helper::GetText("vi", "tai"));
  // A second parse of the same text keeps the same table.
  const std::string before = Helper::GetText("vi", "tai");
  Require(Helper::Parse(input) == parsed);
  Require(Helper::GetText("vi", "tai") == before);
  return 0;
}
