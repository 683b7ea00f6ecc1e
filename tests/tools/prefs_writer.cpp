// Saves preferences round after round until it is killed, for the crash test. Each round stores a
// counter, a text and a float that belong together, saves, and only when the save has succeeded
// writes the counter to stdout: every number printed is an acknowledged save.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "PrefsWriterRound.h"
#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer FOLDER\n");
    return 2;
  }
  platform::PrefsService prefs(std::make_unique<platform::FilePrefsStore>(argv[1]));
  // Rounds carry on from what the last run left, so every run also checks loading after a kill.
  const int first = prefs.GetInt("n", 0) + 1;
  for (int n = first; n < first + 1000000; ++n) {
    prefs.SetInt("n", n);
    prefs.SetString("text", PrefsWriterText(n));
    prefs.SetFloat("half", PrefsWriterHalf(n));
    if (!prefs.Save()) return 1;
    const std::string line = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      return 1;
    }
  }
  return 3;
}
