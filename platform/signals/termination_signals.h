#pragma once

namespace platform {

// Thrown at a safe point once SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE has arrived, so the
// program can leave as it does by its own exit (adapter lines off, files complete, terminal
// restored). A closed pipe then makes writes fail instead of killing the program.
struct Terminated {
  int signal;
};

// Catches those signals; call it before the terminal is set up, so the terminal library
// leaves them alone. Blocking reads are interrupted by them rather than restarted.
void catchTerminationSignals();
// Throws Terminated when one of the signals has arrived. Only the first time: the way out
// itself is never cut short by a second signal.
void stopIfTerminated();
// While one lives, stopIfTerminated does not stop: a command the hardware is carrying out (an
// erase, a page program) is let finish first, within its own time limit.
class TerminationHold {
 public:
  TerminationHold();
  ~TerminationHold();
  TerminationHold(const TerminationHold&) = delete;
  TerminationHold& operator=(const TerminationHold&) = delete;
};

// A signal has arrived and the program has not stopped for it yet: a hold is waiting for the
// hardware, which is worth saying.
bool terminationPending();

// 128 plus the number of the first signal that arrived, the usual exit status then; 0 without one.
int terminationStatus();
// Forgets the signals and the stop, so that one process (a test) can stop one run after another.
void forgetTermination();
// On a crash or an abort (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL) calls last, which must be safe
// in a signal handler, and then ends as the signal would have.
void catchCrashes(void (*last)());

}  // namespace platform
