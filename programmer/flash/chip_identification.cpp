#include "programmer/flash/flash_chip.h"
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
  for (const SectorEraseCommand& erase : {SectorEraseCommand{family.block64k, 64 * kKiB},
                                          SectorEraseCommand{family.block32k, 32 * kKiB},
                                          SectorEraseCommand{family.sector4k, 4 * kKiB}})
    if (erase.command.available()) commands.push_back(erase);
  // Every listed chip has one; a chip without is sent the 64 KB erase every chip knows.
  if (commands.empty()) commands.push_back({family.block64k, 64 * kKiB});
  return commands;
}

SectorEraseCommand SectorEraseOf(const ChipInfo& chip) { return EraseCommandsOf(chip).front(); }

SectorEraseCommand SmallestEraseOf(const ChipInfo& chip) { return EraseCommandsOf(chip).back(); }

int FlashChip::Identify(std::uint8_t* signature) {
  std::uint8_t answered = 0;
  IdentifyChip(&answered);
  if (signature != nullptr) *signature = answered;
  const std::optional<ChipInfo> chip = chipOf(ReadJedecId(), answered);
  chip_ = chip ? *chip : untoldChip();
  return chip ? static_cast<int>(chip->sizeBytes / 256) : 0;
}

std::optional<ChipInfo> FlashChip::chipOf(JedecId id, std::uint8_t signature) {
  const std::optional<ChipMatch> match = FindChip(id, signature);
  if (match && match->chip.family.programming == Programming::AutoAddressIncrementOnly) {
    reporter_.Report(FormatLine("%s refused: it programs only by auto address increment.", match->chip.name),
                     Severity::Failure);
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
    return chip;
  }
  if (!match) return std::nullopt;
  if (NeedsFourByteAddresses(match->chip)) {
    reporter_.Report(FormatLine("%s (%lld Mbyte) refused: over 16 Mbyte needs 4-byte addresses.", match->chip.name,
                                static_cast<long long>(match->chip.sizeBytes / kMiB)),
                     Severity::Failure);
    return std::nullopt;
  }
  if (match->source == ChipSource::GuessedFromCapacity)
    reporter_.Report(FormatLine("Unknown JEDEC ID %02x %02x %02x: sized %lld Kbyte by its capacity byte.",
                                id.manufacturer, id.memoryType, id.capacity,
                                static_cast<long long>(match->chip.sizeBytes / kKiB)),
                     Severity::Warning);
  return match->chip;
}

}  // namespace winkelvor
