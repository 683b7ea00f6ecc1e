#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Keeps a second copy of the game off a data folder while this one uses it, so that two copies
// never save over each other's gold: an advisory lock on a file in the folder, which the system
// drops when the process ends, however it ends. The folder is made if it is missing, and anything
// at the lock's name that cannot be opened as the lock file (a folder, a link, a file of another
// user's) is moved aside to "taixiu.lock.bad-<UTC time>" first.
class DataFolderLock {
 public:
  enum class State {
    kHeld,           // this process has the folder
    kHeldElsewhere,  // another process has it
    kUnavailable     // no lock can be taken here (see problem()): the game does not run here
  };

  static constexpr const char* kFileName = "taixiu.lock";

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // The process that holds the folder, when it said so in the lock file; 0 when unknown.
  long holder() const { return holder_; }
  // What went wrong (why no lock could be taken, or why the holder is not noted), for the log.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
  long holder_ = 0;
  std::string problem_;
};

}  // namespace platform
