#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include "platform/files/testing/child_process.h"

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
  PeakMemory result;
  result.status = exitStatusOf([&] {
    close(channel[0]);
    rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    const int status = body();
    getrusage(RUSAGE_SELF, &after);
    const long growth = after.ru_maxrss - before.ru_maxrss;
    return write(channel[1], &growth, sizeof growth) == sizeof growth ? status : 99;
  });
  close(channel[1]);
  if (read(channel[0], &result.growthKb, sizeof result.growthKb) != sizeof result.growthKb) result.growthKb = -1;
  close(channel[0]);
  return result;
}

}  // namespace files::testing
