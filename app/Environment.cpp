/*
 * Prepares the process's locale and environment, so later code sees the result.
 */
#include "app/Environment.h"

#include <clocale>
#include <cstdlib>
#include <initializer_list>

namespace app {

void Environment::UseSystemCharacterType() { std::setlocale(LC_CTYPE, ""); }

void Environment::IgnoreRelativeXdgFolders() {
  // Unset and empty values stay: "data" is removed, "/data" is kept.
  for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
    if (const char* value = std::getenv(name); value && *value && *value != '/') ::unsetenv(name);
}

}  // namespace app
