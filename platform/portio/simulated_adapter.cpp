/*
 * Plays the adapter on a simulated parallel port: writes to the base address become line levels
 * for the flash and FPGA models, and reads of the next address turn the models' outputs into
 * status bits. The last levels written are kept, because edges are found by comparing them with
 * the new ones and the status depends on them.
 */
#include "platform/portio/simulated_adapter.h"

namespace platform {
namespace {

constexpr std::uint8_t kClock = 0x01;
constexpr std::uint8_t kData = 0x02;
constexpr std::uint8_t kChipSelectHigh = 0x04;
constexpr std::uint8_t kPower = 0x18;
constexpr std::uint8_t kFpgaMode = 0x20;
constexpr std::uint8_t kStatusDataInverted = 0x40;
constexpr std::uint8_t kStatusDoneInverted = 0x20;

// Both power bits are needed: 0x08 alone counts as off.
bool powered(std::uint8_t lines) { return (lines & kPower) == kPower; }

// The chip sees its select line only while powered and outside FPGA mode.
bool chipSelected(std::uint8_t lines) {
  return powered(lines) && (lines & kFpgaMode) == 0 && (lines & kChipSelectHigh) == 0;
}

}  // namespace

SimulatedAdapter::SimulatedAdapter(std::uint16_t portBase, Clock& clock, std::unique_ptr<SpiFlashModel> chip,
                                   std::unique_ptr<FpgaModel> fpga)
    : portBase_(portBase), clock_(clock), chip_(std::move(chip)), fpga_(std::move(fpga)) {}

std::uint8_t SimulatedAdapter::in(std::uint16_t address) {
  // Time passes for every access, even at an address that nothing answers.
  clock_.spendUs(kAccessUs);
  if (address == portBase_) return lines_;
  // The sum is an int; the cast wraps it to 16 bits, so base 0xFFFF has its status at 0x0000.
  if (address == static_cast<std::uint16_t>(portBase_ + 1)) return status();
  if (address == static_cast<std::uint16_t>(portBase_ + 2)) return control_;
  return 0xFF;
}

void SimulatedAdapter::out(std::uint16_t address, std::uint8_t value) {
  clock_.spendUs(kAccessUs);
  if (address == portBase_) driveLines(value);
  if (address == static_cast<std::uint16_t>(portBase_ + 2)) control_ = value;
}

void SimulatedAdapter::driveLines(std::uint8_t value) {
  const std::uint8_t before = lines_;
  lines_ = value;
  if (fpga_ && (value & kFpgaMode) != 0)
    fpga_->drive((value & kChipSelectHigh) != 0, (value & kClock) != 0, (value & kData) != 0);
  if (!chip_) return;
  // Power, then select, then clock: going from 0x00 to 0x19 in one write powers the chip, selects
  // it and only then gives it the rising edge.
  if (powered(value) && !powered(before)) chip_->powerOn();
  if (!powered(value) && powered(before)) chip_->powerOff();
  const bool wasSelected = chipSelected(before);
  const bool isSelected = chipSelected(value);
  if (isSelected && !wasSelected) chip_->select();
  if (!isSelected && wasSelected) chip_->deselect();
  if (!isSelected) return;
  const bool clockBefore = (before & kClock) != 0;
  const bool clockNow = (value & kClock) != 0;
  // The data bit comes from the same write that raises the clock.
  if (clockNow && !clockBefore) chip_->clockRise((value & kData) != 0);
  if (!clockNow && clockBefore) chip_->clockFall();
}

std::uint8_t SimulatedAdapter::status() const {
  const bool doneLine = fpga_ && fpga_->done();
  bool dataLine = false;
  if ((lines_ & kFpgaMode) != 0)
    dataLine = fpga_ && fpga_->init();
  else  // an empty socket or an idle chip leaves the data line pulled high
    dataLine = !(chip_ && chipSelected(lines_)) || chip_->dataOut();
  // Both inputs read inverted: with no chip and no FPGA, outside FPGA mode, the result is 0x20
  // (data high, done low).
  return static_cast<std::uint8_t>((dataLine ? 0 : kStatusDataInverted) | (doneLine ? 0 : kStatusDoneInverted));
}

}  // namespace platform
