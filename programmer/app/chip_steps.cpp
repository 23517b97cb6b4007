/*
 * Small steps shared by the programmer's operations: each checks or asks for one thing, shows its
 * own message when that goes wrong, and tells the caller whether to go on. Addresses are checked
 * first, sizes are then cut to the room left, and file contents end up in ChipBuffer.
 */
#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {

bool Programmer::chipCheck() {
  // No pages means that no chip has been identified; FPGA mode is then left as it was.
  if (state_.ChipPages == 0) {
    screen_.ShowMessage("Unknown chip, please identify chip first.", ATTR_ERROR);
    return false;
  }
  state_.FpgaMode = false;
  return true;
}

bool Programmer::AddressValid(int address, int end) {
  // The end itself passes, so an address equal to the chip size is accepted and leaves room for 0
  // bytes.
  if (address < 0 || address > end) {
    screen_.ShowMessage("Address is not valid.", ATTR_ERROR);
    return false;
  }
  return true;
}

bool Programmer::askAddress(int& address) {
  // The caller's address is overwritten even when the check then fails.
  address = AskAddress(screen_);
  return AddressValid(address, state_.chipSize());
}

int Programmer::askSize(int address) { return SizeToFit(address, AskSize(screen_, state_.chipSize())); }

int Programmer::SizeToFit(int address, int size) {
  // Compared as a difference: address plus size could pass the integer range.
  if (size <= 0 || size > state_.chipSize() - address) {
    screen_.ShowMessage("Warning size adjusted to fit within EEPROM address boundaries.", ATTR_WARNING);
    // On a 0x100000-byte chip, 0x200 bytes from 0xFFF00 become 0x100. A size of 0 or below also
    // becomes the rest of the chip.
    return state_.chipSize() - address;
  }
  return size;
}

bool Programmer::askFileName() {
  AskFileName(screen_, state_.fileName);
  if (state_.fileName.empty()) {
    screen_.ShowMessage("Operation aborted.", ATTR_WARNING);
    return false;
  }
  return true;
}

bool Programmer::InputOpened(const InputFile& file) {
  if (!file.isOpen()) screen_.ShowMessage("Can not open INPUT file.", ATTR_ERROR);
  return file.isOpen();
}

bool Programmer::readAll(InputFile& file, std::uint8_t* buffer, int size) {
  if (file.read(buffer, static_cast<std::size_t>(size))) return true;
  screen_.ShowMessage(screen_.Format("Could not read %08x bytes from the file.", static_cast<unsigned>(size)),
                      ATTR_ERROR);
  return false;
}

bool Programmer::readIntoChipBuffer(InputFile& file, int room, int& size, bool announce) {
  const std::uint64_t fileSize = file.size();
  // The minimum is taken in 64 bits, so a file beyond the int range is cut before the narrowing.
  // The room must not be negative, since the cast would make it huge and nothing would be cut.
  size = static_cast<int>(std::min<std::uint64_t>(fileSize, static_cast<std::uint64_t>(room)));
  if (fileSize > static_cast<std::uint64_t>(room))
    screen_.ShowMessage("Warning file will be truncated to fit.", ATTR_WARNING);
  if (announce)
    screen_.ShowMessage(screen_.Format("Reading %08x bytes from file ..", static_cast<unsigned>(size)), ATTR_TEXT);
  return readAll(file, state_.ChipBuffer.data(), size);
}

}  // namespace winkelvor
