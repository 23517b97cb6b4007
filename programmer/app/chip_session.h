#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programmer/app/programmer_state.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/port_link.h"
#include "programmer/report/reporter.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {

class InputFile;
struct UnitSpan;
struct ChangePlan;

// How often a page is programmed before its read-back counts as failed.
inline constexpr int kProgramAttempts = 3;

// How long the FPGA may take to answer each step of a load.
inline constexpr std::int64_t FPGA_ANSWER_LIMIT_US = 1'000'000;
// Shown when the lines are left driving an idle FPGA.
inline constexpr const char* FPGA_IDLE_MESSAGE = "FPGA prg='1' clk='0'";

// The operations on the chip and the FPGA with their answers given: the menu asks for them, the
// command line takes them from its arguments. Each tells the reporter how it goes and returns
// whether it succeeded. SaveRange and LoadConfigurationFile take their file name from
// state().fileName.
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
  // The same with the sectors it touches erased first (each with the largest erase that lies
  // wholly inside them), but no byte outside the file's range changed: the rest of the partly
  // covered sectors is read first and written back, even when a termination signal or a failure
  // comes in between.
  ProgramResult EraseAndProgramFile(int address, InputFile& file, int& size);
  // The same reading the erase units around the range first: erases only those where a bit must
  // go from 0 to 1 and programs only the pages the chip does not already hold, keeping every byte
  // outside the range; says how many it erased and programmed.
  ProgramResult ProgramChangedFile(int address, InputFile& file, int& size);
  bool SaveRange(int address, int size);
  // Fails where the file is empty or runs past the chip's end (after comparing what fits).
  bool CompareFile(int address, InputFile& file);
  // Compares the first size bytes of ChipBuffer with the chip from the address on.
  bool CompareWithChip(int address, int size);
  bool BlankCheckRange(int address, int size);
  // STATUS_READ reads the register, any other value is written.
  bool ShowStatusRegister(int value);
  void EnterFpgaMode();
  bool LoadConfigurationFile();
  bool LoadConfiguration(const std::uint8_t* data, int length);
  // At the program's end: the port is switched off unless an FPGA is to stay configured.
  void SwitchOffAtExit();
  // After a termination signal: where a programming run it cut short stood, if one did. Returns
  // the line shown, or an empty one.
  std::string ReportWhereStopped();

 private:
  // Reads up to room bytes of the open file into ChipBuffer (warning when it is cut); false after
  // its message when the file could not be read whole.
  bool readIntoChipBuffer(InputFile& file, int room, int& size, bool announce);
  bool readAll(InputFile& file, std::uint8_t* buffer, int size);
  // Runs a plan of whole units; after a failure that lost kept bytes, a copy of them is saved
  // beside the input file (or in the current folder) and named.
  ProgramResult programKeeping(const std::vector<std::uint8_t>& units, const ChangePlan& plan);
  // Sizes a buffer for the units; false after its message when memory is short.
  bool allocateUnits(const UnitSpan& span, std::vector<std::uint8_t>& buffer);
  // Copies the size bytes read into ChipBuffer to their place from the address among the units.
  void placeChipBuffer(const UnitSpan& span, int address, int size, std::vector<std::uint8_t>& units);
  // Reads the chip with its progress, after saying how much.
  void readChip(int address, int size, std::uint8_t* buffer);
  // Compares the first size bytes of ChipBuffer with the chip from the address on, with its
  // progress; false after the first difference.
  bool chipHolds(int address, int size);
  bool waitForInputs(std::uint8_t mask, std::uint8_t wanted, int pauseMs, const char* failure);
  // One status-register line after its label; a chip that does not answer gets a red line instead.
  bool showStatus(const char* label, std::uint8_t status, Severity severity);
  bool fail(const std::string& message);

  PortLink& link_;
  Reporter& reporter_;
  FlashChip& flash_;
  ProgrammerState state_;
};

}  // namespace winkelvor
