#pragma once

#include <memory>

#include "platform/clock/clock.h"
#include "programmer/sim/fpga_model.h"
#include "platform/portio/port_io.h"
#include "programmer/sim/spi_flash_model.h"

namespace winkelvor {

// The parallel-port adapter in software: data-register bytes are decoded as its wiring does
// (bits 3 and 4 power, bit 2 chip select, bit 0 clock, bit 1 data, bit 5 FPGA mode) and the
// status register answers with the inverted data line on bit 6 (the chip's output, or INIT in
// FPGA mode) and the inverted DONE line on bit 5. Every access costs the clock one microsecond,
// about what a real port takes.
class SimulatedAdapter final : public platform::PortIo {
 public:
  static constexpr std::int64_t kAccessUs = 1;

  // chip may be null: an empty socket, whose data line floats high. fpga may be null: no FPGA
  // wired, so INIT and DONE read low.
  SimulatedAdapter(platform::Clock& clock, std::unique_ptr<SpiFlashModel> chip,
                   std::unique_ptr<FpgaModel> fpga = nullptr);

  std::uint8_t in(platform::PortRegister reg) override;
  void out(platform::PortRegister reg, std::uint8_t value) override;

  SpiFlashModel* chip() { return chip_.get(); }
  FpgaModel* fpga() { return fpga_.get(); }
  std::uint8_t lines() const { return lines_; }

 private:
  void driveLines(std::uint8_t value);
  std::uint8_t status() const;

  platform::Clock& clock_;
  std::unique_ptr<SpiFlashModel> chip_;
  std::unique_ptr<FpgaModel> fpga_;
  std::uint8_t lines_ = 0;
  std::uint8_t control_ = 0xCC;
};

}  // namespace winkelvor
