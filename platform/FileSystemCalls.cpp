/*
 * Fills the table of file system calls with POSIX and std::filesystem code. Work that needs a loop
 * or several steps sits in the unnamed functions, single calls are lambdas, and System() hands out
 * both as one table. A descriptor comes from openForReading or createUnique, goes through status,
 * read, writeAll or sync, and stays open until the caller passes it to close. Kind and list have
 * no way to report an error, so a failure there looks like an absent name or a shorter list.
 */
#include "platform/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

int OpenForReading(const fs::path& path, int& fd) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  return fd < 0 ? errno : 0;
}

int StatusOf(int fd, FileSystemCalls::Status& status) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  status.regular = S_ISREG(info.st_mode);
  status.size = static_cast<std::uintmax_t>(info.st_size);
  return 0;
}

// A signal that interrupts before any byte arrives gives EINTR, and the same read is simply made
// again. On an error `read` keeps its old value.
int Read(int fd, char* buffer, std::size_t size, std::size_t& read) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    read = static_cast<std::size_t>(n);
    return 0;
  }
}

int CreateUnique(const fs::path& prefix, fs::path& made, int& fd) {
  // The process id keeps two processes apart and the atomic counter keeps threads apart: process
  // 4120 with the counter at 7 appends "4120-7".
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = prefix;
    made += std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL also refuses a link at the name, even one that points nowhere.
    fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return 0;
    // A taken name is worth another number; other errors, such as a missing folder, would only
    // repeat.
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // If 4 of 10 bytes were taken, the next round writes the remaining 6.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

FileSystemCalls::Kind KindOf(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return FileSystemCalls::Kind::kNothing;
  if (S_ISREG(info.st_mode)) return FileSystemCalls::Kind::kFile;
  if (S_ISLNK(info.st_mode)) return FileSystemCalls::Kind::kLink;
  if (S_ISDIR(info.st_mode)) return FileSystemCalls::Kind::kFolder;
  return FileSystemCalls::Kind::kOther;
}

int SyncFolderOf(const fs::path& entry) {
  // A bare file name has an empty parent path, which cannot be opened, so `entry` must include its
  // folder.
  const int fd = ::open(entry.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The errno is kept before close, which may overwrite it.
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

std::vector<fs::path> List(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  // The error_code forms do not throw on a read error; they end the loop with the entries found so
  // far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  return entries;
}

}  // namespace

FileSystemCalls FileSystemCalls::System() {
  FileSystemCalls calls;
  calls.openForReading = OpenForReading;
  calls.status = StatusOf;
  calls.read = Read;
  calls.createUnique = CreateUnique;
  calls.writeAll = WriteAll;
  calls.sync = [](int fd) { return ::fsync(fd) == 0 ? 0 : errno; };
  calls.close = [](int fd) { return ::close(fd) == 0 ? 0 : errno; };
  calls.link = [](const fs::path& from, const fs::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  };
  calls.rename = [](const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  };
  calls.unlink = [](const fs::path& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; };
  calls.kind = KindOf;
  calls.syncFolderOf = SyncFolderOf;
  calls.list = List;
  calls.createFolders = [](const fs::path& folder, bool& created) {
    std::error_code error;
    created = fs::create_directories(folder, error);
    return error;
  };
  return calls;
}

}  // namespace platform
