#include "programmer/flash/flash_chip.h"
#include "programmer/chips/chip_description.h"
#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;

// Margins over the datasheets' worst cases, so that a slow chip is never cut off.
constexpr std::int64_t kPageProgramMargin = 20;
constexpr std::int64_t kSectorEraseMargin = 10;
constexpr std::int64_t kBulkEraseMargin = 3;

ChipInfo untoldChip() { return ChipOfForcedSize(kThreeByteAddressLimit)->chip; }

// What a data line that nobody drives, or one held low, shifts in: no size is forced on that.
bool socketEmpty(JedecId id, std::uint8_t signature) {
  const auto all = [&](std::uint8_t value) {
    return id == JedecId{value, value, value} && signature == value;
  };
  return all(0x00) || all(0xFF);
}

}  // namespace

FlashWaitLimits WaitLimitsFor(const ChipInfo& chip) {
  FlashWaitLimits limits;
  limits.pageProgramUs = chip.family.pageProgram.count() * kPageProgramMargin;
  limits.sectorEraseUs = EraseLimitUs(SectorEraseOf(chip).command);
  limits.bulkEraseUs = chip.chipErase.count() * kBulkEraseMargin;
  return limits;
}

std::int64_t EraseLimitUs(const EraseCommand& erase) { return erase.worst.count() * kSectorEraseMargin; }

std::vector<SectorEraseCommand> EraseCommandsOf(const ChipInfo& chip) {
  const ChipFamily& family = chip.family;
  std::vector<SectorEraseCommand> commands;
  for (const SectorEraseCommand& erase : {SectorEraseCommand{family.block256k, 256 * kKiB},
                                          SectorEraseCommand{family.block64k, 64 * kKiB},
                                          SectorEraseCommand{family.block32k, 32 * kKiB},
                                          SectorEraseCommand{family.sector4k, 4 * kKiB}})
    if (erase.command.available()) commands.push_back(erase);
  // Every listed chip has one; a chip without is sent the 64 KB erase every chip knows.
  if (commands.empty()) commands.push_back({family.block64k, 64 * kKiB});
  return commands;
}

SectorEraseCommand SectorEraseOf(const ChipInfo& chip) {
  const std::vector<SectorEraseCommand> commands = EraseCommandsOf(chip);
  for (const SectorEraseCommand& erase : commands)
    if (erase.bytes <= 64 * kKiB) return erase;
  return commands.front();  // a chip of larger sectors only
}

SectorEraseCommand SmallestEraseOf(const ChipInfo& chip) { return EraseCommandsOf(chip).back(); }

int FlashChip::Identify(std::uint8_t* signature) {
  std::uint8_t answered = 0;
  refusal_.clear();
  IdentifyChip(&answered);
  if (signature != nullptr) *signature = answered;
  const JedecId id = ReadJedecId();
  addressBytes_ = 3;
  const std::optional<ChipInfo> chip = chipOf(id, answered, ReadSfdpTable());
  chip_ = chip ? *chip : untoldChip();
  if (NeedsFourByteAddresses(chip_)) {
    chip_ = WithFourByteErases(chip_);
    addressBytes_ = 4;
  }
  return chip ? static_cast<int>(chip->sizeBytes / 256) : 0;
}

void FlashChip::reportDevice(const ChipInfo& chip, bool withSize) {
  const std::string maker = *chip.family.maker != '\0' ? std::string(chip.family.maker) + " " : "";
  const std::string size = withSize ? ", " + ChipSizeText(chip.sizeBytes) : "";
  reporter_.Report("Device: " + maker + chip.name + size, Severity::Normal);
}

std::optional<ChipInfo> FlashChip::chipOf(JedecId id, std::uint8_t signature,
                                          const std::optional<SfdpParameters>& sfdp) {
  const std::optional<ChipMatch> match = FindChip(id, signature, sfdp);
  if (match && match->chip.family.programming == Programming::AutoAddressIncrementOnly) {
    refusal_ = FormatLine("%s refused: it programs only by auto address increment.", match->chip.name);
    reporter_.Report(refusal_, Severity::Failure);
    return std::nullopt;
  }
  if (forcedSize_ && (match || !socketEmpty(id, signature))) {
    // A listed chip keeps its own commands; the size is the user's.
    ChipInfo chip = ChipOfForcedSize(*forcedSize_)->chip;
    if (match && match->source != ChipSource::GuessedFromCapacity) {
      chip.family = match->chip.family;
      chip.name = match->chip.name;
    }
    reporter_.Report(FormatLine("Chip size forced to %lld Kbyte.", static_cast<long long>(chip.sizeBytes / kKiB)),
                     Severity::Warning);
    reportDevice(chip, true);
    return chip;
  }
  if (!match) return std::nullopt;
  const char* refusal = match->chip.sizeBytes > kLargestChip ? "over 128 Mbyte is not driven"
                        : NeedsFourByteAddresses(match->chip) && !match->chip.family.fourByte.available
                            ? "no 4-byte commands known for it"
                            : nullptr;
  if (refusal != nullptr) {
    refusal_ = FormatLine("%s (%lld Mbyte) refused: %s.", match->chip.name,
                          static_cast<long long>(match->chip.sizeBytes / kMiB), refusal);
    reporter_.Report(refusal_, Severity::Failure);
    return std::nullopt;
  }
  if (match->blockErasesOnly)
    reporter_.Report(FormatLine("%s: no SFDP, and older parts share its ID: 64 KB erases only.", match->chip.name),
                     Severity::Warning);
  if (match->source == ChipSource::DescribedBySfdp)
    reporter_.Report(FormatLine("Unknown JEDEC ID %02x %02x %02x: sized and erased by its SFDP table.",
                                id.manufacturer, id.memoryType, id.capacity),
                     Severity::Warning);
  if (match->source == ChipSource::GuessedFromCapacity)
    reporter_.Report(FormatLine("Unknown JEDEC ID %02x %02x %02x: sized %lld Kbyte by its capacity byte.",
                                id.manufacturer, id.memoryType, id.capacity,
                                static_cast<long long>(match->chip.sizeBytes / kKiB)),
                     Severity::Warning);
  reportDevice(match->chip, match->source != ChipSource::DescribedBySfdp);
  return match->chip;
}

}  // namespace winkelvor
