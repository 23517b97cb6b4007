#include <algorithm>
#include <array>
#include <span>

#include "platform/files/atomic_file.h"
#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {
namespace {

constexpr int kAttempts = 3;
constexpr int kBlockBytes = 256;

}  // namespace

void Programmer::WriteFileToChip() {
  int address = 0;
  if (!chipCheck() || !askAddress(address) || !askFileName()) return;
  InputFile file(state_.fileName);
  if (!InputOpened(file)) return;
  ProgramFile(address, file, AskYesNo(screen_, "Auto erase sectors [n] (Y/N) : "));
}

int Programmer::ProgramFile(int address, InputFile& file, bool autoErase) {
  int size = 0;
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return -1;
  flash_.BulkProgram(address, state_.ChipBuffer.data(), size, kAttempts, autoErase);
  return size;
}

void Programmer::SaveChipToFile() {
  int address = 0;
  if (!chipCheck() || !askAddress(address)) return;
  const int size = askSize(address);
  if (!askFileName()) return;
  SaveRange(address, size);
}

void Programmer::SaveRange(int address, int size) {
  // The file itself is written whole at the end; a place where it cannot be made is refused now.
  if (!outputCreatable(state_.fileName)) {
    screen_.ShowMessage("Can not open OUTPUT file.", ATTR_ERROR);
    return;
  }
  screen_.ShowMessage(screen_.Format("Reading %08x bytes from EEPROM ..", static_cast<unsigned>(size)), ATTR_TEXT);
  flash_.ReadFlash(address, size, state_.ChipBuffer.data(), true);
  screen_.ShowMessage("Writing data to file ..", ATTR_TEXT);
  if (!files::writeFileAtomically(state_.fileName,
                                  std::span(state_.ChipBuffer.data(), static_cast<std::size_t>(size)))) {
    screen_.ShowMessage("Write failed, the file was not saved.", ATTR_ERROR);
    return;
  }
  screen_.ShowMessage("Write OK", ATTR_TEXT);
}

void Programmer::CompareChipWithFile() {
  int address = 0;
  if (!chipCheck() || !askAddress(address) || !askFileName()) return;
  InputFile file(state_.fileName);
  if (InputOpened(file)) CompareFile(address, file);
}

void Programmer::CompareFile(int address, InputFile& file) {
  int size = 0;
  if (readIntoChipBuffer(file, state_.chipSize() - address, size, false)) CompareWithChip(address, size);
}

void Programmer::CompareWithChip(int address, int size) {
  const float step = size > 0 ? 100.0f / static_cast<float>(size) : 0.0f;
  float sum = 0;
  float last = 0;
  screen_.ShowProgress("Comparing : ", ATTR_TEXT, 0);
  std::array<std::uint8_t, kBlockBytes> block{};
  for (int offset = 0; offset < size;) {
    const int count = std::min(size - offset, kBlockBytes);
    flash_.ReadFlash(address, count, block.data(), false);
    for (int i = 0; i < count; ++i) {
      const std::uint8_t expected = state_.ChipBuffer[static_cast<std::size_t>(offset + i)];
      if (block[static_cast<std::size_t>(i)] != expected) {
        screen_.ShowMessage(screen_.Format("Contents differ ! Address %08x Is %02x should be %02x",
                                           static_cast<unsigned>(address + i), block[static_cast<std::size_t>(i)],
                                           expected),
                            ATTR_ERROR);
        return;
      }
    }
    sum += static_cast<float>(count) * step;
    if (sum - last >= 0.5f) {
      screen_.ShowProgress("Comparing : ", ATTR_TEXT, sum);
      last = sum;
    }
    address += count;
    offset += count;
  }
  screen_.ShowProgress("Comparing : ", ATTR_TEXT, 100);
  screen_.ShowMessage("EEPROM matches file, all OK", ATTR_GOOD);
}

}  // namespace winkelvor
