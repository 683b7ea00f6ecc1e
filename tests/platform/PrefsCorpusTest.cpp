#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/FilePrefsStore.h"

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
  }
  EXPECT_GT(usable, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
