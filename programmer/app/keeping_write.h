#pragma once

#include "programmer/app/chip_session.h"

namespace winkelvor {

class InputFile;

// Writes of a file over whole erase units that change no byte outside the file's range: the rest
// of the units is read first and written back, even when a termination signal or a failure comes
// in between. After a failure that lost kept bytes, a copy of them is saved beside the input file
// (or in the current folder) and named. Both program the file from the address on (what fits);
// size receives the number of bytes taken.

// With the sectors the file touches erased first, each with the largest erase that lies wholly
// inside them.
ProgramResult EraseAndProgramFile(ChipSession& session, int address, InputFile& file, int& size);
// Reading the erase units around the range first: erases only those where a bit must go from 0 to
// 1 and programs only the pages the chip does not already hold; says how many it erased and
// programmed.
ProgramResult ProgramChangedFile(ChipSession& session, int address, InputFile& file, int& size);

}  // namespace winkelvor
