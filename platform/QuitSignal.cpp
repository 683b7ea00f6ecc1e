#include "platform/QuitSignal.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int) { received = 1; }

}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // The handler goes after one signal, so a game that does not end at once can still be stopped.
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}

bool QuitSignal::Received() { return received != 0; }

}  // namespace platform
