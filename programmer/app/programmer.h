#pragma once

#include <string>

#include "programmer/app/programmer_state.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/port_link.h"
#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// How long the FPGA may take to answer each step of a load.
inline constexpr std::int64_t FPGA_ANSWER_LIMIT_US = 1'000'000;

// The menu loop and its operations. One key selects an operation, which runs to its end.
class Programmer {
 public:
  Programmer(PortLink& link, Screen& screen, FlashChip& flash);

  // Start-up after the port is set up: empty state, then the framed screen and the menu.
  void Start();
  void RunMenu();
  // The port set up, Start, then the menu until E, or until a termination signal stops it, after
  // which the program leaves as at E.
  void Run();
  // At the program's end: the port is switched off unless an FPGA is to stay configured.
  void SwitchOffAtExit();
  // Carries out the operation of one key; false when the loop is to end.
  bool RunKey(int key);

  ProgrammerState& state() { return state_; }

  void IdentifyAndPowerOn();
  void HexDumpChip();
  void WriteFileToChip();
  void SaveChipToFile();
  void CompareChipWithFile();
  void BlankCheck();
  void BulkEraseChip();
  void StatusRegister();
  void PowerOff();
  void Exit();
  void FpgaBootstrap();
  void LoadConfiguration(const std::uint8_t* data, int length);
  void TestInputs();

  // The operations with their answers given: the menu asks for them, the command line takes them
  // from its arguments. Each shows its outcome itself; SaveRange and LoadConfigurationFile take
  // their file name from state().fileName.
  // An address from 0 up to and including end; otherwise its message and false.
  bool AddressValid(int address, int end);
  // The size itself, or the rest of the chip from the address (with a warning) when it does not fit.
  int SizeToFit(int address, int size);
  // False after its message when the file did not open.
  bool InputOpened(const class InputFile& file);
  // Programs the file from the address on; the number of bytes it took into ChipBuffer, or -1.
  int ProgramFile(int address, InputFile& file, bool autoErase);
  void SaveRange(int address, int size);
  void CompareFile(int address, InputFile& file);
  // Compares the first size bytes of ChipBuffer with the chip from the address on.
  void CompareWithChip(int address, int size);
  void BlankCheckRange(int address, int size);
  // STATUS_READ reads the register, any other value is written.
  void ShowStatusRegister(int value);
  void EnterFpgaMode();
  void LoadConfigurationFile();

 private:
  // The shared steps; each shows its message and returns false when the operation is to stop.
  bool chipCheck();
  bool askAddress(int& address);
  int askSize(int address);
  bool askFileName();
  // Reads up to room bytes of the open file into ChipBuffer (warning when it is cut); false after
  // its message when the file could not be read whole.
  bool readIntoChipBuffer(class InputFile& file, int room, int& size, bool announce);
  bool readAll(InputFile& file, std::uint8_t* buffer, int size);
  bool waitForInputs(std::uint8_t mask, std::uint8_t wanted, int pauseMs, const char* failure);
  // One status-register line after its label; a chip that does not answer gets a red line instead.
  void showStatus(const char* label, std::uint8_t status, std::uint8_t attribute);

  PortLink& link_;
  Screen& screen_;
  FlashChip& flash_;
  ProgrammerState state_;
};

}  // namespace winkelvor
