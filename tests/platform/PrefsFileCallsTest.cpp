// Faults of the file system that only show through the store's table of system calls: a close
// that reports a late write error, a read that fails half way, copies aside that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FilePrefsStore.h"
#include "platform/FileSystemCalls.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePrefsStore;
using platform::FileSystemCalls;
using platform::PrefMap;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::optional<int> GoldIn(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  const FilePrefsStore::ParseResult parsed = FilePrefsStore::Parse(ReadFile(path));
  const auto it = parsed.values.find("gold0");
  if (!parsed.usable || it == parsed.values.end()) return std::nullopt;
  return std::get<int>(it->second);
}

// The names in the folder that start with `prefix`.
std::vector<std::string> Named(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  }
  return found;
}

bool IsCopyAside(const fs::path& path) {
  return path.filename().string().find(".bad-") != std::string::npos;
}

// The system's calls, except that no file can get a name to be kept aside under.
FileSystemCalls NoCopiesAside() {
  FileSystemCalls calls = FileSystemCalls::System();
  calls.link = [link = calls.link](const fs::path& from, const fs::path& to) {
    return IsCopyAside(to) ? EPERM : link(from, to);
  };
  calls.rename = [rename = calls.rename](const fs::path& from, const fs::path& to) {
    return IsCopyAside(to) ? EACCES : rename(from, to);
  };
  return calls;
}

// The system's calls, except that closing a temporary file reports `error`, as a network file
// system does for a write it could not finish.
FileSystemCalls TemporaryCloseFails(int error) {
  FileSystemCalls calls = FileSystemCalls::System();
  auto temporary = std::make_shared<int>(-1);
  calls.createUnique = [temporary, create = calls.createUnique](const fs::path& prefix,
                                                                fs::path& made, int& fd) {
    const int result = create(prefix, made, fd);
    *temporary = fd;
    return result;
  };
  calls.close = [temporary, close = calls.close, error](int fd) {
    const int result = close(fd);
    return fd == *temporary ? error : result;
  };
  return calls;
}

TEST(PrefsFileCallsTest, AStepOnlyTheSystemCanFailKeepsTheLastAcknowledgedGeneration) {
  // Gold 1 and then gold 2 were saved; the failing save tries to store gold 3.
  struct Case {
    const char* what;
    std::function<void(FilePrefsStore&)> before;  // what the store was told since its load
    std::function<FileSystemCalls()> calls;
    const char* logged;
    int error;
  };
  const Case cases[] = {
      {"closing the temporary file reports a late write error", [](FilePrefsStore&) {},
       [] { return TemporaryCloseFails(EIO); }, "cannot write ", EIO},
      {"the damaged file cannot be kept aside",
       [](FilePrefsStore& store) { store.KeepLoadedAside(); }, NoCopiesAside,
       "cannot keep the damaged ", EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("taixiu-prefs");
    FilePrefsStore store(dir.path());
    ASSERT_TRUE(store.Save({{"gold0", 1}}));
    ASSERT_TRUE(store.Save({{"gold0", 2}}));
    ASSERT_EQ(store.Load(), (PrefMap{{"gold0", 2}}));
    c.before(store);

    store.SetFileSystemCalls(c.calls());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save({{"gold0", 3}}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("Cannot save preferences to " + store.MainPath().string() + ": " + c.logged),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(std::generic_category().message(c.error)), std::string::npos) << log;
    EXPECT_EQ(GoldIn(store.MainPath()), 2);
    EXPECT_EQ(GoldIn(store.BackupPath()), 1);
    EXPECT_EQ(Named(dir.path(), "prefs.json.tmp"), std::vector<std::string>{});
    EXPECT_EQ(Named(dir.path(), "prefs.json.bad-"), std::vector<std::string>{});

    // Once the system behaves again, the same store saves.
    store.SetFileSystemCalls(FileSystemCalls::System());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.Save({{"gold0", 3}}));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FilePrefsStore(dir.path()).Load(), (PrefMap{{"gold0", 3}}));
  }
}

TEST(PrefsFileCallsTest, ADamagedBackupThatCannotBeMovedAsideIsNotSavedOver) {
  TempFolder dir("taixiu-prefs");
  FilePrefsStore store(dir.path());
  ASSERT_TRUE(store.Save({{"gold0", 2}}));
  // The backup lost an entry: an int that does not fit.
  const std::string damaged = R"({"version":1,"values":{"gold0":{"i":1},"x":{"i":1e30}}})";
  WriteFile(store.BackupPath(), damaged);
  ASSERT_EQ(store.Load(), (PrefMap{{"gold0", 2}}));
  testing::internal::CaptureStderr();
  ASSERT_EQ(store.LoadPrevious(), (PrefMap{{"gold0", 1}}));
  testing::internal::GetCapturedStderr();

  store.SetFileSystemCalls(NoCopiesAside());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Save({{"gold0", 3}}));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot keep the damaged backup: could not move it aside (" +
                     std::generic_category().message(EACCES) + ")"),
            std::string::npos)
      << log;
  EXPECT_EQ(GoldIn(store.MainPath()), 2);
  EXPECT_EQ(ReadFile(store.BackupPath()), damaged);
  EXPECT_EQ(Named(dir.path(), "prefs.json.tmp"), std::vector<std::string>{});

  store.SetFileSystemCalls(FileSystemCalls::System());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(store.Save({{"gold0", 3}}));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(GoldIn(store.BackupPath()), 2) << "the good generation becomes the backup";
  const std::vector<std::string> aside = Named(dir.path(), "prefs.json.bak.bad-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / aside[0]), damaged);
}

TEST(PrefsFileCallsTest, AReadThatFailsHalfWayMakesTheFileUnreadableAndKeepsItIntact) {
  TempFolder dir("taixiu-prefs");
  FilePrefsStore store(dir.path());
  ASSERT_TRUE(store.Save({{"gold0", 1}}));
  ASSERT_TRUE(store.Save({{"gold0", 2}}));
  const std::string main = ReadFile(store.MainPath());

  // The first read of the main file gives a few bytes, the next one fails.
  FileSystemCalls calls = FileSystemCalls::System();
  auto mainFd = std::make_shared<int>(-1);
  auto reads = std::make_shared<int>(0);
  calls.openForReading = [mainFd, open = calls.openForReading, path = store.MainPath()](
                             const fs::path& file, int& fd) {
    const int error = open(file, fd);
    // Descriptors are reused: only the one opened last on the main file counts.
    *mainFd = file == path ? fd : -1;
    return error;
  };
  calls.read = [mainFd, reads, read = calls.read](int fd, char* buffer, std::size_t size,
                                                  std::size_t& got) {
    if (fd != *mainFd) return read(fd, buffer, size, got);
    if (++*reads > 1) return EIO;
    return read(fd, buffer, std::min<std::size_t>(size, 5), got);
  };
  store.SetFileSystemCalls(calls);

  testing::internal::CaptureStderr();
  EXPECT_EQ(store.Load(), (PrefMap{{"gold0", 1}}));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(store.MainPath().string() + " is unreadable (" +
                     std::generic_category().message(EIO) + ")"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("using backup " + store.BackupPath().string()), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(store.MainPath()));
  const std::vector<std::string> aside = Named(dir.path(), "prefs.json.bad-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / aside[0]), main);
}

}  // namespace
