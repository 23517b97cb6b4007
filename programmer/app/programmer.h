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
