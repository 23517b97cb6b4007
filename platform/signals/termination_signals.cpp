#include "platform/signals/termination_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;
bool stopped = false;
int holds = 0;
void (*lastAction)() = nullptr;

constexpr int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// The first signal decides the exit status; later ones only repeat the request.
void remember(int signal) {
  if (pendingSignal == 0) pendingSignal = signal;
}

void crashed(int signal) {
  if (lastAction != nullptr) lastAction();
  // SA_RESETHAND gave the signal its default action back: raised again, it ends the program.
  std::raise(signal);
}

}  // namespace

void catchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = remember;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns so the signal is seen at once
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

void catchCrashes(void (*last)()) {
  lastAction = last;
  struct sigaction action {};
  action.sa_handler = crashed;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
}

void stopIfTerminated() {
  if (pendingSignal == 0 || stopped || holds > 0) return;
  stopped = true;
  throw Terminated{pendingSignal};
}

TerminationHold::TerminationHold() { ++holds; }
TerminationHold::~TerminationHold() { --holds; }

bool terminationPending() { return pendingSignal != 0 && !stopped; }

int terminationStatus() { return pendingSignal == 0 ? 0 : 128 + pendingSignal; }

void forgetTermination() {
  pendingSignal = 0;
  stopped = false;
}

}  // namespace platform
