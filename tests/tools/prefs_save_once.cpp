// Tries to save preferences where the system refuses, for the failed-save tests: either as an
// unprivileged user (so a read-only folder is read-only even when the tests run as root) or under
// a file-size limit (the kernel then fails the write as a full disk would). It prints what it
// loaded, whether two saves succeeded and what it still holds in memory afterwards.
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"

namespace {

bool DropRoot() {
  if (::geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

bool LimitFileSize(const char* bytes) {
  // Without this the kernel kills the process with SIGXFSZ instead of failing the write.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto limit = static_cast<rlim_t>(std::strtoull(bytes, nullptr, 10));
  const rlimit fileSize{limit, limit};
  return ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc >= 3 ? argv[2] : "";
  const bool readOnly = argc == 3 && mode == "read-only";
  const bool sizeLimit = argc == 4 && mode == "file-size-limit";
  if (!readOnly && !sizeLimit) {
    std::fprintf(stderr, "usage: prefs_save_once FOLDER (read-only | file-size-limit BYTES)\n");
    return 2;
  }
  if ((readOnly && !DropRoot()) || (sizeLimit && !LimitFileSize(argv[3]))) {
    std::perror(readOnly ? "prefs_save_once: cannot drop root" : "prefs_save_once: setrlimit");
    return 3;
  }
  platform::PrefsService prefs(std::make_unique<platform::FilePrefsStore>(argv[1]));
  const int loaded = prefs.GetInt("n", -1);
  prefs.SetInt("n", loaded + 1);
  prefs.SetString("text", std::string(60000, 'z'));
  const bool first = prefs.Save();
  const bool second = prefs.Save();
  std::printf("loaded=%d saved=%d%d n=%d text=%zu\n", loaded, first, second, prefs.GetInt("n"),
              prefs.GetString("text").size());
  return 0;
}
