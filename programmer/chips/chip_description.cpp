#include "programmer/chips/chip_description.h"

#include <set>
#include <string>

namespace winkelvor {
namespace {

constexpr std::uint32_t k4K = 4 * 1024, k32K = 32 * 1024, k64K = 64 * 1024, k256K = 256 * 1024;

// The family's erase command for a unit of this size; null for a size it has no field for.
EraseCommand* eraseField(ChipFamily& family, std::uint32_t bytes) {
  switch (bytes) {
    case k4K: return &family.sector4k;
    case k32K: return &family.block32k;
    case k64K: return &family.block64k;
    case k256K: return &family.block256k;
    default: return nullptr;
  }
}

std::uint8_t* fourByteOpcode(FourByteCommands& commands, std::uint32_t bytes) {
  switch (bytes) {
    case k4K: return &commands.sector4k;
    case k32K: return &commands.block32k;
    case k64K: return &commands.block64k;
    case k256K: return &commands.block256k;
    default: return nullptr;
  }
}

// Sets the family's erases to those of the SFDP table, each timed by the family's own time for
// it or else by the size class's; false when none of them fits a field.
bool takeErases(ChipFamily& family, std::int64_t sizeBytes, const SfdpParameters& sfdp) {
  ChipFamily described = family;
  described.sector4k = described.block32k = described.block64k = described.block256k = EraseCommand{};
  for (const SfdpErase& erase : sfdp.erases) {
    EraseCommand* field = eraseField(described, erase.bytes);
    if (field == nullptr || field->available()) continue;
    const EraseCommand& own = *eraseField(family, erase.bytes);
    field->opcode = erase.opcode;
    field->worst = own.available() ? own.worst : SizeClassEraseTime(sizeBytes, erase.bytes);
  }
  if (!described.sector4k.available() && !described.block32k.available() && !described.block64k.available() &&
      !described.block256k.available())
    return false;
  // A 4-byte address table the chip gives replaces what the table knew of its 4-byte commands.
  if (sfdp.fourByteReadAndProgram) {
    described.fourByte = {.available = true, .sector4k = 0, .block32k = 0, .block64k = 0, .block256k = 0};
    for (const SfdpErase& erase : sfdp.erases) {
      if (std::uint8_t* opcode = fourByteOpcode(described.fourByte, erase.bytes)) *opcode = erase.fourByteOpcode;
    }
  }
  family = described;
  return true;
}

// Names live as long as the program: a chip served keeps pointing at its own.
const char* keptName(const std::string& name) {
  static std::set<std::string> names;
  return names.insert(name).first->c_str();
}

std::string sizeText(std::int64_t bytes) {
  constexpr std::int64_t kMiB = 1024 * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MB" : std::to_string(bytes / 1024) + " KB";
}

std::string describedName(const ChipInfo& chip) {
  std::string name = "unknown chip, SFDP: " + sizeText(chip.sizeBytes);
  const std::pair<const EraseCommand*, std::uint32_t> erases[] = {
      {&chip.family.sector4k, k4K}, {&chip.family.block32k, k32K}, {&chip.family.block64k, k64K},
      {&chip.family.block256k, k256K}};
  for (const auto& [erase, bytes] : erases) {
    if (!erase->available()) continue;
    char opcode[8];
    std::snprintf(opcode, sizeof opcode, "%02Xh", erase->opcode);
    name += ", " + std::to_string(bytes / 1024) + " KB erase " + opcode;
  }
  return name;
}

}  // namespace

std::optional<ChipInfo> WithSfdpErases(const ChipInfo& listed, const SfdpParameters& sfdp) {
  ChipInfo chip = listed;
  if (!takeErases(chip.family, chip.sizeBytes, sfdp)) return std::nullopt;
  chip.family.pageBytes = std::min(chip.family.pageBytes, sfdp.pageBytes);
  return chip;
}

std::optional<ChipInfo> DescribedChip(JedecId id, const SfdpParameters& sfdp) {
  ChipInfo chip = SizeClassChip("", id, sfdp.sizeBytes);
  chip.family.pageBytes = sfdp.pageBytes;
  if (!takeErases(chip.family, chip.sizeBytes, sfdp)) return std::nullopt;
  chip.name = keptName(describedName(chip));
  return chip;
}

ChipInfo WithFourByteErases(ChipInfo chip) {
  ChipFamily& family = chip.family;
  const auto take = [](EraseCommand& erase, std::uint8_t opcode) {
    if (erase.available()) erase.opcode = opcode;
  };
  take(family.sector4k, family.fourByte.sector4k);
  take(family.block32k, family.fourByte.block32k);
  take(family.block64k, family.fourByte.block64k);
  take(family.block256k, family.fourByte.block256k);
  return chip;
}

ChipInfo WithBlockErasesOnly(ChipInfo chip) {
  chip.family.sector4k = chip.family.block32k = EraseCommand{};
  return chip;
}

}  // namespace winkelvor
