#include <cstdint>
#include <vector>

#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {
namespace {

constexpr int kDoneFallPollMs = 33;
constexpr int kInitSettleMs = 10;
constexpr int kCrcCheckWaitMs = 30;
constexpr const char* kLoading = "Loading configuration : ";

}  // namespace

void Programmer::FpgaBootstrap() {
  EnterFpgaMode();
  if (askFileName()) LoadConfigurationFile();
}

void Programmer::EnterFpgaMode() {
  state_.FpgaMode = true;
  screen_.ShowMessage("FPGA prg='1' clk='0'", ATTR_TEXT);
  state_.signature = 0;
  state_.ChipBuffer = {};
  state_.ChipPages = 0;
  screen_.DrawStatusLine(0, false);
  link_.WriteLines(LINES_FPGA_IDLE);
  // The socket shares the lines that now drive the FPGA.
  screen_.ShowMessage("Ensure NO EEPROM is inserted !", ATTR_WARNING);
}

void Programmer::LoadConfigurationFile() {
  InputFile file(state_.fileName);
  if (!InputOpened(file)) return;
  const std::uint64_t size = file.size();
  std::vector<std::uint8_t> configuration;
  if (size > static_cast<std::uint64_t>(INT32_MAX) || !tryAllocate(configuration, static_cast<std::size_t>(size))) {
    screen_.ShowMessage("Not enough memory for the configuration file.", ATTR_ERROR);
    return;
  }
  if (!readAll(file, configuration.data(), static_cast<int>(size))) return;
  LoadConfiguration(configuration.data(), static_cast<int>(size));
}

bool Programmer::waitForInputs(std::uint8_t mask, std::uint8_t wanted, int pauseMs, const char* failure) {
  platform::Clock& clock = link_.clock();
  const std::int64_t start = clock.nowUs();
  for (;;) {
    const std::uint8_t inputs = link_.ReadInputs();
    clock.waitMs(pauseMs);
    if ((inputs & mask) == wanted) return true;
    if (clock.nowUs() - start >= FPGA_ANSWER_LIMIT_US) {
      screen_.ShowMessage(failure, ATTR_ERROR);
      return false;
    }
  }
}

void Programmer::LoadConfiguration(const std::uint8_t* data, int length) {
  const float step = length > 0 ? 100.0f / static_cast<float>(length) : 0.0f;
  float sum = 0;
  float last = 0;
  link_.WriteLines(LINES_FPGA_IDLE);
  link_.WriteLines(LINES_FPGA_PROGRAM);
  link_.WriteLines(LINES_FPGA_IDLE);
  screen_.ShowMessage("FPGA /PROGRAM pulsed.", ATTR_TEXT);
  if (!waitForInputs(INPUT_DONE_LOW, INPUT_DONE_LOW, kDoneFallPollMs, "FPGA DONE did not go low within 1 s.")) return;
  screen_.ShowMessage("FPGA /DONE = '0'", ATTR_TEXT);
  if (!waitForInputs(INPUT_DATA_LOW, 0, 0, "FPGA INIT did not go high within 1 s.")) return;
  screen_.ShowMessage("FPGA /INIT = '1'", ATTR_TEXT);
  link_.clock().waitMs(kInitSettleMs);
  for (int i = 0; i < length; ++i) {
    for (int bit = 7; bit >= 0; --bit) {
      const std::uint8_t lines = ((data[i] >> bit) & 1) ? (LINES_FPGA_IDLE | LINE_DATA) : LINES_FPGA_IDLE;
      link_.WriteLines(lines);
      link_.WriteLines(lines | LINE_CLOCK);  // the FPGA takes the bit on this edge
    }
    sum += step;
    if (sum - last >= 0.5f) {
      screen_.ShowProgress(kLoading, ATTR_TEXT, last);
      last = sum;
    }
  }
  link_.clock().waitMs(kCrcCheckWaitMs);
  if ((link_.ReadInputs() & INPUT_DATA_LOW) != 0) {
    screen_.ShowMessage("FPGA reports CRC error !", ATTR_ERROR);
    return;
  }
  if (!waitForInputs(INPUT_DONE_LOW, 0, 0, "FPGA DONE did not go high within 1 s.")) return;
  screen_.ShowProgress(kLoading, ATTR_TEXT, 100);
  link_.WriteLines(LINES_FPGA_END);
  screen_.ShowMessage("FPGA bootstrap OK !", ATTR_GOOD);
}

}  // namespace winkelvor
