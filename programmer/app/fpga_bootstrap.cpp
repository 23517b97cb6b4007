#include <cstdint>
#include <vector>

#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/port/lines.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr int kDoneFallPollMs = 33;
constexpr int kInitSettleMs = 10;
constexpr int kCrcCheckWaitMs = 30;
// Far above the bitstream of any FPGA this adapter configures (a few MB): at two port writes per
// bit 64 MB already take the better part of an hour, so a larger file is no configuration and is
// refused by its size before anything is read or sent.
constexpr std::uint64_t kLargestConfiguration = std::uint64_t{64} << 20;

}  // namespace

void ChipSession::EnterFpgaMode() {
  state_.FpgaMode = true;
  state_.chipPowered = false;
  reporter_.Report(FPGA_IDLE_MESSAGE, Severity::Normal);
  state_.signature = 0;
  state_.ChipBuffer = {};
  state_.ChipPages = 0;
  link_.WriteLines(LINES_FPGA_IDLE);
  // The socket shares the lines that now drive the FPGA.
  reporter_.Report("Ensure NO EEPROM is inserted !", Severity::Warning);
}

bool ChipSession::LoadConfigurationFile() {
  InputFile file(state_.fileName);
  if (!InputOpened(file)) return false;
  const std::uint64_t size = file.size();
  if (size > kLargestConfiguration)
    return fail(FormatLine("Configuration file too big (%llu bytes), FPGAs take at most 64 MB.",
                           static_cast<unsigned long long>(size)));
  std::vector<std::uint8_t> configuration;
  if (!tryAllocate(configuration, static_cast<std::size_t>(size))) return fail("Not enough memory for the configuration file.");
  return readAll(file, configuration.data(), static_cast<int>(size)) &&
         LoadConfiguration(configuration.data(), static_cast<int>(size));
}

bool ChipSession::waitForInputs(std::uint8_t mask, std::uint8_t wanted, int pauseMs, const char* failure) {
  platform::Clock& clock = link_.clock();
  const std::int64_t start = clock.nowUs();
  for (;;) {
    const std::uint8_t inputs = link_.ReadInputs();
    clock.waitMs(pauseMs);
    if ((inputs & mask) == wanted) return true;
    if (clock.nowUs() - start >= FPGA_ANSWER_LIMIT_US) return fail(failure);
  }
}

bool ChipSession::LoadConfiguration(const std::uint8_t* data, int length) {
  Progress progress(&reporter_, "Loading configuration : ", length);
  link_.WriteLines(LINES_FPGA_IDLE);
  link_.WriteLines(LINES_FPGA_PROGRAM);
  link_.WriteLines(LINES_FPGA_IDLE);
  reporter_.Report("FPGA /PROGRAM pulsed.", Severity::Normal);
  if (!waitForInputs(INPUT_DONE_LOW, INPUT_DONE_LOW, kDoneFallPollMs, "FPGA DONE did not go low within 1 s."))
    return false;
  reporter_.Report("FPGA /DONE = '0'", Severity::Normal);
  if (!waitForInputs(INPUT_DATA_LOW, 0, 0, "FPGA INIT did not go high within 1 s.")) return false;
  reporter_.Report("FPGA /INIT = '1'", Severity::Normal);
  link_.clock().waitMs(kInitSettleMs);
  for (int i = 0; i < length; ++i) {
    for (int bit = 7; bit >= 0; --bit) {
      const std::uint8_t lines = ((data[i] >> bit) & 1) ? (LINES_FPGA_IDLE | LINE_DATA) : LINES_FPGA_IDLE;
      link_.WriteLines(lines);
      link_.WriteLines(lines | LINE_CLOCK);  // the FPGA takes the bit on this edge
    }
    progress.Add(1);
    progress.ShowPrevious();
  }
  link_.clock().waitMs(kCrcCheckWaitMs);
  if ((link_.ReadInputs() & INPUT_DATA_LOW) != 0) return fail("FPGA reports CRC error !");
  if (!waitForInputs(INPUT_DONE_LOW, 0, 0, "FPGA DONE did not go high within 1 s.")) return false;
  progress.Finish();
  link_.WriteLines(LINES_FPGA_END);
  reporter_.Report("FPGA bootstrap OK !", Severity::Good);
  return true;
}

}  // namespace winkelvor
