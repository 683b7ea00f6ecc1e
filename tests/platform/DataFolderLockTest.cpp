/*
 * Takes locks on folders below a temporary one and checks what each reports about itself. A lock
 * lasts as long as its object, so the scopes decide which locks are held at the same time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
    const DataFolderLock second(data);
    EXPECT_EQ(second.state(), State::kHeldElsewhere);
    // Both locks belong to this process, so the holder reported is the process itself: a second
    // lock is refused even there.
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
  // A path that runs through a regular file cannot become a folder, whatever rights the user
  // running the test has.
  const DataFolderLock lock(dir.path() / "a file" / "data");
  EXPECT_EQ(lock.state(), State::kUnavailable);
  EXPECT_NE(lock.problem().find("cannot create folder"), std::string::npos) << lock.problem();
}

}  // namespace
