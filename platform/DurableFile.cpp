#include "platform/DurableFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Kind = FileSystemCalls::Kind;

constexpr std::string_view kBadMark = ".bad-";
constexpr std::string_view kTemporaryMark = ".tmp-";

std::string ErrorText(int error) { return std::generic_category().message(error); }

// The current UTC time to the nanosecond, so that the names of copies made in a row sort in the
// order they were made.
std::string UtcStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         now.time_since_epoch() - std::chrono::seconds(seconds))
                         .count();
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[48];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%09lldZ",
                static_cast<long long>(nanos < 0 ? 0 : nanos));
  return text;
}

}  // namespace

DurableFile::DurableFile(FileSystemCalls calls, fs::path folder, std::string_view name,
                         int keptBadCopies)
    : calls_(std::move(calls)),
      folder_(std::move(folder)),
      name_(name),
      path_(folder_ / name_),
      keptBadCopies_(keptBadCopies) {}

DurableFile::Contents DurableFile::Read(const fs::path& file, std::uintmax_t maxBytes) const {
  Contents contents;
  int fd = -1;
  if (const int error = calls_.openForReading(file, fd); error != 0) {
    if (error == ENOENT || error == ENOTDIR) return contents;
    // A file kept from us is not a damaged one: it must stay as it is.
    contents.state =
        error == EACCES || error == EPERM ? Contents::State::kDenied : Contents::State::kUnreadable;
    contents.problem = ErrorText(error);
    return contents;
  }
  contents.state = Contents::State::kUnreadable;
  FileSystemCalls::Status status;
  if (const int error = calls_.status(fd, status); error != 0) {
    contents.problem = ErrorText(error);
  } else if (!status.regular) {
    contents.problem = "it is not a regular file";
  } else if (status.size > maxBytes) {
    contents.problem = std::to_string(status.size) + " bytes is more than the limit of " +
                       std::to_string(maxBytes);
  } else {
    contents.text.reserve(static_cast<std::size_t>(status.size));
    char buffer[64 * 1024];
    for (;;) {
      std::size_t n = 0;
      if (const int error = calls_.read(fd, buffer, sizeof buffer, n); error != 0) {
        contents.problem = ErrorText(error);
        break;
      }
      if (n == 0) {
        contents.state = Contents::State::kRead;
        break;
      }
      contents.text.append(buffer, n);
      // The file may have grown since it was measured.
      if (contents.text.size() > maxBytes) {
        contents.problem = "it is larger than the limit of " + std::to_string(maxBytes);
        break;
      }
    }
  }
  calls_.close(fd);
  if (contents.state != Contents::State::kRead) contents.text.clear();
  return contents;
}

std::error_code DurableFile::CreateFolder() const {
  bool created = false;
  std::error_code error = calls_.createFolders(folder_, created);
  if (created) {
    // A new folder must itself be durable in its parent, or a power cut could lose the first file.
    fs::path made = fs::absolute(folder_, error);
    if (!made.has_filename()) made = made.parent_path();
    calls_.syncFolderOf(made);
  }
  return error;
}

DurableFile::Failure DurableFile::WriteTemporary(std::string_view text, fs::path& made) const {
  fs::path prefix = path_;
  prefix += kTemporaryMark;
  int fd = -1;
  if (const int error = calls_.createUnique(prefix, made, fd); error != 0) {
    made.clear();
    return {error, "cannot create a temporary file in " + folder_.string()};
  }
  if (const int error = calls_.writeAll(fd, text); error != 0) {
    calls_.close(fd);
    return {error, "cannot write " + made.string()};
  }
  if (const int error = calls_.sync(fd); error != 0) {
    calls_.close(fd);
    return {error, "cannot sync " + made.string()};
  }
  if (const int error = calls_.close(fd); error != 0)
    return {error, "cannot write " + made.string()};
  return {};
}

int DurableFile::KeepAsBackup(const fs::path& backup) const {
  calls_.unlink(backup);
  const int error = calls_.link(path_, backup);
  // Until the new file is renamed over the name, a reader finds the current one at the backup.
  return error == 0 ? 0 : calls_.rename(path_, backup);
}

int DurableFile::Replace(const fs::path& temporary) const {
  return calls_.rename(temporary, path_);
}

int DurableFile::SyncFolder() const { return calls_.syncFolderOf(path_); }

std::string DurableFile::SetAside(const fs::path& file, bool keep, int& error) const {
  const std::string stamp = UtcStamp();
  error = 0;
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    fs::path target = file;
    target += std::string(kBadMark) + stamp;
    if (attempt > 1) target += std::string("-").append(std::to_string(attempt));
    // link() refuses an existing name, which rename() would silently replace.
    error = calls_.link(file, target);
    if (error == 0) {
      if (!keep) calls_.unlink(file);
      calls_.syncFolderOf(target);
      PruneBadCopies(file.parent_path(), target);
      return (keep ? "copied aside to " : "moved aside to ") + target.string();
    }
    if (error == EEXIST) continue;
    // Without hard links (some file systems, a folder or a file of someone else's in place of the
    // file), rename to a name that is checked to be free.
    if (calls_.kind(target) != Kind::kNothing) continue;
    error = calls_.rename(file, target);
    if (error == 0) {
      calls_.syncFolderOf(target);
      PruneBadCopies(file.parent_path(), target);
      return "moved aside to " + target.string();
    }
    break;
  }
  return "could not move it aside (" + ErrorText(error) + ")";
}

std::string DurableFile::MoveAside(const fs::path& file) const {
  int error = 0;
  return SetAside(file, false, error);
}

std::string DurableFile::ClearObstacle(const fs::path& file) const {
  const Kind kind = calls_.kind(file);
  if (kind == Kind::kNothing || kind == Kind::kFile || kind == Kind::kLink) return "";
  return "Something that is not a file stood at " + file.string() + ": " + MoveAside(file);
}

// The folder lock makes this run the only writer, and unlinking a link never touches what it
// points to.
void DurableFile::RemoveTemporaries() const {
  const std::string prefix = name_ + ".tmp";
  for (const fs::path& entry : calls_.list(folder_)) {
    if (entry.filename().string().rfind(prefix, 0) != 0) continue;
    const Kind kind = calls_.kind(entry);
    if (kind == Kind::kFile || kind == Kind::kLink) calls_.unlink(entry);
  }
}

bool DurableFile::Exists(const fs::path& file) const { return calls_.kind(file) != Kind::kNothing; }

void DurableFile::Remove(const fs::path& file) const { calls_.unlink(file); }

// Folders moved aside are left to the player.
void DurableFile::PruneBadCopies(const fs::path& folder, const fs::path& made) const {
  std::vector<std::pair<std::string, fs::path>> copies;
  for (const fs::path& entry : calls_.list(folder)) {
    const std::string name = entry.filename().string();
    if (name.rfind(name_, 0) != 0 || entry == made) continue;
    const std::size_t mark = name.find(kBadMark);
    if (mark == std::string::npos) continue;
    const Kind kind = calls_.kind(entry);
    if (kind == Kind::kNothing || kind == Kind::kFolder) continue;
    copies.emplace_back(name.substr(mark + kBadMark.size()), entry);
  }
  std::sort(copies.begin(), copies.end(), std::greater<>());
  for (std::size_t i = static_cast<std::size_t>(keptBadCopies_) - 1; i < copies.size(); ++i)
    calls_.unlink(copies[i].second);
}

}  // namespace platform
