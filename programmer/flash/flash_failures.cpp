/*
 * Puts failed flash commands into words for the reporter and returns the failing result with them,
 * so a caller can report and give up in one return statement. The protection check instead reads
 * the status registers itself, and serves as a follow-up once a page still differs after its last
 * attempt.
 */
#include "programmer/flash/flash_chip.h"

#include "programmer/chips/spi_opcodes.h"
#include "programmer/flash/status_bits.h"
#include "programmer/report/message_text.h"

// The failure lines of the flash commands.
namespace winkelvor {

bool FlashChip::notAnswering(const char* operation, int address, std::uint8_t status) {
  reporter_.Report(FormatLine("Failure: %s at address %08x, chip not answering (status %02x)", operation,
                              static_cast<unsigned>(address), status),
                   Severity::Failure);
  return false;
}

ProgramResult FlashChip::programFailed(const char* message) {
  reporter_.Report(message, Severity::Failure);
  return ProgramResult::Failed;
}

bool FlashChip::ReportProtection() {
  const std::uint8_t status = ReadStatus();
  const ProtectionBits& bits = chip_.family.protection;
  // With the complement bit set, a status without block-protect bits still means guarded sectors,
  // so either one alone gets the report. Status 00 is silent only while that bit is clear.
  const bool complement = (ReadStatus2() & bits.complement) != 0;
  if (NotAnswering(status) || ((status & bits.blockProtect) == 0 && !complement)) return false;
  reporter_.Report(FormatLine("Block protection is on (status %02x: %s): the guarded sectors "
                              "take no program or erase until the status register is written.",
                              status, ProtectionBitsText(status, bits, false).c_str()),
                   Severity::Failure);
  if (complement)
    reporter_.Report("CMP [1] in status register 2: the rest of the chip is guarded, with BP 0 all of it.",
                     Severity::Failure);
  // Reached only when protection is on: a write-disable bit by itself has already returned without
  // a line.
  if ((status & bits.writeDisable) != 0)
    reporter_.Report("SRWD [1]: while the write-protect pin is held low the status register cannot be written "
                     "either.",
                     Severity::Failure);
  return false;
}

bool FlashChip::failed(const char* operation, int address, const char* reason) {
  reporter_.Report(FormatLine("Failure: %s at address %08x never started (%s)", operation,
                              static_cast<unsigned>(address), reason),
                   Severity::Failure);
  return false;
}

}  // namespace winkelvor
