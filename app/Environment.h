#pragma once

namespace app {

// What the program takes from its environment before anything else runs.
class Environment {
 public:
  // Reads text as the user's locale encodes it (LC_CTYPE only, so that numbers are read and
  // written as before): SDL then hands the window's UTF-8 title to X11 in that encoding.
  static void UseSystemCharacterType();
  // Unsets XDG_DATA_HOME, XDG_STATE_HOME, XDG_CACHE_HOME and XDG_CONFIG_HOME when they hold a
  // relative path, which the XDG base directory rules say to ignore: the defaults under $HOME
  // apply instead.
  static void IgnoreRelativeXdgFolders();
};

}  // namespace app
