#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "programmer/chips/sfdp_parameters.h"

namespace winkelvor {

// The three bytes a chip answers to the JEDEC identification command.
struct JedecId {
  std::uint8_t manufacturer = 0;
  std::uint8_t memoryType = 0;
  std::uint8_t capacity = 0;
  friend constexpr bool operator==(const JedecId&, const JedecId&) = default;
};

// One erase command and the longest the chip may stay busy with it; opcode 0 where it has none.
struct EraseCommand {
  std::uint8_t opcode = 0;
  std::chrono::microseconds worst{0};
  constexpr bool available() const { return opcode != 0; }
};

// Status-register bits that guard the array, as masks; 0 where the chip lacks the bit.
struct ProtectionBits {
  std::uint8_t blockProtect = 0;  // BP0..BPn
  std::uint8_t topBottom = 0;     // TB: protect from the bottom instead of the top
  std::uint8_t sector = 0;        // SEC: protect 4 KB sectors instead of 64 KB blocks
  std::uint8_t writeDisable = 0;  // SRWD (SRP0, BPL): locks the register while /WP is low
  // QE: the chip's switch for quad I/O, no protection; a board that boots in quad mode keeps it set.
  std::uint8_t quadEnable = 0;
  // CMP in status register 2 (read with 0x35, written as the second byte of 0x01): set, the
  // guarded part is the rest of the chip, so BP all 0 guards all of it.
  std::uint8_t complement = 0;
};

// The 4-byte address commands of chips over 16 MB: read 0x13, page program 0x12 and each erase's
// own opcode (0 where an erase has none). They leave the chip in its 3-byte mode, as a board
// booting from it expects.
struct FourByteCommands {
  bool available = false;
  std::uint8_t sector4k = 0x21;
  std::uint8_t block32k = 0x5C;
  std::uint8_t block64k = 0xDC;
  std::uint8_t block256k = 0xDC;
};

// Chips that only program by auto-address increment need a command sequence we do not send;
// they are refused by name rather than mis-programmed.
enum class Programming { Page, AutoAddressIncrementOnly };

// What one datasheet's command list and timing table share across its sizes.
struct ChipFamily {
  const char* maker = "";
  int pageBytes = 256;
  std::chrono::microseconds pageProgram{0};
  EraseCommand sector4k;
  EraseCommand block32k;
  EraseCommand block64k;
  EraseCommand block256k{};  // chips whose sectors are 256 KB
  std::uint8_t chipEraseOpcode = 0xC7;
  ProtectionBits protection;
  Programming programming = Programming::Page;
  bool sfdp = false;  // answers the SFDP read (0x5A) with its own parameter table
  FourByteCommands fourByte{};
};

struct ChipInfo {
  const char* name = "";
  JedecId id;
  std::uint8_t signature = 0;  // the one-byte answer to 0xAB, 0 where the chip gives none
  std::int64_t sizeBytes = 0;
  std::chrono::microseconds chipErase{0};  // worst case of the whole-chip erase: the erase limit
  ChipFamily family;
  // Older parts answer the same ID but erase otherwise (their 0x20 clears 64 KB, or they lack
  // 0x52): without SFDP to tell them apart, only 64 KB block erases are safe.
  bool idShared = false;
};

// Three address bytes reach 16 MB; larger chips are driven by their 4-byte commands, up to 128 MB.
inline constexpr std::int64_t kThreeByteAddressLimit = std::int64_t{1} << 24;
inline constexpr std::int64_t kLargestChip = std::int64_t{1} << 27;
inline bool NeedsFourByteAddresses(const ChipInfo& chip) { return chip.sizeBytes > kThreeByteAddressLimit; }

// How a chip was told: a guessed or forced chip is served with the commands every 25-series chip
// accepts, and the caller says so.
enum class ChipSource { JedecId, Signature, DescribedBySfdp, GuessedFromCapacity, ForcedSize };

struct ChipMatch {
  ChipInfo chip;
  ChipSource source;
  bool blockErasesOnly = false;  // a shared ID without SFDP: erases below 64 KB were taken away
};

std::span<const ChipInfo> ChipTable();

const ChipInfo* FindChipById(JedecId id);
// A signature names a size rather than a chip; the first listed chip with it answers, and the
// table lists the original series first so that their identification stays as it was.
const ChipInfo* FindChipBySignature(std::uint8_t signature);
// Capacities in 256-byte pages of the signatures 0x10 to 0x16; 0 for any other.
int chipPagesForSignature(std::uint8_t signature);
// An unlisted chip sized from its capacity byte (2^n bytes); nothing when the byte is no such code.
std::optional<ChipInfo> GuessChipFromCapacity(JedecId id);
// By JEDEC ID (with the chip's own erase types where its SFDP table gives them), then by the SFDP
// table, then by signature, then by the capacity byte; nothing when none of them tells.
std::optional<ChipMatch> FindChip(JedecId id, std::uint8_t signature,
                                  const std::optional<SfdpParameters>& sfdp = std::nullopt);
// The listed chips' limits for a chip of this size: for each time the slowest of the listed chips
// of that size (of all of them where none has it); 64 KB erase only and the common protection bits.
ChipInfo SizeClassChip(const char* name, JedecId id, std::int64_t sizeBytes);
// The slowest listed erase of this many bytes among the chips of a size (all chips where none of
// that size has it); zero where no listed chip has such an erase.
std::chrono::microseconds SizeClassEraseTime(std::int64_t sizeBytes, std::uint32_t eraseBytes);
// A chip of a size the user gives; nothing unless it is a multiple of 64 KB within the capacity
// codes that exist.
std::optional<ChipMatch> ChipOfForcedSize(std::int64_t sizeBytes);

}  // namespace winkelvor
