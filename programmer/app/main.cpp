#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/console/ncurses_console.h"
#include "platform/portio/direct_port_io.h"
#include "platform/portio/simulated_adapter.h"
#include "platform/version/version.h"
#include "programmer/app/command_line.h"
#include "programmer/app/programmer.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/port_link.h"
#include "programmer/screenstuff/screen.h"

namespace {

using namespace winkelvor;

std::unique_ptr<platform::PortIo> openPort(const CommandLine& commandLine, platform::Clock& clock,
                                           platform::SpiFlashModel*& chip, std::string& error) {
  if (!commandLine.simulate) {
    const PortRegisters r = portRegisters(commandLine.portBase);
    const std::uint16_t addresses[] = {r.PortBase, r.StatusPort, r.ControlPort, r.EcrPort};
    return platform::DirectPortIo::open(addresses, error);
  }
  std::unique_ptr<platform::SpiFlashModel> model;
  if (commandLine.chipInSocket) {
    model = std::make_unique<platform::SpiFlashModel>(commandLine.chipSignature, clock);
    if (!commandLine.imagePath.empty() && !model->attachImage(commandLine.imagePath, error)) {
      error = "winkelvor: " + error;
      return nullptr;
    }
  }
  chip = model.get();
  std::unique_ptr<platform::FpgaModel> fpga;
  if (commandLine.fpgaBits > 0) fpga = std::make_unique<platform::FpgaModel>(clock, commandLine.fpgaBits);
  return std::make_unique<platform::SimulatedAdapter>(commandLine.portBase, clock, std::move(model), std::move(fpga));
}

}  // namespace

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("winkelvor", argc, argv)) return 0;
  std::setlocale(LC_ALL, "");
  CommandLine commandLine;
  std::string error;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine, error)) {
    std::fprintf(stderr, "winkelvor: %s\n%s", error.c_str(), usageText());
    return 2;
  }
  if (commandLine.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }

  platform::SteadyClock clock;
  platform::SpiFlashModel* simulatedChip = nullptr;
  std::unique_ptr<platform::PortIo> port = openPort(commandLine, clock, simulatedChip, error);
  if (!port) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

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

  Screen screen(*console, commandLine.portBase);
  if (commandLine.fullScreen) screen.SetFullScreen();
  PortLink link(*port, clock, commandLine.portBase);
  link.InitPort();
  FlashChip flash(link, screen);
  Programmer programmer(link, screen, flash);
  programmer.Start();
  programmer.RunMenu();

  console.reset();
  if (simulatedChip != nullptr && !simulatedChip->flush())
    std::fprintf(stderr, "winkelvor: %s\n", simulatedChip->saveError().c_str());
  return 0;
}
