/*
 * Connects register accesses on the simulated port to the flash chip and FPGA models. A data write
 * is compared with the previous one and passed on as power, select and clock events; a status read
 * turns the models' outputs back into input bits. Either model may be absent.
 */
#include "programmer/sim/simulated_adapter.h"

#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

// Compares with the whole mask, so if it has several bits all of them must be set.
bool powered(std::uint8_t lines) { return (lines & LINE_POWER) == LINE_POWER; }

// The chip sees its select line only while powered and outside FPGA mode.
bool chipSelected(std::uint8_t lines) {
  return powered(lines) && (lines & LINE_FPGA_MODE) == 0 && (lines & LINE_DESELECT) == 0;
}

}  // namespace

SimulatedAdapter::SimulatedAdapter(platform::Clock& clock, std::unique_ptr<SpiFlashModel> chip,
                                   std::unique_ptr<FpgaModel> fpga)
    : clock_(clock), chip_(std::move(chip)), fpga_(std::move(fpga)) {}

std::uint8_t SimulatedAdapter::in(platform::PortRegister reg) {
  // Time is spent before the access takes effect, so the models see the clock as it stands
  // afterwards.
  clock_.spendUs(kAccessUs);
  switch (reg) {
    case platform::PortRegister::Data: return lines_;
    case platform::PortRegister::Status: return status();
    case platform::PortRegister::Control: return control_;
    default: return 0xFF;
  }
}

void SimulatedAdapter::out(platform::PortRegister reg, std::uint8_t value) {
  clock_.spendUs(kAccessUs);
  if (reg == platform::PortRegister::Data) driveLines(value);
  if (reg == platform::PortRegister::Control) control_ = value;
}

void SimulatedAdapter::driveLines(std::uint8_t value) {
  const std::uint8_t before = lines_;
  lines_ = value;
  // In FPGA mode the deselect line acts as PROGRAM.
  if (fpga_ && (value & LINE_FPGA_MODE) != 0)
    fpga_->drive((value & LINE_DESELECT) != 0, (value & LINE_CLOCK) != 0, (value & LINE_DATA) != 0);
  if (!chip_) return;
  // Power comes before selection and selection before the clock, so one write that raises all
  // three reaches the chip as powerOn, select, clockRise.
  if (powered(value) && !powered(before)) chip_->powerOn();
  if (!powered(value) && powered(before)) chip_->powerOff();
  const bool wasSelected = chipSelected(before);
  const bool isSelected = chipSelected(value);
  if (isSelected && !wasSelected) chip_->select();
  if (!isSelected && wasSelected) chip_->deselect();
  // Clock edges are passed on only while the chip is selected.
  if (!isSelected) return;
  const bool clockBefore = (before & LINE_CLOCK) != 0;
  const bool clockNow = (value & LINE_CLOCK) != 0;
  if (clockNow && !clockBefore) chip_->clockRise((value & LINE_DATA) != 0);
  if (!clockNow && clockBefore) chip_->clockFall();
}

std::uint8_t SimulatedAdapter::status() const {
  const bool doneLine = fpga_ && fpga_->done();
  bool dataLine = false;
  if ((lines_ & LINE_FPGA_MODE) != 0)
    dataLine = fpga_ && fpga_->init();
  else  // an empty socket or an idle chip leaves the data line pulled high
    dataLine = !(chip_ && chipSelected(lines_)) || chip_->dataOut();
  // The input bits are inverted: a set bit means a low line, so a missing FPGA reads as not done.
  return static_cast<std::uint8_t>((dataLine ? 0 : INPUT_DATA_LOW) | (doneLine ? 0 : INPUT_DONE_LOW));
}

}  // namespace winkelvor
