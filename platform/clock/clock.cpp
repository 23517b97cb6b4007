/*
 * Real waits put the thread to sleep, while virtual ones only move counters on; waits come in
 * milliseconds and are counted in microseconds.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

void sleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

void SteadyClock::waitMs(int ms) { sleepMs(ms); }

std::int64_t SteadyClock::nowUs() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::waitMs(int ms) {
  if (ms <= 0) return;
  // Widened before multiplying, as an int product would overflow from 2,147,484 ms on.
  now_ += std::int64_t{ms} * 1000;
  waited_ += std::int64_t{ms} * 1000;
}

void VirtualClock::pauseMs(int ms) {
  if (realPauses_) sleepMs(ms);
  waitMs(ms);
}

}  // namespace platform
