#include "programmer/app/programmer.h"

#include "platform/console/console.h"
#include "platform/signals/termination_signals.h"

namespace winkelvor {
namespace {

struct MenuKey {
  int key;
  void (Programmer::*operation)();
};

// Every key of the menu and its operation; any other key does nothing.
constexpr MenuKey kMenu[] = {
    {'1', &Programmer::IdentifyAndPowerOn},
    {'2', &Programmer::HexDumpChip},
    {'3', &Programmer::WriteFileToChip},
    {'4', &Programmer::SaveChipToFile},
    {'5', &Programmer::CompareChipWithFile},
    {'6', &Programmer::BlankCheck},
    {'7', &Programmer::BulkEraseChip},
    {'8', &Programmer::StatusRegister},
    {'9', &Programmer::PowerOff},
    {'E', &Programmer::Exit},
    {'e', &Programmer::Exit},
    {'F', &Programmer::FpgaBootstrap},
    {'f', &Programmer::FpgaBootstrap},
    {'T', &Programmer::TestInputs},
    {'t', &Programmer::TestInputs},
    // With the terminal gone nobody can choose anything: end as E does, adapter lines included.
    {platform::keys::EndOfInput, &Programmer::Exit},
};

}  // namespace

Programmer::Programmer(PortLink& link, Screen& screen, FlashChip& flash)
    : screen_(screen), session_(link, screen, flash) {}

void Programmer::Start() {
  state() = ProgrammerState{};
  screen_.ClearScreen();
  screen_.DrawFrame();
  screen_.DrawMenu();
}

bool Programmer::RunKey(int key) {
  for (const MenuKey& entry : kMenu) {
    if (entry.key != key) continue;
    // Nobody can follow an operation on a screen too small to show it; leaving is still allowed.
    if (screen_.tooSmall() && entry.operation != &Programmer::Exit) return true;
    (this->*entry.operation)();
    return entry.operation != &Programmer::Exit;
  }
  return true;
}

void Programmer::RunMenu() {
  while (RunKey(screen_.console().readKey())) {
  }
  session_.SwitchOffAtExit();
}

std::string Programmer::Run() {
  try {
    session_.link().InitPort();
    Start();
    RunMenu();
  } catch (const LeaveAsked&) {
    // E at a prompt on a window too small to answer it: no chip command was under way.
    Exit();
    session_.SwitchOffAtExit();
  } catch (const platform::Terminated&) {
    // Whatever ran is cut off where it stood (a chip command in hand finished); the way out is
    // the one E takes.
    std::string stopped = session_.ReportWhereStopped();
    Exit();
    session_.SwitchOffAtExit();
    return stopped;
  }
  return {};
}

}  // namespace winkelvor
