/*
 * Drives the process-wide log through files in a temporary folder and checks what reaches the
 * disk: the stamp and level of a line, the move to one old file at the size limit, and the
 * survival of the last line after a crash. The settings of Log are static, so the fixture mutes
 * the sink and turns debug lines on before a test, then puts both back. The folder test at the end
 * needs no fixture; it swaps environment variables instead and restores them itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing file gives an empty vector, and a last line without a newline still counts.
std::vector<std::string> Lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines go to stderr unless a test captures them: these tests keep them out of its output.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    debugWas = Log::SetDebugEnabled(true);
    previous = Log::SetSink([](Log::Level, std::string_view) {});
  }
  void TearDown() override {
    // This runs before the `folder` member is destroyed, so the log lets go of its file while the
    // folder still exists.
    Log::SetFile({});
    Log::SetSink(previous);
    Log::SetDebugEnabled(debugWas);
  }
  TempFolder folder;
  Log::Sink previous;
  bool debugWas = true;
};

TEST_F(LogFileTest, EveryLineReachesTheFileWithItsTimeAndLevel) {
  const fs::path file = folder.path() / "taixiu.log";
  ASSERT_TRUE(Log::SetFile(file));
  Log::Debug("the lobby opens");
  Log::Error("prefs.json cannot be read");
  Log::SetDebugEnabled(false);
  Log::Debug("dropped");
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u) << ReadFile(file);
  // regex_match has to cover the whole line, so group 1 is all that follows the date and time. A
  // debug line has no level in front, an error line starts with "error: ".
  const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (.*))");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(lines[0], match, stamp)) << lines[0];
  EXPECT_EQ(match[1], "the lobby opens");
  ASSERT_TRUE(std::regex_match(lines[1], match, stamp)) << lines[1];
  EXPECT_EQ(match[1], "error: prefs.json cannot be read");
}

TEST_F(LogFileTest, AFullFileBecomesTheOldOneAndOnlyOneOldFileIsKept) {
  const fs::path file = folder.path() / "taixiu.log";
  const fs::path old = folder.path() / "taixiu.log.1";
  constexpr size_t kMax = 200;
  ASSERT_TRUE(Log::SetFile(file, kMax));
  std::optional<std::string> previousLast;
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    const std::string line = "line " + std::to_string(i) + " of the run, padded to some length";
    Log::Error(line);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().ends_with(line)) << lines.back();
    EXPECT_LE(fs::file_size(file), kMax);
    // The very first line also stands alone in its file, but `previousLast` is still empty then
    // and there is no old file to look at.
    if (lines.size() == 1 && previousLast) {
      // The file just started again: the line before this one ends the old file.
      const std::vector<std::string> oldLines = Lines(old);
      ASSERT_FALSE(oldLines.empty());
      EXPECT_EQ(oldLines.back(), *previousLast);
      EXPECT_LE(fs::file_size(old), kMax);
    }
    previousLast = lines.back();
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++files;
    EXPECT_LE(files, 2u);
  }
  EXPECT_TRUE(fs::exists(old));
}

TEST_F(LogFileTest, ALineLongerThanTheLimitStillGetsWritten) {
  const fs::path file = folder.path() / "taixiu.log";
  // The stamp alone is longer than 16 bytes, so no line can fit. Each must still be written, the
  // first one moving to the old file when the second comes.
  ASSERT_TRUE(Log::SetFile(file, 16));
  Log::Error("a line far longer than sixteen bytes");
  Log::Error("and another");
  EXPECT_NE(ReadFile(file).find("error: and another\n"), std::string::npos);
  EXPECT_NE(ReadFile(folder.path() / "taixiu.log.1").find("far longer"), std::string::npos);
}

TEST_F(LogFileTest, ACrashLeavesTheLastLineInTheFile) {
  const fs::path file = folder.path() / "taixiu.log";
  // The block runs in a child process, and abort() skips destructors and the flushing of buffers.
  // The line must therefore have left the process by the time Log::Error returns.
  EXPECT_DEATH(
      {
        Log::SetFile(file);
        Log::Error("the last words before the crash");
        std::abort();
      },
      "");
  EXPECT_NE(ReadFile(file).find("error: the last words before the crash\n"), std::string::npos)
      << ReadFile(file);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsRefusedAndLinesStillFlow) {
  std::vector<std::string> seen;
  Log::SetSink([&seen](Log::Level, std::string_view line) { seen.emplace_back(line); });
  EXPECT_FALSE(Log::SetFile(folder.path() / "no" / "such" / "folder" / "taixiu.log"));
  Log::Error("still told");
  // The sink gets the bare message, without the stamp or the level that the file shows.
  EXPECT_EQ(seen, std::vector<std::string>{"still told"});
}

TEST(LogFolder, FollowsTheStateFolderOfTheUser) {
  struct Case {
    const char* state;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/x/state", "/h", "/x/state/taixiu"},
      {"", "/h", "/h/.local/state/taixiu"},
      {nullptr, "/h", "/h/.local/state/taixiu"},
      {nullptr, nullptr, ""},
  };
  // The values are copied into strings because setenv and unsetenv may invalidate what getenv
  // returned.
  const char* savedState = std::getenv("XDG_STATE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::optional<std::string> state =
      savedState ? std::optional<std::string>(savedState) : std::nullopt;
  const std::optional<std::string> home =
      savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  auto put = [](const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    put("XDG_STATE_HOME", c.state);
    put("HOME", c.home);
    EXPECT_EQ(Log::DefaultFolder(), fs::path(c.expected));
  }
  // The loop uses EXPECT, not ASSERT, so a failing case still gets here and the environment is
  // restored.
  put("XDG_STATE_HOME", state ? state->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
