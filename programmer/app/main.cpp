#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/console/ncurses_console.h"
#include "platform/portio/direct_port_io.h"
#include "platform/portio/parallel_ports.h"
#include "platform/portio/ppdev_port_io.h"
#include "platform/signals/termination_signals.h"
#include "platform/version/version.h"
#include "programmer/app/command_line.h"
#include "programmer/app/command_operation.h"
#include "programmer/app/crash_switch_off.h"
#include "programmer/app/port_messages.h"
#include "programmer/app/programmer.h"
#include "programmer/app/stopping_port.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/port_link.h"
#include "programmer/report/reporter.h"
#include "programmer/screenstuff/line_output.h"
#include "programmer/screenstuff/screen.h"
#include "programmer/sim/simulated_adapter.h"

namespace {

using namespace winkelvor;

std::unique_ptr<platform::PortIo> openPort(const CommandLine& commandLine, platform::Clock& clock,
                                           SpiFlashModel*& chip, std::string& error) {
  if (!commandLine.devicePath.empty()) {
    platform::PpdevRefusal refusal;
    auto device = platform::PpdevPortIo::open(commandLine.devicePath, refusal);
    if (!device) error = ppdevRefused(commandLine.devicePath, refusal);
    return device;
  }
  if (!commandLine.simulate) {
    error = directPortNotAllowed(commandLine.portBase, platform::machineParallelPorts());
    if (!error.empty()) return nullptr;
    platform::DirectPortRefusal refusal;
    auto direct = platform::DirectPortIo::open(commandLine.portBase, refusal);
    if (!direct) error = directPortRefused(refusal, platform::firstParportDevice());
    return direct;
  }
  std::unique_ptr<SpiFlashModel> model;
  if (commandLine.chipInSocket && !commandLine.faults.emptySocket) {
    model = commandLine.simulatedChipId
                ? std::make_unique<SpiFlashModel>(*FindChipById(*commandLine.simulatedChipId), clock)
                : std::make_unique<SpiFlashModel>(commandLine.chipSignature, clock);
    if (!commandLine.simulatedChipSfdp) model->setAnswersSfdp(false);
    if (!commandLine.imagePath.empty() && !model->attachImage(commandLine.imagePath, error)) {
      error = "winkelvor: " + error;
      return nullptr;
    }
  }
  chip = model.get();
  std::unique_ptr<FpgaModel> fpga;
  if (commandLine.fpgaBits > 0) fpga = std::make_unique<FpgaModel>(clock, commandLine.fpgaBits);
  applySimulatedFaults(commandLine.faults, model.get(), fpga.get());
  return std::make_unique<SimulatedAdapter>(clock, std::move(model), std::move(fpga));
}

// The simulated chip's image is its memory: a change the file does not take is the failure of
// the operation that made it, told there, through the reporter the operation uses.
struct ImageFailuresTold {
  SpiFlashModel* chip;
  ImageFailuresTold(SpiFlashModel* simulated, Reporter& reporter) : chip(simulated) {
    if (chip == nullptr) return;
    chip->tellImageFailures(
        [&reporter](const std::string& reason) { reporter.Report("winkelvor: " + reason, Severity::Failure); });
  }
  ~ImageFailuresTold() {
    if (chip != nullptr) chip->tellImageFailures(nullptr);
  }
};

// Saves what the simulated chip holds; false after saying why.
bool saveSimulatedChip(SpiFlashModel* chip) {
  if (chip == nullptr || chip->flush()) return true;
  std::fprintf(stderr, "winkelvor: %s\n", chip->saveError().c_str());
  return false;
}

// Whether the port device, if one is used, worked throughout; otherwise says why.
bool portKeptWorking(const platform::PortIo& port, const std::string& devicePath) {
  // The cast gives null for direct and simulated ports, which count as working. It needs the port
  // as opened: a StoppingPort around it would not match, and a device failure would go unnoticed.
  const auto* device = dynamic_cast<const platform::PpdevPortIo*>(&port);
  if (device == nullptr || device->failure() == 0) return true;
  std::fprintf(stderr, "%s\n", ppdevStoppedWorking(devicePath, device->failure()).c_str());
  return false;
}

// One operation for a script, reported as plain lines instead of the menu's screen.
int runOperation(const CommandLine& commandLine, platform::PortIo& port, platform::Clock& clock,
                 SpiFlashModel* simulatedChip) {
  LineOutput output({stdout, isatty(STDOUT_FILENO) != 0}, {stderr, isatty(STDERR_FILENO) != 0});
  const ImageFailuresTold told(simulatedChip, output);
  StoppingPort stoppingPort(port);
  PortLink link(stoppingPort, clock);
  FlashChip flash(link, output);
  if (commandLine.chipSize) flash.ForceSize(*commandLine.chipSize);
  ChipSession session(link, output, flash);
  int status = EXIT_OPERATION_FAILED;
  try {
    link.InitPort();
    status = RunOperation(commandLine.operation, session);
  } catch (const platform::Terminated&) {
    // Cut off where it stood (a chip command in hand finished): the lines go off as at the end
    // of any run.
    session.ReportWhereStopped();
    session.SwitchOffAtExit();
    status = platform::terminationStatus();
  }
  const bool saved = saveSimulatedChip(simulatedChip);
  const bool working = portKeptWorking(port, commandLine.devicePath);
  const bool written = output.outputError() == 0;
  if (!written)
    std::fprintf(stderr, "winkelvor: cannot write standard output: %s\n", std::strerror(output.outputError()));
  if (const int signalled = platform::terminationStatus(); signalled != 0) return signalled;
  return saved && working && written ? status : EXIT_OPERATION_FAILED;
}

// The screen and everything drawing on it end before the terminal is given back. Returns where a
// write was stopped, or an empty line.
std::string runProgrammer(platform::Console& console, platform::PortIo& port, platform::Clock& clock,
                   const CommandLine& commandLine, SpiFlashModel* simulatedChip) {
  Screen screen(console, commandLine.portBase);
  const ImageFailuresTold told(simulatedChip, screen);
  if (commandLine.fullScreen) screen.SetFullScreen();
  StoppingPort stoppingPort(port);
  PortLink link(stoppingPort, clock);
  FlashChip flash(link, screen);
  if (commandLine.chipSize) flash.ForceSize(*commandLine.chipSize);
  Programmer programmer(link, screen, flash);
  return programmer.Run();
}

}  // namespace

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("winkelvor", argc, argv)) return 0;
  std::setlocale(LC_ALL, "");
  CommandLine commandLine;
  std::string error;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine, error)) {
    std::fprintf(stderr, "winkelvor: %s\n%s", error.c_str(), usageText().c_str());
    return 2;
  }
  if (commandLine.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }

  const std::unique_ptr<platform::Clock> clock = ClockFor(commandLine);
  SpiFlashModel* simulatedChip = nullptr;
  std::unique_ptr<platform::PortIo> port = openPort(commandLine, *clock, simulatedChip, error);
  if (!port) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  SwitchOffOnCrash(*port);
  platform::catchTerminationSignals();  // before the terminal is set up, which would take them otherwise
  if (commandLine.operation.kind != OperationKind::None)
    return runOperation(commandLine, *port, *clock, simulatedChip);

  // Without a terminal on standard output the screen goes to the controlling terminal.
  std::FILE* terminalIn = stdin;
  std::FILE* terminalOut = stdout;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> tty(nullptr, std::fclose);
  if (!isatty(STDOUT_FILENO) || !isatty(STDIN_FILENO)) {
    if (!isatty(STDOUT_FILENO)) std::printf("Something odd .. \n");
    std::fflush(stdout);
    tty.reset(std::fopen("/dev/tty", "r+"));
    if (!tty) {
      std::fprintf(stderr, "winkelvor: needs a terminal\n");
      return 1;
    }
    terminalIn = terminalOut = tty.get();
  }
  std::unique_ptr<platform::NcursesConsole> console = platform::NcursesConsole::open(terminalIn, terminalOut, error);
  if (!console) {
    std::fprintf(stderr, "winkelvor: %s\n", error.c_str());
    return 1;
  }

  const std::string stopped = runProgrammer(*console, *port, *clock, commandLine, simulatedChip);
  console.reset();
  // The screen is cleared or left with the terminal: the line stays in sight.
  if (!stopped.empty()) std::fprintf(stderr, "winkelvor: %s\n", stopped.c_str());
  const bool saved = saveSimulatedChip(simulatedChip);
  const bool working = portKeptWorking(*port, commandLine.devicePath);
  // A closed terminal may end the input before its hang-up signal is seen; either way it counts.
  if (const int signalled = platform::terminationStatus(); signalled != 0) return signalled;
  return saved && working ? 0 : 1;
}
