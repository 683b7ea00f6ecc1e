#pragma once

namespace platform {

// Turns the signals that ask a program to end (SIGHUP when its terminal closes, SIGINT from
// Ctrl-C, SIGTERM from the system) into an ordinary quit at the end of the frame, so that the
// game saves as it does when the window is closed. A second signal of a kind ends the process at
// once, as it would have without this.
class QuitSignal {
 public:
  // Installs the handlers; the hosts then ask Received() once a frame.
  static void Install();
  static bool Received();
};

}  // namespace platform
