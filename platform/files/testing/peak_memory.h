#pragma once

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace files::testing {

// What a body run in a child process did: its exit status (-1 when it did not exit) and how far
// the child's peak resident memory rose while it ran, in kB. Measured in a child of its own so
// that nothing the test process did before counts.
struct PeakMemory {
  int status = -1;
  long growthKb = 0;
};

template <typename Body>
PeakMemory peakMemoryOf(Body body) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);  // a bound for a body that hangs, not a measure of time
    close(channel[0]);
    rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    const int status = body();
    getrusage(RUSAGE_SELF, &after);
    const long growth = after.ru_maxrss - before.ru_maxrss;
    if (write(channel[1], &growth, sizeof growth) != sizeof growth) _exit(99);
    _exit(status);
  }
  close(channel[1]);
  PeakMemory result;
  if (read(channel[0], &result.growthKb, sizeof result.growthKb) != sizeof result.growthKb) result.growthKb = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace files::testing
