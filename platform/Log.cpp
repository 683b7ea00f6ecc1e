/*
 * Sends each log line to an optional file and then to either a replaceable sink or stderr. The
 * mutex, sink, debug switch and file are function-local statics, so they exist from their first
 * use, even during static initialisation. The public calls take the one mutex before touching the
 * other three, which the helpers rely on. SetFile has to succeed before lines reach a file.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <utility>

namespace platform {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& DebugEnabled() {
  static bool enabled = true;
  return enabled;
}

// The log file: a descriptor opened for appending, so that each line reaches the system in one
// write and two copies of the game do not cut into each other's lines.
struct LogFile {
  std::filesystem::path path;
  size_t maxBytes = Log::kFileBytes;
  int fd = -1;

  bool Open(int extraFlags) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | extraFlags, 0644);
    return fd >= 0;
  }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  void Write(const std::string& text) {
    if (fd < 0) return;
    struct stat info {};
    // Moves a full file aside before writing. With a limit of 1000 bytes, a file of 950 and a line
    // of 60, the old file becomes the ".1" copy, replacing the previous one. An empty file is
    // exempt, so a line longer than the limit is still written.
    if (::fstat(fd, &info) == 0 && info.st_size > 0 &&
        static_cast<size_t>(info.st_size) + text.size() > maxBytes) {
      Close();
      std::filesystem::path old = path;
      old += ".1";
      std::rename(path.c_str(), old.c_str());
      // Truncating keeps the size bounded even if the rename failed.
      if (!Open(O_TRUNC)) return;
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
};
LogFile& CurrentFile() {
  static LogFile file;
  return file;
}

std::string FileLine(const char* prefix, std::string_view line) {
  char stamp[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the local time cannot be had, the line goes out without a stamp.
  if (::localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
  std::string text = stamp;
  text += prefix;
  text += line;
  text += '\n';
  return text;
}

void Write(Log::Level level, std::string_view line) {
  std::lock_guard lock(LogMutex());
  if (level == Log::Level::Debug && !DebugEnabled()) return;
  const char* prefix = level == Log::Level::Error ? "error: " : "";
  CurrentFile().Write(FileLine(prefix, line));
  if (CurrentSink()) {
    // The mutex is still held here and is not recursive, so a sink must not log or change the log
    // settings itself.
    CurrentSink()(level, line);
    return;
  }
  // The length is passed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Debug(std::string_view line) { Write(Level::Debug, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  // Handed back so that the caller can restore it later.
  return previous;
}

bool Log::SetDebugEnabled(bool enabled) {
  std::lock_guard lock(LogMutex());
  return std::exchange(DebugEnabled(), enabled);
}

bool Log::SetFile(const std::filesystem::path& file, size_t maxBytes) {
  std::lock_guard lock(LogMutex());
  LogFile& current = CurrentFile();
  current.Close();
  current.path = file;
  current.maxBytes = maxBytes;
  // An empty path turns file logging off and counts as success.
  return file.empty() || current.Open(0);
}

// An unset or empty variable is passed over; with neither usable the result is an empty path. The
// folder is not created here.
std::filesystem::path Log::DefaultFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
    return std::filesystem::path(state) / "taixiu";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "state" / "taixiu";
  return {};
}

}  // namespace platform
