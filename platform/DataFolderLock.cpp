#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/DurableFile.h"
#include "platform/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Copies of obstacles kept beside the lock; they hold nothing of the player's.
constexpr int kKeptObstacles = 3;

// Opens the lock file itself, never through a link and never anything but a file; -1 otherwise,
// with `error` (EISDIR, ELOOP, EACCES, or ENODEV for a FIFO, a socket or a device).
int OpenLockFile(const fs::path& file, int& error) {
  error = 0;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // A lock file left by a run with other rights can still be locked for reading.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    error = ENODEV;
    return -1;
  }
  return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    problem_ = "cannot create folder " + folder.string() + " (" + error.message() + ")";
    return;
  }
  const fs::path file = folder / kFileName;
  int openError = 0;
  fd_ = OpenLockFile(file, openError);
  if (fd_ < 0 && openError != EROFS && openError != ENOENT) {
    // Whatever stands at the lock's name (a folder, a link, a file of someone else's) is moved
    // aside as the save's obstacles are, and the lock is made anew.
    const std::string why = std::generic_category().message(openError);
    const DurableFile files(FileSystemCalls::System(), folder, kFileName, kKeptObstacles);
    int moved = 0;
    const std::string where = files.SetAside(file, false, moved);
    Log::Error("The lock " + file.string() + " cannot be opened (" + why + "); " + where);
    if (moved == 0) fd_ = OpenLockFile(file, openError);
  }
  if (fd_ < 0) {
    problem_ =
        "cannot open " + file.string() + " (" + std::generic_category().message(openError) + ")";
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
