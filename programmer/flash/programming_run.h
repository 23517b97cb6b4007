#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "programmer/flash/flash_chip.h"

namespace winkelvor {

struct ChangePlan;
class Progress;

// One programming run of a FlashChip: each page sent, waited out and read back, with the erases
// it is given first. A termination signal lets the chip finish the page, erase or status write in
// hand and then stops the run at the next access; the run's position is kept for the message that
// says where it stopped. After a failure inside a unit whose kept bytes a plan erased, those bytes
// are written back where they still can be, and the rest named.
class ProgrammingRun {
 public:
  // position and notRestored are the chip's: they outlive a run that a signal cut short.
  ProgrammingRun(FlashChip& flash, Reporter& reporter, std::optional<ProgramPosition>& position,
                 std::vector<ByteRange>& notRestored);

  // With an erase command each unit reached is erased first, unless a plan says which (data
  // then holds all of its range).
  ProgramResult Program(int address, const std::uint8_t* data, int count, int attempts,
                        std::optional<SectorEraseCommand> erase, const ChangePlan* plan);

 private:
  // Programs and reads back one page, up to attempts times; anything but Programmed comes after
  // its red message.
  ProgramResult programVerified(int address, const std::uint8_t* data, int count, int attempts, Progress& progress);
  // Shows a failure in red; always Failed.
  ProgramResult programFailed(const char* message);
  // After a failure inside the unit first..end of a plan, whose kept bytes may be lost: programs
  // every kept byte that reads back wrong and can still be programmed, up to attempts rounds, and
  // keeps in notRestored the ranges that still differ. data holds the plan's range.
  void restoreKept(int first, int end, const std::uint8_t* data, const ChangePlan& plan, int attempts);
  // Says how the kept bytes of first..end came out of a restore.
  void reportRestore(int first, int end, bool programmed);

  FlashChip& flash_;
  Reporter& reporter_;
  std::optional<ProgramPosition>& position_;
  std::vector<ByteRange>& notRestored_;
};

}  // namespace winkelvor
