#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

DataFolderLock::DataFolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    problem_ = "cannot create folder " + folder.string() + " (" + error.message() + ")";
    return;
  }
  const fs::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // A lock file left by a run with other rights can still be locked for reading.
  if (fd_ < 0 && (errno == EACCES || errno == EROFS))
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd_ < 0) {
    problem_ = "cannot open " + file.string() + " (" + std::generic_category().message(errno) + ")";
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::kHeld;
    // Only for the message another copy shows; the lock itself is what keeps it out.
    const std::string pid = std::to_string(::getpid()) + "\n";
    const bool noted = ::ftruncate(fd_, 0) == 0 &&
                       ::pwrite(fd_, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    if (!noted) problem_ = "cannot note this process in " + file.string();
    return;
  }
  if (errno != EWOULDBLOCK) {
    problem_ = "cannot lock " + file.string() + " (" + std::generic_category().message(errno) + ")";
    return;
  }
  state_ = State::kHeldElsewhere;
  char text[32] = {};
  if (::pread(fd_, text, sizeof text - 1, 0) > 0) holder_ = std::strtol(text, nullptr, 10);
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
