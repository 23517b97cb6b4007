#include <algorithm>

#include "programmer/app/programmer.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {
namespace {

constexpr int kDumpBytes = 128;
constexpr int kBlockBytes = 256;

char bit(std::uint8_t value, int number) { return ((value >> number) & 1) ? '1' : '0'; }

}  // namespace

void Programmer::HexDumpChip() {
  int address = 0;
  if (!chipCheck() || !askAddress(address)) return;
  // The chip wraps at its end, so the 128 bytes are read even there; the buffer always holds them.
  flash_.ReadFlash(address, kDumpBytes, state_.ChipBuffer.data(), false);
  screen_.HexDump(state_.ChipBuffer.data(), kDumpBytes, address);
}

void Programmer::BlankCheck() {
  int address = 0;
  if (!chipCheck() || !askAddress(address)) return;
  BlankCheckRange(address, askSize(address));
}

void Programmer::BlankCheckRange(int address, int remaining) {
  const float step = remaining > 0 ? 100.0f / static_cast<float>(remaining) : 0.0f;
  float sum = 0;
  float last = 0;
  screen_.ShowProgress("Blank checking : ", ATTR_TEXT, 0);
  while (remaining > 0) {
    const int block = std::min(remaining, kBlockBytes);
    flash_.ReadFlash(address, block, state_.ChipBuffer.data(), false);
    sum += static_cast<float>(block) * step;
    if (sum - last >= 0.5f) {
      screen_.ShowProgress("Blank checking : ", ATTR_TEXT, sum);
      last = sum;
    }
    for (int i = block - 1; i >= 0; --i) {
      if (state_.ChipBuffer[static_cast<std::size_t>(i)] != 0xFF) {
        screen_.ShowMessage(screen_.Format("Range is NOT BLANK ! Address %08x = %02x", static_cast<unsigned>(address + i),
                                           state_.ChipBuffer[static_cast<std::size_t>(i)]),
                            ATTR_ERROR);
        return;
      }
    }
    address += block;
    remaining -= block;
  }
  screen_.ShowProgress("Blank checking : ", ATTR_TEXT, 100);
  screen_.ShowMessage("Range is totally blank", ATTR_TEXT);
}

void Programmer::BulkEraseChip() {
  if (!chipCheck()) return;
  flash_.BulkErase();
}

void Programmer::StatusRegister() {
  if (!chipCheck()) return;
  ShowStatusRegister(AskStatusValue(screen_));
}

void Programmer::ShowStatusRegister(int value) {
  const bool read = value == STATUS_READ;
  const std::uint8_t status = read ? flash_.ReadStatus() : flash_.WriteStatus(static_cast<std::uint8_t>(value));
  screen_.ShowMessage(screen_.Format(read ? "Status register READ : SRWD [%c],X,X,BP2[%c]BP1[%c]BP0[%c],WEL[%c],WIP[%c]"
                                          : "Status register WRITE : SRWD [%c],X,X,BP2[%c]BP1[%c]BP0[%c],WEL[%c],WIP[%c]",
                                     bit(status, 7), bit(status, 4), bit(status, 3), bit(status, 2), bit(status, 1),
                                     bit(status, 0)),
                      read ? ATTR_GOOD : ATTR_WARNING);
}

}  // namespace winkelvor
