/*
 * Turns a chip's ID, signature and SFDP data into the ChipInfo to drive it with, and reports how
 * it was told. The order of the checks matters: auto-increment chips are refused first, then a
 * forced size settles the result, and only an unforced match meets the size and address limits.
 * The refusal text is set only when a known chip is turned down, so an empty result that leaves it
 * untouched means nothing was identified.
 */
#include "programmer/flash/chip_identification.h"

#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;

// What a data line that nobody drives, or one held low, shifts in: no size is forced on that.
bool socketEmpty(JedecId id, std::uint8_t signature) {
  // ID and signature must both show the same level: FF FF FF with signature 0x14 is a chip that
  // answers only the signature read, not an empty socket.
  const auto all = [&](std::uint8_t value) {
    return id == JedecId{value, value, value} && signature == value;
  };
  return all(0x00) || all(0xFF);
}

// "Device: Winbond W25Q64JV, 8 Mbyte"; a chip named by its SFDP table carries its size in its name.
void reportDevice(Reporter& reporter, const ChipInfo& chip, bool withSize) {
  const std::string maker = *chip.family.maker != '\0' ? std::string(chip.family.maker) + " " : "";
  const std::string size = withSize ? ", " + ChipSizeText(chip.sizeBytes) : "";
  reporter.Report("Device: " + maker + chip.name + size, Severity::Normal);
}

}  // namespace

std::optional<ChipInfo> IdentifiedChip(JedecId id, std::uint8_t signature, const std::optional<SfdpParameters>& sfdp,
                                       std::optional<std::int64_t> forcedSize, Reporter& reporter,
                                       std::string& refusal) {
  const std::optional<ChipMatch> match = FindChip(id, signature, sfdp);
  // Tested before the forced size, since a size cannot give the chip a page program.
  if (match && match->chip.family.programming == Programming::AutoAddressIncrementOnly) {
    refusal = FormatLine("%s refused: it programs only by auto address increment.", match->chip.name);
    reporter.Report(refusal, Severity::Failure);
    return std::nullopt;
  }
  // The forced size must be one that ChipOfForcedSize accepts, as its result is used directly.
  // Returning from here also spares the chip's real size the limits below, so a 32 MB chip forced
  // to 16 MB is driven in its first 16 MB.
  if (forcedSize && (match || !socketEmpty(id, signature))) {
    // A listed chip keeps its own commands; the size is the user's.
    ChipInfo chip = ChipOfForcedSize(*forcedSize)->chip;
    // Only family and name are copied, so chipErase stays that of the forced size. A guessed match
    // has no commands of its own to keep.
    if (match && match->source != ChipSource::GuessedFromCapacity) {
      chip.family = match->chip.family;
      chip.name = match->chip.name;
    }
    reporter.Report(FormatLine("Chip size forced to %lld Kbyte.", static_cast<long long>(chip.sizeBytes / kKiB)),
                    Severity::Warning);
    reportDevice(reporter, chip, true);
    return chip;
  }
  if (!match) return std::nullopt;
  // Size is judged first, so a chip over the limit gets that reason even if it also lacks 4-byte
  // commands; nullptr means accepted.
  const char* reason = match->chip.sizeBytes > kLargestChip ? "over 128 Mbyte is not driven"
                       : NeedsFourByteAddresses(match->chip) && !match->chip.family.fourByte.available
                           ? "no 4-byte commands known for it"
                           : nullptr;
  if (reason != nullptr) {
    refusal = FormatLine("%s (%lld Mbyte) refused: %s.", match->chip.name,
                         static_cast<long long>(match->chip.sizeBytes / kMiB), reason);
    reporter.Report(refusal, Severity::Failure);
    return std::nullopt;
  }
  if (match->blockErasesOnly)
    reporter.Report(FormatLine("%s: no SFDP, and older parts share its ID: 64 KB erases only.", match->chip.name),
                    Severity::Warning);
  if (match->source == ChipSource::DescribedBySfdp)
    reporter.Report(FormatLine("Unknown JEDEC ID %02x %02x %02x: sized and erased by its SFDP table.",
                               id.manufacturer, id.memoryType, id.capacity),
                    Severity::Warning);
  // For 85 60 16 the capacity byte 0x16 gives 2^22 bytes, shown as 4096 Kbyte.
  if (match->source == ChipSource::GuessedFromCapacity)
    reporter.Report(FormatLine("Unknown JEDEC ID %02x %02x %02x: sized %lld Kbyte by its capacity byte.",
                               id.manufacturer, id.memoryType, id.capacity,
                               static_cast<long long>(match->chip.sizeBytes / kKiB)),
                    Severity::Warning);
  reportDevice(reporter, match->chip, match->source != ChipSource::DescribedBySfdp);
  return match->chip;
}

}  // namespace winkelvor
