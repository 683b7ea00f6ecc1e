#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The file system calls the preference file is kept with, as one table, so that a test can make
// any one of them fail (or wrap them all) without the code that uses them knowing. Each call
// returns 0 or the errno the system gave.
struct FileSystemCalls {
  // What stands at a name, as lstat sees it, without following a link.
  enum class Kind { kNothing, kFile, kLink, kFolder, kOther };
  // What fstat says of an open file.
  struct Status {
    bool regular = false;
    std::uintmax_t size = 0;
  };

  // Opens a file to read, without waiting on a FIFO and without taking a terminal.
  std::function<int(const std::filesystem::path& path, int& fd)> openForReading;
  std::function<int(int fd, Status& status)> status;
  // Reads up to `size` bytes, going on after a signal; `read` is 0 at the end of the file.
  std::function<int(int fd, char* buffer, std::size_t size, std::size_t& read)> read;
  // Creates a new file to write at `prefix` followed by a name never used before in this
  // process, never one that exists nor a link.
  std::function<int(const std::filesystem::path& prefix, std::filesystem::path& made, int& fd)>
      createUnique;
  // Writes all of `data`, going on after a signal or a short write.
  std::function<int(int fd, std::string_view data)> writeAll;
  std::function<int(int fd)> sync;
  std::function<int(int fd)> close;
  // Gives a file a second name; refuses a name that exists.
  std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> link;
  std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
  std::function<int(const std::filesystem::path& path)> unlink;
  std::function<Kind(const std::filesystem::path& path)> kind;
  // Syncs the folder that holds `entry`, so that its name (new, renamed or removed) lasts.
  std::function<int(const std::filesystem::path& entry)> syncFolderOf;
  // The entries of a folder, as far as it can be read.
  std::function<std::vector<std::filesystem::path>(const std::filesystem::path& folder)> list;
  // Creates a folder and those above it; `created` says whether it was not there before.
  std::function<std::error_code(const std::filesystem::path& folder, bool& created)> createFolders;

  // The calls as the system makes them.
  static FileSystemCalls System();
};

}  // namespace platform
