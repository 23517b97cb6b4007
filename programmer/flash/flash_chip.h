#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "programmer/chips/chip_table.h"
#include "programmer/flash/erase_commands.h"
#include "programmer/flash/flash_wait_limits.h"
#include "programmer/flash/sfdp.h"
#include "programmer/flash/status_bits.h"
#include "programmer/port/port_link.h"
#include "programmer/report/reporter.h"

namespace winkelvor {

struct ChangePlan;
class Progress;

// Where a programming run stood: the file is programmed and verified from its start up to
// reached, of the range that ends at end.
struct ProgramPosition {
  int reached;
  int end;
};

// Chip addresses from first up to end.
struct ByteRange {
  int first = 0;
  int end = 0;
};

// How BulkProgram ended. NotErased: a page did not verify because a bit would have had to go from
// 0 to 1, which only an erase does.
enum class ProgramResult { Programmed, Failed, NotErased };

// The command set of the SPI flash chip, one framed transaction per command. The commands tell
// the reporter how they go and return whether they succeeded.
class FlashChip {
 public:
  // Fixed limits replace the identified chip's own.
  FlashChip(PortLink& link, Reporter& reporter, std::optional<FlashWaitLimits> limits = std::nullopt);

  // Every later identification takes this size (a multiple of 64 KB) instead of the chip's own.
  void ForceSize(std::int64_t sizeBytes) { forcedSize_ = sizeBytes; }
  // Reads the signature and the JEDEC ID, looks the chip up and serves it from then on. Returns
  // its capacity in 256-byte pages; 0 (after a red line that names it) for a chip that is not
  // known, is over 128 MB, offers no 4-byte commands over 16 MB or cannot page-program. A chip over
  // 16 MB is then driven with its 4-byte commands, which leave it in its 3-byte mode.
  int Identify(std::uint8_t* signature);
  // The red line of the last identification when it refused a chip it knows; empty otherwise.
  const std::string& refusal() const { return refusal_; }
  // The chip being served: the identified one, or until then one that takes the commands every
  // 25-series chip accepts.
  const ChipInfo& chip() const { return chip_; }
  // Whether a status read came from a data line that nobody drives, by the served chip's bits.
  bool NotAnswering(std::uint8_t status) const { return ChipNotAnswering(status, chip_.family.protection); }

  int IdentifyChip(std::uint8_t* signature);
  JedecId ReadJedecId();
  // The chip's own parameter table; nothing for a chip without one or with a malformed one.
  std::optional<SfdpParameters> ReadSfdpTable();
  void ReadFlash(int address, int count, std::uint8_t* buffer, bool showProgress);
  std::uint8_t ReadStatus();
  // Status register 2 of a chip with CMP (0x35); 0 for one without, which is not asked.
  std::uint8_t ReadStatus2();
  bool WriteEnable();
  bool WriteDisable();
  // The status read after the write; empty when write enable failed and nothing was sent. A value
  // with no block-protect bits unlocks the chip: where CMP is set it is cleared with it (the rest
  // of status register 2 written back as it was), since with CMP set BP 0 guards the whole chip.
  std::optional<std::uint8_t> WriteStatus(std::uint8_t value);
  // Waits out a bulk erase; false (after its message) when the chip never became busy, stayed
  // busy too long or stopped answering.
  bool WaitBusy(const char* message);
  // False (after its message) when the erase was not taken, did not finish in time or the chip
  // stopped answering; the caller then stops. Both erases check the write-enable latch before sending the command.
  bool SectorErase(int address);
  // The same with a given erase command of the chip, limited by that command's own worst case.
  bool EraseWith(const SectorEraseCommand& erase, int address);
  // False (after its red message) when the erase did not end well.
  bool BulkErase();
  // Sends one page and waits until the chip has written it; false after its message when it did
  // not. Callers hold off termination signals around it.
  bool ProgramPage(int address, const std::uint8_t* data, int count, Progress& progress);
  // Index of the first byte that differs from the chip, or -1; the chip's byte goes to found.
  int VerifyPage(int address, const std::uint8_t* data, int count, std::uint8_t& found);
  // After a write that did not take: reads the status and, where block-protect bits are set,
  // names the chip's protection bits (and the write-protect pin when SRWD is set) in red. Always false.
  bool ReportProtection();
  // Both runs are a ProgrammingRun's (programming_run.h) over this chip's commands.
  // Anything but Programmed comes after its red message. A termination signal lets the chip
  // finish the page, erase or status write in hand and then stops the run at the next access.
  // Auto-erase clears each sector reached with the chip's sector erase.
  ProgramResult BulkProgram(int address, const std::uint8_t* data, int count, int attempts, bool autoErase);
  // The same over the plan's range (data holds all of it), erasing with the plan's erases and
  // programming only the pages it marks. Once a unit is erased, a termination signal waits until
  // the bytes it keeps are written back; after a failure every kept byte that can still be
  // programmed is written back, and notRestored() names those that could not.
  ProgramResult ProgramChanges(const std::uint8_t* data, const ChangePlan& plan, int attempts);

  // Set only when a BulkProgram was stopped by a termination signal.
  const std::optional<ProgramPosition>& stoppedAt() const { return position_; }
  // After ProgramChanges failed: the kept bytes that do not hold what they held before.
  const std::vector<ByteRange>& notRestored() const { return notRestored_; }

 private:
  FlashWaitLimits limits() const { return fixedLimits_ ? *fixedLimits_ : WaitLimitsFor(chip_); }
  void open(std::uint8_t opcode);
  // The address in as many bytes as the served chip takes (4 over 16 MB), or in the given number.
  void sendAddress(int address);
  void sendAddress(int address, int bytes);
  std::uint8_t readOpcode() const;
  std::uint8_t programOpcode() const;
  void close();
  // Whether the write-enable latch reached the wanted state within limitMs.
  bool waitForLatch(bool set, int limitMs);
  enum class BusyRise { Rose, NeverRose, NotAnswering };
  BusyRise waitForBusy(const char* operation, int address);
  // Shows in red that the chip stopped answering; always false.
  bool notAnswering(const char* operation, int address, std::uint8_t status);
  // Shows that an operation never started, in red; always false.
  bool failed(const char* operation, int address, const char* reason);
  bool eraseStarted(const char* operation, int address);
  // With an expected time (the datasheet's worst case of an erase) the time taken is shown
  // against it as the wait polls; with tellStop a termination signal that arrives is answered
  // with how long the chip erase may still take.
  bool waitUntilIdle(std::int64_t limitUs, const char* operation, int address, std::int64_t expectedUs = 0,
                     bool tellStop = false);

  PortLink& link_;
  Reporter& reporter_;
  std::optional<ProgramPosition> position_;
  std::vector<ByteRange> notRestored_;
  std::optional<FlashWaitLimits> fixedLimits_;
  std::optional<std::int64_t> forcedSize_;
  ChipInfo chip_;
  std::string refusal_;
  int addressBytes_ = 3;
};

}  // namespace winkelvor
