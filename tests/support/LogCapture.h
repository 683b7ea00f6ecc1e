/*
 * Sorts log lines into two lists as they arrive, errors in one and all other levels in the other,
 * and answers searches over them. The sink it installs writes through a pointer to this object,
 * which the mutex member keeps from being copied or moved. Captures that overlap must end in
 * reverse order, since each puts back the sink it found.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

// Every log line while it lives, from any thread, debug lines included; it puts back where lines
// went and whether debug lines were kept.
class LogCapture {
 public:
  LogCapture() {
    debugWas_ = platform::Log::SetDebugEnabled(true);
    previous_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view line) {
      std::lock_guard lock(mutex_);
      (level == platform::Log::Level::Error ? errors_ : debug_).emplace_back(line);
    });
  }
  ~LogCapture() {
    platform::Log::SetSink(previous_);
    platform::Log::SetDebugEnabled(debugWas_);
  }
  bool HasDebug(std::string_view text) const { return Has(debug_, text); }
  bool HasError(std::string_view text) const { return Has(errors_, text); }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  int CountDebug(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const std::string& line : debug_) n += line.find(text) != std::string::npos;
    return n;
  }

 private:
  bool Has(const std::vector<std::string>& lines, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  mutable std::mutex mutex_;
  std::vector<std::string> debug_, errors_;
  platform::Log::Sink previous_;
  bool debugWas_ = true;
};
