#include "programmer/app/command_operation.h"

#include "programmer/app/input_file.h"
#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

// Without --length a range runs to the chip's end; a given one is fitted as the menu fits it.
int rangeSize(const OperationOptions& options, ChipSession& session, int address) {
  if (!options.length) return session.state().chipSize() - address;
  return session.SizeToFit(address, *options.length);
}

bool writeFile(const OperationOptions& options, ChipSession& session, int address) {
  InputFile file(options.file);
  int size = 0;
  return session.InputOpened(file) && session.ProgramFile(address, file, options.erase, size) &&
         (!options.verify || session.CompareWithChip(address, size));
}

bool compareFile(const OperationOptions& options, ChipSession& session, int address) {
  InputFile file(options.file);
  return session.InputOpened(file) && session.CompareFile(address, file);
}

bool runOnChip(const OperationOptions& options, ChipSession& session, int address) {
  const ProgrammerState& state = session.state();
  switch (options.kind) {
    case OperationKind::Identify:
      session.reporter().Report(FormatLine("Chip size : %d Kbyte", state.chipSize() / 1024), Severity::Good);
      return true;
    case OperationKind::Read:
      return session.SaveRange(address, rangeSize(options, session, address));
    case OperationKind::Write:
      return writeFile(options, session, address);
    case OperationKind::Compare:
      return compareFile(options, session, address);
    case OperationKind::BlankCheck:
      return session.BlankCheckRange(address, rangeSize(options, session, address));
    case OperationKind::EraseChip:
      return session.flash().BulkErase();
    case OperationKind::EraseSector:
      return session.flash().SectorErase(address);
    case OperationKind::Status:
      return session.ShowStatusRegister(STATUS_READ);
    default:
      return false;
  }
}

int runChipOperation(const OperationOptions& options, ChipSession& session) {
  ProgrammerState& state = session.state();
  if (!session.Identify()) return EXIT_OPERATION_FAILED;
  if (state.ChipPages == 0) {
    session.reporter().Report(FormatLine("No known chip in the socket (signature %02x).", state.signature),
                              Severity::Failure);
    return EXIT_OPERATION_FAILED;
  }
  const int address = options.address.value_or(0);
  // A sector erase at the chip's size would wrap round to its first sector.
  const int end = options.kind == OperationKind::EraseSector ? state.chipSize() - 1 : state.chipSize();
  if (!session.AddressValid(address, end)) return EXIT_BAD_USAGE;
  state.fileName = options.file;
  return runOnChip(options, session, address) ? EXIT_OPERATION_OK : EXIT_OPERATION_FAILED;
}

}  // namespace

int RunOperation(const OperationOptions& options, ChipSession& session) {
  int status = EXIT_OPERATION_OK;
  if (options.kind == OperationKind::Fpga) {
    session.EnterFpgaMode();
    session.state().fileName = options.file;
    status = session.LoadConfigurationFile() ? EXIT_OPERATION_OK : EXIT_OPERATION_FAILED;
  } else {
    status = runChipOperation(options, session);
  }
  session.SwitchOffAtExit();
  return status;
}

}  // namespace winkelvor
