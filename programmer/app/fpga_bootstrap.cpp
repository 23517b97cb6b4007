#include "programmer/app/fpga_bootstrap.h"

#include <vector>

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

// Polls the inputs until the masked ones read as wanted; false after the failure when the FPGA
// does not answer in time.
bool waitForInputs(ChipSession& session, std::uint8_t mask, std::uint8_t wanted, int pauseMs, const char* failure) {
  platform::Clock& clock = session.link().clock();
  const std::int64_t start = clock.nowUs();
  for (;;) {
    const std::uint8_t inputs = session.link().ReadInputs();
    clock.waitMs(pauseMs);
    if ((inputs & mask) == wanted) return true;
    if (clock.nowUs() - start >= FPGA_ANSWER_LIMIT_US) return session.Fail(failure);
  }
}

}  // namespace

void EnterFpgaMode(ChipSession& session) {
  ProgrammerState& state = session.state();
  state.FpgaMode = true;
  state.chipPowered = false;
  session.reporter().Report(FPGA_IDLE_MESSAGE, Severity::Normal);
  state.signature = 0;
  state.ChipBuffer = {};
  state.ChipPages = 0;
  session.link().WriteLines(LINES_FPGA_IDLE);
  // The socket shares the lines that now drive the FPGA.
  session.reporter().Report("Ensure NO EEPROM is inserted !", Severity::Warning);
}

bool LoadConfigurationFile(ChipSession& session) {
  InputFile file(session.state().fileName);
  if (!session.InputOpened(file)) return false;
  const std::uint64_t size = file.size();
  if (size > kLargestConfiguration)
    return session.Fail(FormatLine("Configuration file too big (%llu bytes), FPGAs take at most 64 MB.",
                                   static_cast<unsigned long long>(size)));
  std::vector<std::uint8_t> configuration;
  if (!tryAllocate(configuration, static_cast<std::size_t>(size)))
    return session.Fail("Not enough memory for the configuration file.");
  return session.ReadAll(file, configuration.data(), static_cast<int>(size)) &&
         LoadConfiguration(session, configuration.data(), static_cast<int>(size));
}

bool LoadConfiguration(ChipSession& session, const std::uint8_t* data, int length) {
  PortLink& link = session.link();
  Reporter& reporter = session.reporter();
  Progress progress(&reporter, "Loading configuration : ", length);
  link.WriteLines(LINES_FPGA_IDLE);
  link.WriteLines(LINES_FPGA_PROGRAM);
  link.WriteLines(LINES_FPGA_IDLE);
  reporter.Report("FPGA /PROGRAM pulsed.", Severity::Normal);
  if (!waitForInputs(session, INPUT_DONE_LOW, INPUT_DONE_LOW, kDoneFallPollMs,
                     "FPGA DONE did not go low within 1 s."))
    return false;
  reporter.Report("FPGA /DONE = '0'", Severity::Normal);
  if (!waitForInputs(session, INPUT_DATA_LOW, 0, 0, "FPGA INIT did not go high within 1 s.")) return false;
  reporter.Report("FPGA /INIT = '1'", Severity::Normal);
  link.clock().waitMs(kInitSettleMs);
  for (int i = 0; i < length; ++i) {
    for (int bit = 7; bit >= 0; --bit) {
      const std::uint8_t lines = ((data[i] >> bit) & 1) ? (LINES_FPGA_IDLE | LINE_DATA) : LINES_FPGA_IDLE;
      link.WriteLines(lines);
      link.WriteLines(lines | LINE_CLOCK);  // the FPGA takes the bit on this edge
    }
    progress.Add(1);
    progress.ShowPrevious();
  }
  link.clock().waitMs(kCrcCheckWaitMs);
  if ((link.ReadInputs() & INPUT_DATA_LOW) != 0) return session.Fail("FPGA reports CRC error !");
  if (!waitForInputs(session, INPUT_DONE_LOW, 0, 0, "FPGA DONE did not go high within 1 s.")) return false;
  progress.Finish();
  link.WriteLines(LINES_FPGA_END);
  reporter.Report("FPGA bootstrap OK !", Severity::Good);
  return true;
}

}  // namespace winkelvor
