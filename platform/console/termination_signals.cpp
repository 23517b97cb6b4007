#include "platform/console/termination_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;
bool stopped = false;

void remember(int signal) { pendingSignal = signal; }

}  // namespace

void catchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = remember;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns so the signal is seen at once
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void stopIfTerminated() {
  if (pendingSignal == 0 || stopped) return;
  stopped = true;
  throw Terminated{pendingSignal};
}

int terminationStatus() { return pendingSignal == 0 ? 0 : 128 + pendingSignal; }

}  // namespace platform
