/*
 * Implements the menu's operations as short dialogues: check that a chip is known, ask for
 * address, size or file, then hand the work to the session. The checks are chained with ||, so the
 * first refusal ends the operation and no later prompt appears. The file name travels in the
 * program state, where askFileName puts it and the operations pick it up.
 */
#include <algorithm>

#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/report/message_text.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {
namespace {

constexpr int kDumpBytes = 128;

}  // namespace

// The address is stored even when it is refused, so callers must go by the result. An address
// equal to the chip size passes and leaves no room behind it.
bool Programmer::askAddress(int& address) {
  address = AskAddress(screen_);
  return session_.AddressValid(address, state().chipSize());
}

// Offers the full chip size as default and then cuts the reply to the room left: from 0x1fff00 on
// a 0x200000 byte chip, that default becomes 0x100.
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
  // Not negative, since askAddress refused anything beyond the end. The minimum is taken in 64
  // bits so that a huge file size is not cut before the comparison.
  const auto room = static_cast<std::uint64_t>(state().chipSize() - address);
  const auto fits = static_cast<int>(std::min(file.size(), room));
  // The erase takes whole sectors: say beforehand how far it reaches beyond the file.
  const std::uint32_t sectorMask = SectorEraseOf(session_.flash().chip()).bytes - 1;
  // With nothing to write, address + fits - 1 would lie before the address and name the wrong
  // sector. For 0x1234 bytes at 0x1000 and 64 KB sectors, the range is 0x1000 to 0x2233 and widens
  // to 0 to 0xffff.
  if (autoErase && fits > 0)
    screen_.ShowMessage(FormatLine("Sectors %08x - %08x are erased whole, bytes beside the file included.",
                                   static_cast<unsigned>(address) & ~sectorMask,
                                   static_cast<unsigned>(address + fits - 1) | sectorMask),
                        ATTR_WARNING);
  int size = 0;
  // Without the erase of every sector, the write may read first and change only what differs.
  if (!autoErase && AskYesNo(screen_, "Write only what changed [n] (Y/N) : "))
    session_.ProgramChangedFile(address, file, size);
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

// Clearing the buffer, page count and signature makes the chip unknown again, so chip operations
// are refused until the next identification.
void Programmer::PowerOff() {
  state().ChipBuffer = {};
  state().ChipPages = 0;
  state().chipPowered = false;
  screen_.ShowMessage(state().FpgaMode ? FPGA_IDLE_MESSAGE : "Chip power OFF", ATTR_TEXT);
  state().signature = 0;
  screen_.DrawStatusLine(0, 0, false);
  session_.link().PowerOff(state().FpgaMode);
}

// Has to stay a member of its own: RunKey compares the table entry with &Programmer::Exit to end
// the loop.
void Programmer::Exit() { PowerOff(); }

void Programmer::FpgaBootstrap() {
  session_.EnterFpgaMode();
  screen_.DrawStatusLine(0, 0, false);
  if (askFileName()) session_.LoadConfigurationFile();
}

}  // namespace winkelvor
