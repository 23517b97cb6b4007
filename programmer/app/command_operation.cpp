#include "programmer/app/command_operation.h"

#include "programmer/app/input_file.h"
#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/prompts.h"

namespace winkelvor {
namespace {

// Without --length a range runs to the chip's end; a given one is fitted as the menu fits it.
int rangeSize(const OperationOptions& options, Programmer& programmer, int address) {
  if (!options.length) return programmer.state().chipSize() - address;
  return programmer.SizeToFit(address, *options.length);
}

int runChipOperation(const OperationOptions& options, Programmer& programmer, FlashChip& flash, LineScreen& screen) {
  ProgrammerState& state = programmer.state();
  programmer.IdentifyAndPowerOn();
  if (state.ChipPages == 0) {
    if (!screen.failed())
      screen.ShowMessage(screen.Format("No known chip in the socket (signature %02x).", state.signature), ATTR_ERROR);
    return EXIT_OPERATION_FAILED;
  }
  const int address = options.address.value_or(0);
  // A sector erase at the chip's size would wrap round to its first sector.
  const int end = options.kind == OperationKind::EraseSector ? state.chipSize() - 1 : state.chipSize();
  if (!programmer.AddressValid(address, end)) return EXIT_BAD_USAGE;
  state.fileName = options.file;

  switch (options.kind) {
    case OperationKind::Identify:
      screen.ShowMessage(screen.Format("Chip size : %d Kbyte", state.chipSize() / 1024), ATTR_GOOD);
      break;
    case OperationKind::Read:
      programmer.SaveRange(address, rangeSize(options, programmer, address));
      break;
    case OperationKind::Write: {
      InputFile file(options.file);
      if (!programmer.InputOpened(file)) break;
      const int size = programmer.ProgramFile(address, file, options.erase);
      if (options.verify && size >= 0 && !screen.failed()) programmer.CompareWithChip(address, size);
      break;
    }
    case OperationKind::Compare: {
      InputFile file(options.file);
      if (programmer.InputOpened(file)) programmer.CompareFile(address, file);
      break;
    }
    case OperationKind::BlankCheck:
      programmer.BlankCheckRange(address, rangeSize(options, programmer, address));
      break;
    case OperationKind::EraseChip:
      programmer.BulkEraseChip();
      break;
    case OperationKind::EraseSector:
      flash.SectorErase(address);
      break;
    case OperationKind::Status:
      programmer.ShowStatusRegister(STATUS_READ);
      break;
    case OperationKind::None:
    case OperationKind::Fpga:
      break;
  }
  return screen.failed() ? EXIT_OPERATION_FAILED : EXIT_OPERATION_OK;
}

}  // namespace

int RunOperation(const OperationOptions& options, Programmer& programmer, FlashChip& flash, LineScreen& screen) {
  int status = EXIT_OPERATION_OK;
  if (options.kind == OperationKind::Fpga) {
    programmer.EnterFpgaMode();
    programmer.state().fileName = options.file;
    programmer.LoadConfigurationFile();
    status = screen.failed() ? EXIT_OPERATION_FAILED : EXIT_OPERATION_OK;
  } else {
    status = runChipOperation(options, programmer, flash, screen);
  }
  programmer.SwitchOffAtExit();
  return status;
}

}  // namespace winkelvor
