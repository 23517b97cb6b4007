#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock/clock.h"

namespace winkelvor {

// An FPGA configured in slave-serial mode. PROGRAM low clears it (INIT and DONE low); once
// PROGRAM is high again INIT rises after a short clearing time, and the FPGA takes one data bit on
// each rising clock edge. When the expected number of bits has arrived it checks them: the last
// four bytes must hold the CRC-32 (as zlib computes it, least significant byte first) of the
// bytes before them. A good configuration raises DONE; a bad one pulls INIT low (CRC error).
// Faults the simulated FPGA can be given: one that never leaves clearing, one that never finishes.
struct FpgaFaults {
  bool initStaysLow = false;
  bool doneStaysLow = false;
};

class FpgaModel {
 public:
  static constexpr std::int64_t kClearingUs = 1'000;

  // expectedBits: a multiple of 8, at least 32.
  FpgaModel(platform::Clock& clock, std::int64_t expectedBits);

  void setFaults(const FpgaFaults& faults) { faults_ = faults; }
  void drive(bool program, bool clockLine, bool data);
  bool init() const;
  bool done() const { return state_ == State::Configured && !faults_.doneStaysLow; }

  static bool validLength(std::int64_t bits) { return bits >= 32 && bits % 8 == 0; }

 private:
  enum class State { Clearing, Initialising, Receiving, Configured, CrcError };
  void check();

  platform::Clock& clock_;
  std::int64_t expectedBits_;
  FpgaFaults faults_;
  State state_ = State::Receiving;
  std::int64_t initAtUs_ = 0;
  bool clockLine_ = false;
  std::int64_t bits_ = 0;
  std::vector<std::uint8_t> received_;
};

}  // namespace winkelvor
