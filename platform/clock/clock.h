#pragma once

#include <cstdint>

namespace platform {

// Every wait of the programmer goes through a clock, so tests and the simulated adapter can run
// on virtual time instead of sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  // A wait the hardware needs (a chip settling, an FPGA starting).
  virtual void waitMs(int ms) = 0;
  // A pause for the person watching the screen (samples shown a few times a second): real time
  // even where the hardware's time is virtual.
  virtual void pauseMs(int ms) { waitMs(ms); }
  virtual std::int64_t nowUs() const = 0;
  // Time used up by simulated hardware (one port access, say). Real time passes by itself, so the
  // real clock ignores it; virtual time moves on by it.
  virtual void spendUs(std::int64_t us) = 0;
};

class SteadyClock final : public Clock {
 public:
  void waitMs(int ms) override;
  std::int64_t nowUs() const override;
  void spendUs(std::int64_t) override {}
};

// Time that passes only when it is waited or spent: a simulated run costs only its computing.
class VirtualClock final : public Clock {
 public:
  // realPauses: pauses for the person at the screen also take real time (the program on
  // simulated hardware); without, nothing ever sleeps (tests).
  explicit VirtualClock(bool realPauses = false) : realPauses_(realPauses) {}

  void waitMs(int ms) override;
  void pauseMs(int ms) override;
  std::int64_t nowUs() const override { return now_; }
  void spendUs(std::int64_t us) override { now_ += us; }
  // Total of the millisecond waits alone, apart from the time spent by simulated hardware.
  std::int64_t waitedUs() const { return waited_; }

 private:
  bool realPauses_;
  std::int64_t now_ = 0;
  std::int64_t waited_ = 0;
};

}  // namespace platform
