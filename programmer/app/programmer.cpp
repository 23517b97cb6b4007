#include "programmer/app/programmer.h"

#include <algorithm>

#include "platform/console/console.h"
#include "platform/signals/termination_signals.h"
#include "programmer/app/fpga_bootstrap.h"
#include "programmer/app/input_file.h"
#include "programmer/app/keeping_write.h"
#include "programmer/port/lines.h"
#include "programmer/report/message_text.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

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

constexpr int kDumpBytes = 128;
constexpr int kSampleMs = 333;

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

bool Programmer::askAddress(int& address) {
  address = AskAddress(screen_);
  return session_.AddressValid(address, state().chipSize());
}

int Programmer::askSize(int address) { return session_.SizeToFit(address, AskSize(screen_, state().chipSize())); }

bool Programmer::askFileName() {
  AskFileName(screen_, state().fileName);
  if (state().fileName.empty()) {
    screen_.ShowMessage("Operation aborted.", ATTR_WARNING);
    return false;
  }
  return true;
}

void Programmer::IdentifyAndPowerOn() {
  session_.Identify();
  screen_.DrawStatusLine(state().signature, state().chipSize(), true);
}

void Programmer::HexDumpChip() {
  int address = 0;
  if (!session_.ChipKnown() || !askAddress(address)) return;
  // The chip wraps at its end, so the 128 bytes are read even there; the buffer always holds them.
  session_.flash().ReadFlash(address, kDumpBytes, state().ChipBuffer.data(), false);
  screen_.HexDump(state().ChipBuffer.data(), kDumpBytes, address);
}

void Programmer::WriteFileToChip() {
  int address = 0;
  if (!session_.ChipKnown() || !askAddress(address) || !askFileName()) return;
  InputFile file(state().fileName);
  if (!session_.InputOpened(file)) return;
  const bool autoErase = AskYesNo(screen_, "Auto erase sectors [n] (Y/N) : ");
  const auto room = static_cast<std::uint64_t>(state().chipSize() - address);
  const auto fits = static_cast<int>(std::min(file.size(), room));
  // The erase takes whole sectors: say beforehand how far it reaches beyond the file.
  const std::uint32_t sectorMask = SectorEraseOf(session_.flash().chip()).bytes - 1;
  if (autoErase && fits > 0)
    screen_.ShowMessage(FormatLine("Sectors %08x - %08x are erased whole, bytes beside the file included.",
                                   static_cast<unsigned>(address) & ~sectorMask,
                                   static_cast<unsigned>(address + fits - 1) | sectorMask),
                        ATTR_WARNING);
  int size = 0;
  // Without the erase of every sector, the write may read first and change only what differs.
  if (!autoErase && AskYesNo(screen_, "Write only what changed [n] (Y/N) : "))
    ProgramChangedFile(session_, address, file, size);
  else
    session_.ProgramFile(address, file, autoErase, size);
}

void Programmer::SaveChipToFile() {
  int address = 0;
  if (!session_.ChipKnown() || !askAddress(address)) return;
  const int size = askSize(address);
  if (askFileName()) session_.SaveRange(address, size);
}

void Programmer::CompareChipWithFile() {
  int address = 0;
  if (!session_.ChipKnown() || !askAddress(address) || !askFileName()) return;
  InputFile file(state().fileName);
  if (session_.InputOpened(file)) session_.CompareFile(address, file);
}

void Programmer::BlankCheck() {
  int address = 0;
  if (session_.ChipKnown() && askAddress(address)) session_.BlankCheckRange(address, askSize(address));
}

void Programmer::BulkEraseChip() {
  if (session_.ChipKnown()) session_.flash().BulkErase();
}

void Programmer::StatusRegister() {
  if (session_.ChipKnown()) session_.ShowStatusRegister(AskStatusValue(screen_));
}

void Programmer::PowerOff() {
  state().ChipBuffer = {};
  state().ChipPages = 0;
  state().chipPowered = false;
  screen_.ShowMessage(state().FpgaMode ? FPGA_IDLE_MESSAGE : "Chip power OFF", ATTR_TEXT);
  state().signature = 0;
  screen_.DrawStatusLine(0, 0, false);
  session_.link().PowerOff(state().FpgaMode);
}

void Programmer::Exit() { PowerOff(); }

void Programmer::FpgaBootstrap() {
  EnterFpgaMode(session_);
  screen_.DrawStatusLine(0, 0, false);
  if (askFileName()) LoadConfigurationFile(session_);
}

void Programmer::TestInputs() {
  session_.link().WriteLines(LINES_TEST);
  screen_.ShowMessage("Hit ESC to exit.", ATTR_TEXT);
  int key = 0;
  do {
    screen_.ShowMessage(FormatLine("INP : %02x", session_.link().ReadInputs()), ATTR_GOOD);
    session_.link().clock().pauseMs(kSampleMs);  // for the eye: real time on simulated hardware too
    if (screen_.console().keyWaiting()) key = screen_.console().readKey();
  } while (key != platform::keys::Escape && key != platform::keys::EndOfInput);
  screen_.ShowMessage("Test input END.", ATTR_TEXT);
}

}  // namespace winkelvor
