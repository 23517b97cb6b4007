/*
 * Gives the chip operations their common steps: identify the chip, check that one is known, fit an
 * address and size to it, load a file into the chip buffer. Identify sets the page count and
 * buffer that the later steps rely on. Failed checks go through fail, which reports the line and
 * returns false, so a check can report and return in one statement.
 */
#include <algorithm>

#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/port/lines.h"
#include "programmer/report/message_text.h"

namespace winkelvor {

ChipSession::ChipSession(PortLink& link, Reporter& reporter, FlashChip& flash)
    : link_(link), reporter_(reporter), flash_(flash) {}

bool ChipSession::fail(const std::string& message) {
  reporter_.Report(message, Severity::Failure);
  return false;
}

bool ChipSession::Identify() {
  state_.FpgaMode = false;
  state_.chipPowered = true;
  link_.PowerOn();
  state_.ChipPages = flash_.Identify(&state_.signature);
  reporter_.Report("Chip power ON", Severity::Normal);
  state_.ChipBuffer = {};
  // The identification named a chip it will not serve, and why: that line is the whole answer.
  if (!flash_.refusal().empty()) return false;
  // With no chip found, ChipPages is 0 and the result is still true; ChipKnown reports the lack
  // once an operation asks.
  if (state_.ChipPages != 0 && !tryAllocate(state_.ChipBuffer, static_cast<std::size_t>(state_.chipSize()))) {
    // Zero pages make ChipKnown turn away operations that would use the missing buffer.
    state_.ChipPages = 0;
    return fail("Not enough memory for the chip buffer.");
  }
  return true;
}

bool ChipSession::ChipKnown() {
  // After an identify that found nothing usable, identifying again would not help.
  // A chip that was refused is known: the reason is given again rather than a second story.
  if (state_.ChipPages == 0 && state_.chipPowered && !flash_.refusal().empty()) return fail(flash_.refusal());
  if (state_.ChipPages == 0 && state_.chipPowered)
    return fail(FormatLine("No known chip in the socket (signature %02x).", state_.signature));
  if (state_.ChipPages == 0) return fail("Unknown chip, please identify chip first.");
  // Back to chip work, so SwitchOffAtExit will write the off lines again.
  state_.FpgaMode = false;
  return true;
}

bool ChipSession::AddressValid(int address, int end) {
  // An address equal to end passes and leaves a range of 0 bytes.
  if (address < 0 || address > end) return fail("Address is not valid.");
  return true;
}

int ChipSession::SizeToFit(int address, int size) {
  // Compared as a difference: address plus size could pass the integer range.
  if (size <= 0 || size > state_.chipSize() - address) {
    reporter_.Report("Warning size adjusted to fit within EEPROM address boundaries.", Severity::Warning);
    return state_.chipSize() - address;
  }
  return size;
}

bool ChipSession::InputOpened(const InputFile& file) {
  return file.isOpen() || fail("Can not open INPUT file. " + file.path() + ": " + file.failure());
}

bool ChipSession::readAll(InputFile& file, std::uint8_t* buffer, int size) {
  return file.read(buffer, static_cast<std::size_t>(size)) ||
         fail(FormatLine("Could not read %08x bytes from the file.", static_cast<unsigned>(size)));
}

bool ChipSession::readIntoChipBuffer(InputFile& file, int room, int& size, bool announce) {
  const std::uint64_t fileSize = file.size();
  // The minimum is taken in 64 bits before narrowing, so a huge file cannot overflow size. Room
  // must not be negative: the cast would make it enormous.
  size = static_cast<int>(std::min<std::uint64_t>(fileSize, static_cast<std::uint64_t>(room)));
  if (fileSize > static_cast<std::uint64_t>(room))
    reporter_.Report("Warning file will be truncated to fit.", Severity::Warning);
  if (announce)
    reporter_.Report(FormatLine("Reading %08x bytes from file ..", static_cast<unsigned>(size)), Severity::Normal);
  return readAll(file, state_.ChipBuffer.data(), size);
}

std::string ChipSession::ReportWhereStopped() {
  const std::optional<ProgramPosition>& at = flash_.stoppedAt();
  if (!at) return {};
  const std::string line =
      FormatLine("Stopped at %08x of %08x", static_cast<unsigned>(at->reached), static_cast<unsigned>(at->end));
  fail(line);
  return line;
}

void ChipSession::SwitchOffAtExit() {
  // In FPGA mode the lines are left as they stand.
  if (!state_.FpgaMode) link_.WriteLines(LINES_OFF);
}

}  // namespace winkelvor
