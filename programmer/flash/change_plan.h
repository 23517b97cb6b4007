#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "programmer/flash/flash_chip.h"

namespace winkelvor {

// The erase units around a range: from the unit that holds its first byte to the end of the unit
// that holds its last, cut at the chip's end.
struct UnitSpan {
  int first = 0;
  int end = 0;
};
UnitSpan UnitSpanOf(int address, int count, std::uint32_t unitBytes, int chipSize);

// One erase command sent by a write, at the first address of the unit it clears.
struct EraseStep {
  int address = 0;
  SectorEraseCommand erase;
};

// Erases that clear first to end (both on boundaries of the smallest command): each the largest
// command whose unit lies wholly inside, so smaller ones come only at the edges.
std::vector<EraseStep> CoverWithErases(int first, int end, std::span<const SectorEraseCommand> commands);

// A write of whole erase units, from address to address + the plan's bytes: which of the smallest
// units are erased (with the erases that cover them) and which pages are programmed. The bytes
// outside the file's range are kept: read before and written back, never lost.
struct ChangePlan {
  int address = 0;
  int bytes = 0;
  SectorEraseCommand erase;  // the smallest unit, in which erases are decided
  int pageBytes = 0;
  ByteRange file;  // the file's bytes, in chip addresses
  std::vector<bool> erases;    // by smallest unit of the range
  std::vector<bool> programs;  // by page of the range
  std::vector<EraseStep> steps;

  bool ErasesUnitAt(int offset) const { return erases[static_cast<std::size_t>(offset) / erase.bytes]; }
  bool ProgramsPageAt(int offset) const { return programs[static_cast<std::size_t>(offset / pageBytes)]; }
  bool Kept(int address) const { return address < file.first || address >= file.end; }
  int UnitsErased() const;
  int PagesProgrammed() const;
};

// The units of a write with --erase: every one is erased, and every page that is not all FF is
// programmed. wanted covers the range from address, which starts on a boundary of the smallest
// command.
ChangePlan PlanErasingWrite(int address, std::span<const std::uint8_t> wanted, ByteRange file,
                            std::span<const SectorEraseCommand> commands, int pageBytes);
// Only what changed: a unit is erased only where some bit must go from 0 to 1, and a page is
// programmed only where the chip will not already hold it (every page of an erased unit that is
// not all FF, and every other page that differs). held and wanted cover the same range.
ChangePlan PlanChanges(int address, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       ByteRange file, std::span<const SectorEraseCommand> commands, int pageBytes);

}  // namespace winkelvor
