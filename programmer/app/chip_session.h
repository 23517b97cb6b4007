#pragma once

#include <cstdint>
#include <string>

#include "programmer/app/programmer_state.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/port_link.h"
#include "programmer/report/reporter.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {

class InputFile;

// How often a page is programmed before its read-back counts as failed.
inline constexpr int kProgramAttempts = 3;

// The operations on the chip with their answers given: the menu asks for them, the command line
// takes them from its arguments. Each tells the reporter how it goes and returns whether it
// succeeded. SaveRange takes its file name from state().fileName. The writes that keep the bytes
// beside their file (keeping_write.h) and the FPGA load (fpga_bootstrap.h) are built on it.
class ChipSession {
 public:
  ChipSession(PortLink& link, Reporter& reporter, FlashChip& flash);

  ProgrammerState& state() { return state_; }
  PortLink& link() { return link_; }
  FlashChip& flash() { return flash_; }
  Reporter& reporter() { return reporter_; }

  // Powers the chip on and identifies it; false when the chip was refused (after the one line
  // that says why) or no buffer could be had for it.
  bool Identify();
  // A chip has been identified; otherwise its message and false. Leaves FPGA mode.
  bool ChipKnown();
  // An address from 0 up to and including end; otherwise its message and false.
  bool AddressValid(int address, int end);
  // The size itself, or the rest of the chip from the address (with a warning) when it does not fit.
  int SizeToFit(int address, int size);
  // False after its message when the file did not open.
  bool InputOpened(const InputFile& file);
  // Programs the file from the address on (what fits); size receives the number of bytes taken.
  ProgramResult ProgramFile(int address, InputFile& file, bool autoErase, int& size);
  bool SaveRange(int address, int size);
  // Fails where the file is empty or runs past the chip's end (after comparing what fits).
  bool CompareFile(int address, InputFile& file);
  // Compares the first size bytes of ChipBuffer with the chip from the address on.
  bool CompareWithChip(int address, int size);
  bool BlankCheckRange(int address, int size);
  // STATUS_READ reads the register, any other value is written.
  bool ShowStatusRegister(int value);
  // At the program's end: the port is switched off unless an FPGA is to stay configured.
  void SwitchOffAtExit();
  // After a termination signal: where a programming run it cut short stood, if one did. Returns
  // the line shown, or an empty one.
  std::string ReportWhereStopped();

  // The steps the operations share.
  // Reads up to room bytes of the open file into ChipBuffer (warning when it is cut); false after
  // its message when the file could not be read whole.
  bool ReadIntoChipBuffer(InputFile& file, int room, int& size, bool announce);
  // False after its message when the size bytes could not be read.
  bool ReadAll(InputFile& file, std::uint8_t* buffer, int size);
  // Reads the chip with its progress, after saying how much.
  void ReadChip(int address, int size, std::uint8_t* buffer);
  // Shows the message in red; always false.
  bool Fail(const std::string& message);

 private:
  // Compares the first size bytes of ChipBuffer with the chip from the address on, with its
  // progress; false after the first difference.
  bool chipHolds(int address, int size);
  // One status-register line after its label; a chip that does not answer gets a red line instead.
  bool showStatus(const char* label, std::uint8_t status, Severity severity);

  PortLink& link_;
  Reporter& reporter_;
  FlashChip& flash_;
  ProgrammerState state_;
};

}  // namespace winkelvor
