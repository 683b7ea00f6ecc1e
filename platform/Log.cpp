#include "platform/Log.h"

#include <cstdio>
#include <mutex>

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
void Write(Log::Level level, std::string_view line) {
  std::lock_guard lock(LogMutex());
  if (level == Log::Level::Debug && !DebugEnabled()) return;
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Error ? "error: " : "",
               static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Debug(std::string_view line) { Write(Level::Debug, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetDebugEnabled(bool enabled) {
  std::lock_guard lock(LogMutex());
  DebugEnabled() = enabled;
}

}  // namespace platform
