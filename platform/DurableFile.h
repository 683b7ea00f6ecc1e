#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileSystemCalls.h"

namespace platform {

// The file system steps that keep one file (such as "prefs.json") durable in its folder: reading
// it within a size limit, writing a new generation to a synced temporary file, keeping the
// current one under a second name, renaming the new one over it and syncing the folder, and
// moving what cannot be used aside to "<name>.bad-<UTC time>". Every step goes through one table
// of system calls, so that a test can make any of them fail.
class DurableFile {
 public:
  // The text of one file on disk, or why there is none.
  struct Contents {
    enum class State { kMissing, kRead, kUnreadable, kDenied };
    State state = State::kMissing;
    std::string text;
    std::string problem;
  };
  // A step that failed: the errno it gave and what it was doing, for the log.
  struct Failure {
    int error = 0;
    std::string what;
    explicit operator bool() const { return error != 0; }
  };

  // `name` lives in `folder`; the newest `keptBadCopies` of the copies set aside beside it (and
  // beside the other names that start with `name`) are kept.
  DurableFile(FileSystemCalls calls, std::filesystem::path folder, std::string_view name,
              int keptBadCopies);

  const std::filesystem::path& path() const { return path_; }

  // Reads one of the files beside the kept one, up to `maxBytes`.
  Contents Read(const std::filesystem::path& file, std::uintmax_t maxBytes) const;
  // Creates the folder when it is missing, durably in its parent.
  std::error_code CreateFolder() const;
  // Writes `text` to a new temporary file beside the kept one and syncs it. `made` names the
  // file once it exists, also when a later step failed.
  Failure WriteTemporary(std::string_view text, std::filesystem::path& made) const;
  // The current file also becomes `backup` (a hard link, so that the name never goes missing),
  // or, without hard links, is moved there.
  int KeepAsBackup(const std::filesystem::path& backup) const;
  // Renames `temporary` over the kept file.
  int Replace(const std::filesystem::path& temporary) const;
  // Makes the names in the folder last.
  int SyncFolder() const;
  // Gives a file a new name beside it, "<name>.bad-<UTC time>", and says where it went, for the
  // log. With `keep` the file also stays where it is (a second name for it), unless the file
  // system has no hard links, in which case it is moved. An existing name is never reused, so
  // earlier bad files are never overwritten. `error` is 0 once the file has its new name.
  std::string SetAside(const std::filesystem::path& file, bool keep, int& error) const;
  std::string MoveAside(const std::filesystem::path& file) const;
  // Moves whatever is not a file at `file` aside so that a save can use the name; "" when the
  // name is free or holds a file, or else what happened, for the log.
  std::string ClearObstacle(const std::filesystem::path& file) const;
  // Removes temporary files a write that was cut short left.
  void RemoveTemporaries() const;
  bool Exists(const std::filesystem::path& file) const;
  void Remove(const std::filesystem::path& file) const;

 private:
  // Removes the oldest copies set aside beyond the number kept; `made`, the newest, stays
  // whatever the clock said when it was named.
  void PruneBadCopies(const std::filesystem::path& folder, const std::filesystem::path& made) const;

  FileSystemCalls calls_;
  std::filesystem::path folder_;
  std::string name_;
  std::filesystem::path path_;
  int keptBadCopies_;
};

}  // namespace platform
