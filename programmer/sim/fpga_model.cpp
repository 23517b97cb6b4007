/*
 * Simulates an FPGA that is configured bit by bit. Each change of the lines comes in through
 * drive, which moves the state from clearing through the timed wait to receiving, and the last
 * expected bit triggers the CRC check.
 */
#include "programmer/sim/fpga_model.h"

#include <zlib.h>

#include "platform/bytes/little_endian.h"

namespace winkelvor {

FpgaModel::FpgaModel(platform::Clock& clock, std::int64_t expectedBits) : clock_(clock), expectedBits_(expectedBits) {}

// The wait ends by the clock alone, so INIT can rise between two calls of drive.
bool FpgaModel::init() const {
  if (faults_.initStaysLow) return false;
  switch (state_) {
    case State::Clearing:
    case State::CrcError:
      return false;
    case State::Initialising:
      return clock_.nowUs() >= initAtUs_;
    default:
      return true;
  }
}

void FpgaModel::drive(bool program, bool clockLine, bool data) {
  const bool rising = clockLine && !clockLine_;
  clockLine_ = clockLine;
  if (!program) {
    state_ = State::Clearing;
    bits_ = 0;
    received_.clear();
    return;
  }
  // The first call with PROGRAM high only starts the wait; a clock edge in it carries no data.
  if (state_ == State::Clearing) {
    state_ = State::Initialising;
    initAtUs_ = clock_.nowUs() + kClearingUs;
    return;
  }
  if (state_ == State::Initialising && init()) state_ = State::Receiving;
  if (state_ != State::Receiving || !rising) return;
  if (bits_ % 8 == 0) received_.push_back(0);
  // Bits arrive most significant first: 1, 0, 1 and five zeros make 0xA0.
  received_.back() = static_cast<std::uint8_t>(received_.back() << 1 | (data ? 1 : 0));
  if (++bits_ == expectedBits_) check();
}

void FpgaModel::check() {
  if (received_.size() < 4) {
    state_ = State::CrcError;
    return;
  }
  const std::size_t body = received_.size() - 4;
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), received_.data(), static_cast<uInt>(body));
  const std::uint32_t stored = platform::readLittleEndian(&received_[body], 4);
  state_ = stored == static_cast<std::uint32_t>(crc) ? State::Configured : State::CrcError;
}

}  // namespace winkelvor
