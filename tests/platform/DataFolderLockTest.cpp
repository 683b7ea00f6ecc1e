/*
 * Exercises DataFolderLock against real temporary folders. The lock is taken on construction and
 * given up when the object is destroyed, so block scopes decide who holds it at each check. The
 * tests cover two claims on one folder, a folder that cannot be created, and foreign objects
 * standing at the lock file's path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolderLock;
using State = platform::DataFolderLock::State;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeWhenItGoes) {
  TempFolder dir("taixiu-lock");
  const fs::path data = dir.path() / "not yet made";
  {
    const DataFolderLock first(data);
    ASSERT_EQ(first.state(), State::kHeld) << first.problem();
    // Both objects live in this one process, so the conflict must show between objects too, and
    // the reported holder is the test's own pid.
    const DataFolderLock second(data);
    EXPECT_EQ(second.state(), State::kHeldElsewhere);
    EXPECT_EQ(second.holder(), ::getpid());
    const DataFolderLock elsewhere(dir.path() / "another folder");
    EXPECT_EQ(elsewhere.state(), State::kHeld) << "each folder has its own lock";
  }
  const DataFolderLock again(data);
  EXPECT_EQ(again.state(), State::kHeld);
}

TEST(DataFolderLockTest, AFolderThatCannotBeMadeKeepsNobodyOutAndSaysWhy) {
  TempFolder dir("taixiu-lock");
  std::ofstream(dir.path() / "a file") << "not a folder";
  // The parent is a regular file, so creating the folder fails whatever the user's permissions,
  // even for root.
  const DataFolderLock lock(dir.path() / "a file" / "data");
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_NE(lock.problem().find("cannot create folder"), std::string::npos) << lock.problem();
}

// Whatever stands at the lock's name and cannot be the lock is moved aside whole, and the lock
// is taken: a game that ran anyway could save over another copy's gold.
TEST(DataFolderLockTest, AnObstacleAtTheLocksNameIsMovedAsideAndTheLockTaken) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& lock, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"a folder",
       [](const fs::path& lock, const fs::path&) {
         fs::create_directories(lock / "inside");
         std::ofstream(lock / "inside" / "kept") << "kept";
       }},
      {"a link to a file elsewhere",
       [](const fs::path& lock, const fs::path& elsewhere) {
         std::ofstream(elsewhere) << "not the game's";
         fs::create_symlink(elsewhere, lock);
       }},
      {"a dangling link", [](const fs::path& lock,
                             const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
      {"a FIFO", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0644); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("taixiu-lock");
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const fs::path lockPath = data / DataFolderLock::kFileName;
    c.make(lockPath, dir.path() / "elsewhere");
    testing::internal::CaptureStderr();
    {
      const DataFolderLock lock(data);
      EXPECT_EQ(lock.state(), State::kHeld) << lock.problem();
      // The temporary competes while `lock` is still alive; it must report the conflict and not
      // move the valid lock file aside, which would make the count below 2.
      EXPECT_EQ(DataFolderLock(data).state(), State::kHeldElsewhere);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("moved aside to " + lockPath.string() + ".bad-"), std::string::npos) << log;
    // symlink_status does not follow links, so a link left at the lock's path would show as a
    // symlink here.
    EXPECT_EQ(fs::symlink_status(lockPath).type(), fs::file_type::regular);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().rfind("taixiu.lock.bad-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
    // Also catches the dangling link: had the lock been created through it, this file would now
    // exist without the expected text.
    if (fs::exists(dir.path() / "elsewhere")) {
      std::ifstream in(dir.path() / "elsewhere");
      std::string text;
      std::getline(in, text);
      EXPECT_EQ(text, "not the game's") << "what a link points to is never written";
    }
  }
}

}  // namespace
