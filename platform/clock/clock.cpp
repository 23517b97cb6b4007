/*
 * Waits either sleep for real or only advance a counter, so virtual time moves without delay.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <thread>

namespace platform {

void SteadyClock::waitMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::int64_t SteadyClock::nowUs() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::waitMs(int ms) {
  if (ms <= 0) return;
  now_ += std::int64_t{ms} * 1000;
  // Kept apart from now_, which spendUs also moves on.
  waited_ += std::int64_t{ms} * 1000;
}

}  // namespace platform
