#include <algorithm>

#include "programmer/app/programmer.h"
#include "programmer/flash/status_bits.h"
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

void Programmer::showStatus(const char* label, std::uint8_t status, std::uint8_t attribute) {
  if (ChipNotAnswering(status)) {
    screen_.ShowMessage(screen_.Format("%schip not answering (status %02x)", label, status), ATTR_ERROR);
    return;
  }
  screen_.ShowMessage(screen_.Format("%sSRWD [%c],X,X,BP2[%c]BP1[%c]BP0[%c],WEL[%c],WIP[%c]", label, bit(status, 7),
                                     bit(status, 4), bit(status, 3), bit(status, 2), bit(status, 1), bit(status, 0)),
                      attribute);
}

void Programmer::StatusRegister() {
  if (!chipCheck()) return;
  ShowStatusRegister(AskStatusValue(screen_));
}

void Programmer::ShowStatusRegister(int value) {
  if (value == STATUS_READ) {
    showStatus("Status register READ : ", flash_.ReadStatus(), ATTR_GOOD);
    return;
  }
  const auto asked = static_cast<std::uint8_t>(value);
  std::uint8_t status = flash_.WriteStatus(asked);
  // 0 also stands for a write enable that failed, after which nothing was sent: look again.
  if (status == 0) status = flash_.ReadStatus();
  // A deaf chip, or SRWD with the write-protect pin low, keeps the register as it was.
  const bool refused = !ChipNotAnswering(status) && (status & STATUS_WRITABLE) != (asked & STATUS_WRITABLE);
  showStatus(refused ? "Status register REFUSED : " : "Status register WRITE : ", status,
             refused ? ATTR_ERROR : ATTR_WARNING);
}

}  // namespace winkelvor
