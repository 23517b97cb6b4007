#include <algorithm>

#include "programmer/app/chip_session.h"
#include "programmer/flash/status_bits.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr int kBlockBytes = 256;

char bit(std::uint8_t value, int number) { return ((value >> number) & 1) ? '1' : '0'; }

}  // namespace

bool ChipSession::BlankCheckRange(int address, int remaining) {
  Progress progress(&reporter_, "Blank checking : ", remaining);
  progress.Open();
  while (remaining > 0) {
    // The last block may be shorter: 0x180 bytes are read as 256 and then 128. ChipBuffer has to
    // hold a full block.
    const int block = std::min(remaining, kBlockBytes);
    flash_.ReadFlash(address, block, state_.ChipBuffer.data(), false);
    progress.Add(block);
    progress.ShowReached();
    // Scans downwards, so the address reported is the highest programmed one of the first block
    // that is not blank: with bytes at 0x10 and 0x20 it names 0x20.
    for (int i = block - 1; i >= 0; --i) {
      const std::uint8_t value = state_.ChipBuffer[static_cast<std::size_t>(i)];
      if (value != 0xFF)
        return fail(FormatLine("Range is NOT BLANK ! Address %08x = %02x", static_cast<unsigned>(address + i), value));
    }
    address += block;
    remaining -= block;
  }
  progress.Finish();
  reporter_.Report("Range is totally blank", Severity::Normal);
  return true;
}

bool ChipSession::showStatus(const char* label, std::uint8_t status, Severity severity) {
  if (flash_.NotAnswering(status)) return fail(FormatLine("%schip not answering (status %02x)", label, status));
  const ProtectionBits& bits = flash_.chip().family.protection;
  reporter_.Report(FormatLine("%sSRWD [%c],%s,WEL[%c],WIP[%c]%s", label, bit(status, 7),
                              ProtectionBitsText(status, bits, true).c_str(), bit(status, 1), bit(status, 0),
                              ComplementText(flash_.ReadStatus2(), bits).c_str()),
                   severity);
  return severity != Severity::Failure;
}

bool ChipSession::ShowStatusRegister(int value) {
  if (value == STATUS_READ) return showStatus("Status register READ : ", flash_.ReadStatus(), Severity::Good);
  const auto asked = static_cast<std::uint8_t>(value);
  // A write enable that failed sent nothing: look at the register as it is.
  const std::optional<std::uint8_t> written = flash_.WriteStatus(asked);
  const std::uint8_t status = written ? *written : flash_.ReadStatus();
  // A deaf chip, or SRWD with the write-protect pin low, keeps the register as it was.
  const ProtectionBits& bits = flash_.chip().family.protection;
  const std::uint8_t writable = WritableStatusBits(bits);
  // An unlock that left CMP set left the whole chip guarded.
  const bool complementKept = (asked & bits.blockProtect) == 0 && (flash_.ReadStatus2() & bits.complement) != 0;
  const bool refused =
      !flash_.NotAnswering(status) && ((status & writable) != (asked & writable) || complementKept);
  return showStatus(refused ? "Status register REFUSED : " : "Status register WRITE : ", status,
                    refused ? Severity::Failure : Severity::Warning);
}

}  // namespace winkelvor
