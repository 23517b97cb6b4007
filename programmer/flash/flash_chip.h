#pragma once

#include <cstdint>
#include <optional>

#include "programmer/port/port_link.h"
#include "programmer/report/reporter.h"

namespace winkelvor {

// How long the busy bit may take. The rise is short: a chip may finish a page before the first
// poll. The falls are generous multiples of the worst case of 25-series chips up to 8 MB.
struct FlashWaitLimits {
  std::int64_t riseUs = 1'000;
  std::int64_t pageProgramUs = 100'000;   // worst case 5 ms
  std::int64_t sectorEraseUs = 30'000'000;  // worst case 3 s
  std::int64_t bulkEraseUs = 480'000'000;   // worst case 160 s for 8 MB
};

// Capacities in 256-byte pages of the signatures 0x10 to 0x16; 0 for any other.
int chipPagesForSignature(std::uint8_t signature);

// Where a programming run stood: the address of the page being written, and the end of the range.
struct ProgramPosition {
  int reached;
  int end;
};

// How BulkProgram ended. NotErased: a page did not verify because a bit would have had to go from
// 0 to 1, which only an erase does.
enum class ProgramResult { Programmed, Failed, NotErased };

// The command set of the SPI flash chip, one framed transaction per command. The commands tell
// the reporter how they go and return whether they succeeded.
class FlashChip {
 public:
  FlashChip(PortLink& link, Reporter& reporter, FlashWaitLimits limits = {});

  int IdentifyChip(std::uint8_t* signature);
  void ReadJedecId();
  void ReadFlash(int address, int count, std::uint8_t* buffer, bool showProgress);
  std::uint8_t ReadStatus();
  bool WriteEnable();
  bool WriteDisable();
  // The status read after the write; empty when write enable failed and nothing was sent.
  std::optional<std::uint8_t> WriteStatus(std::uint8_t value);
  // Waits out a bulk erase; false (after its message) when the chip never became busy, stayed
  // busy too long or stopped answering.
  bool WaitBusy(const char* message);
  // False (after its message) when the erase was not taken, did not finish in time or the chip
  // stopped answering; the caller then stops. Both erases check the write-enable latch before sending the command.
  bool SectorErase(int address);
  // False (after its red message) when the erase did not end well.
  bool BulkErase();
  // After a write that did not take: reads the status and, where block-protect bits are set,
  // names them (and the write-protect pin when SRWD is set) in red. Always false.
  bool ReportProtection();
  // Anything but Programmed comes after its red message. A termination signal lets the chip
  // finish the page, erase or status write in hand and then stops the run at the next access.
  ProgramResult BulkProgram(int address, const std::uint8_t* data, int count, int attempts, bool autoErase);

  // Set only when a BulkProgram was stopped by a termination signal.
  const std::optional<ProgramPosition>& stoppedAt() const { return position_; }

 private:
  void open(std::uint8_t opcode);
  void sendAddress(int address);
  void close();
  // Whether the write-enable latch reached the wanted state within limitMs.
  bool waitForLatch(bool set, int limitMs);
  enum class BusyRise { Rose, NeverRose, NotAnswering };
  BusyRise waitForBusy(const char* operation, int address);
  // Shows in red that the chip stopped answering; always false.
  bool notAnswering(const char* operation, int address, std::uint8_t status);
  // Shows a failure of BulkProgram in red; always Failed.
  ProgramResult programFailed(const char* message);
  // Shows that an operation never started, in red; always false.
  bool failed(const char* operation, int address, const char* reason);
  bool eraseStarted(const char* operation, int address);
  bool waitUntilIdle(std::int64_t limitUs, const char* operation, int address);
  // Sends one page and waits until the chip has written it; false after its message when it did not.
  bool programPage(int address, const std::uint8_t* data, int count, class Progress& progress);
  // Index of the first byte that differs from the chip, or -1; the chip's byte goes to found.
  int verifyPage(int address, const std::uint8_t* data, int count, std::uint8_t& found);

  PortLink& link_;
  Reporter& reporter_;
  std::optional<ProgramPosition> position_;
  FlashWaitLimits limits_;
};

}  // namespace winkelvor
