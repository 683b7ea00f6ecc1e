#pragma once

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
  // Debug lines are dropped unless enabled (errors always pass).
  static void SetDebugEnabled(bool enabled);
};

}  // namespace platform
