// The cost of the preference file at start-up and on each save: loading a folder with a profile
// and its backup (clean, and with one damaged byte that makes it salvaged and filled from the
// backup), saving it with every sync, and reading a large file whole and by salvage.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/FilePrefsStore.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;
using platform::PrefMap;

// A profile and the settings the game keeps beside it.
PrefMap TypicalValues() {
  PrefMap values = {{"gold0", std::string("1234567")},
                    {"username0", std::string("Minh Đức")},
                    {"avatar0", std::string("GUI_8")},
                    {"online_time", std::string("0:12:5")},
                    {"start_time", std::string("24:2:25:35")},
                    {"sound", 1},
                    {"music", 1}};
  for (int day = 1; day <= 30; ++day) values["12/" + std::to_string(day) + "/2026"] = 1;
  return values;
}

// Entries up to about `bytes` of file.
PrefMap LargeValues(std::size_t bytes) {
  PrefMap values;
  for (int i = 0; static_cast<std::size_t>(i) * 100 < bytes; ++i)
    values["key" + std::to_string(i)] = std::string(80, static_cast<char>('a' + i % 26));
  return values;
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "taixiu-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void LoadProfile(benchmark::State& state) {
  BenchFolder dir;
  FilePrefsStore store(dir.path());
  store.Save(TypicalValues());
  store.Save(TypicalValues());
  for (auto _ : state) benchmark::DoNotOptimize(FilePrefsStore(dir.path()).Load());
}

void LoadDamagedProfile(benchmark::State& state) {
  BenchFolder dir;
  std::string text = FilePrefsStore::Serialize(TypicalValues());
  WriteFile(dir.path() / "prefs.json.bak", text);
  // One bad byte in the name: the file is no longer JSON.
  text[text.find("Minh")] = '\xC3';
  WriteFile(dir.path() / "prefs.json", text);
  // Each load reports the damage; the report is not what is measured.
  const platform::Log::Sink previous =
      platform::Log::SetSink([](platform::Log::Level, std::string_view) {});
  for (auto _ : state) benchmark::DoNotOptimize(FilePrefsStore(dir.path()).Load());
  platform::Log::SetSink(previous);
}

void SaveProfile(benchmark::State& state) {
  BenchFolder dir;
  FilePrefsStore store(dir.path());
  const PrefMap values = TypicalValues();
  for (auto _ : state) benchmark::DoNotOptimize(store.Save(values));
}

void ParseLarge(benchmark::State& state) {
  const std::string text = FilePrefsStore::Serialize(LargeValues(1 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(FilePrefsStore::Parse(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void SalvageLarge(benchmark::State& state) {
  const std::string text = FilePrefsStore::Serialize(LargeValues(1 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(FilePrefsStore::Salvage(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK(LoadProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDamagedProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(SalvageLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
