#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/FilePrefsStore.h"
#include "platform/PrefsFileFormat.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;

// The fuzzer's seeds, replayed on every test run: each either is refused as a whole or gives a
// map within the limits that writes back to a file loading to the same map.
TEST(PrefsCorpusTest, EverySeedIsRefusedOrGivesASaneMapThatRoundTrips) {
  const fs::path corpus = fs::path(TAIXIU_SOURCE_DIR) / "fuzz/corpus/prefs";
  int usable = 0;
  int refused = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(bytes);
    if (!parsed.usable) {
      ++refused;
      EXPECT_TRUE(parsed.values.empty());
      EXPECT_FALSE(parsed.problem.empty());
      continue;
    }
    ++usable;
    for (const auto& [key, value] : parsed.values) {
      EXPECT_LE(key.size(), platform::kMaxPrefKeyBytes);
      if (const auto* f = std::get_if<float>(&value)) {
        EXPECT_TRUE(std::isfinite(*f)) << key;
      }
      if (const auto* s = std::get_if<std::string>(&value)) {
        EXPECT_LE(s->size(), platform::kMaxPrefTextBytes) << key;
      }
    }
    const FilePrefsStore::ParseResult again =
        FilePrefsStore::Parse(FilePrefsStore::Serialize(parsed.values));
    EXPECT_TRUE(again.usable) << again.problem;
    EXPECT_EQ(again.dropped, 0);
    EXPECT_EQ(again.values, parsed.values);
    EXPECT_EQ(again.check, platform::PrefsFileFormat::Checksum(parsed.values));
  }
  EXPECT_GT(usable, 0);
  EXPECT_GT(refused, 0);
}

// The same seeds through the salvager, under the fuzzer's rules for it: what it keeps writes back
// to the same map, and a file the reader takes whole reads exactly the same.
TEST(PrefsCorpusTest, EverySeedIsSalvagedToWhatTheReaderReadsOrToASaneMap) {
  const fs::path corpus = fs::path(TAIXIU_SOURCE_DIR) / "fuzz/corpus/prefs";
  int salvagedOnly = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(bytes);
    const FilePrefsStore::ParseResult salvaged = FilePrefsStore::Salvage(bytes);
    if (!salvaged.usable) {
      EXPECT_TRUE(salvaged.values.empty());
      EXPECT_FALSE(salvaged.problem.empty());
      EXPECT_TRUE(!parsed.usable || parsed.values.empty());
      continue;
    }
    if (parsed.usable) {
      EXPECT_EQ(salvaged.values, parsed.values);
    } else {
      ++salvagedOnly;
    }
    const FilePrefsStore::ParseResult again =
        FilePrefsStore::Parse(FilePrefsStore::Serialize(salvaged.values));
    EXPECT_TRUE(again.usable) << again.problem;
    EXPECT_EQ(again.dropped, 0);
    EXPECT_EQ(again.values, salvaged.values);
  }
  EXPECT_GT(salvagedOnly, 0);
}

}  // namespace
