#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Debug and error lines for the system log (stderr on desktop). Tests can capture them.
class Log {
 public:
  enum class Level { Debug, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view line);
  static void Error(std::string_view line);
  // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Debug lines are dropped unless enabled (errors always pass). Returns whether they were.
  static bool SetDebugEnabled(bool enabled);

  static constexpr size_t kFileBytes = 256 * 1024;
  // Also appends every line, with its time, to `file`, written through at once so that a crash
  // keeps the last ones. A file that would grow past `maxBytes` becomes `file`.1, replacing the
  // older one, and a new one starts. An empty path stops writing to a file. False when the file
  // cannot be opened; the lines still go where they went.
  static bool SetFile(const std::filesystem::path& file, size_t maxBytes = kFileBytes);
  // Where the log file lives: $XDG_STATE_HOME/taixiu, else ~/.local/state/taixiu; empty when
  // neither is set.
  static std::filesystem::path DefaultFolder();
};

}  // namespace platform
