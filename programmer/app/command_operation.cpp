#include "programmer/app/command_operation.h"

#include "programmer/app/fpga_bootstrap.h"
#include "programmer/app/input_file.h"
#include "programmer/app/keeping_write.h"
#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

// Without --length a range runs to the chip's end; a given one is fitted as the menu fits it.
int rangeSize(const OperationOptions& options, ChipSession& session, int address) {
  if (!options.length) return session.state().chipSize() - address;
  return session.SizeToFit(address, *options.length);
}

bool refuse(ChipSession& session, const std::string& message) {
  session.reporter().Report(message, Severity::Failure);
  return false;
}

// A script must not take a write that left part of its file out for a success: an empty file, or
// one longer than the room from the address, is refused before anything is written; with
// --allow-truncation what fits is written and the run still fails.
bool writeFile(const OperationOptions& options, ChipSession& session, int address) {
  InputFile file(options.file);
  if (!session.InputOpened(file)) return false;
  const std::uint64_t fileSize = file.size();
  const auto room = static_cast<std::uint64_t>(session.state().chipSize() - address);
  if (fileSize == 0) return refuse(session, "The file is empty: nothing to write.");
  if (fileSize > room && !options.allowTruncation)
    return refuse(session, FormatLine("The file holds %llu bytes, only %llu fit from address %08x: nothing written "
                                      "(--allow-truncation writes what fits).",
                                      static_cast<unsigned long long>(fileSize), static_cast<unsigned long long>(room),
                                      static_cast<unsigned>(address)));
  int size = 0;
  ProgramResult result = ProgramResult::Failed;
  if (options.changedOnly)
    result = ProgramChangedFile(session, address, file, size);
  else if (options.erase)
    result = EraseAndProgramFile(session, address, file, size);
  else
    result = session.ProgramFile(address, file, false, size);
  // A changed-only write erases wherever a bit must rise, and one with --erase has erased: neither
  // is helped by --erase.
  if (result == ProgramResult::NotErased && !options.changedOnly && !options.erase)
    return refuse(session, "The chip was not erased there (programming cannot turn a 0 into a 1): write with --erase.");
  if (result != ProgramResult::Programmed || (options.verify && !session.CompareWithChip(address, size))) return false;
  if (fileSize > room)
    return refuse(session, FormatLine("%llu bytes of the file did not fit and were not written.",
                                      static_cast<unsigned long long>(fileSize - room)));
  return true;
}

// The erase line names the range; a script also gets the outcome, as a chip erase says "Erase OK".
bool eraseSector(ChipSession& session, int address) {
  if (!session.flash().SectorErase(address)) return false;
  const SectorEraseCommand erase = SectorEraseOf(session.flash().chip());
  const auto sector = static_cast<std::uint32_t>(address) & ~(erase.bytes - 1);
  session.reporter().Report(FormatLine("Sector %08x - %08x erased", sector, sector | (erase.bytes - 1)), Severity::Good);
  return true;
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
      return eraseSector(session, address);
    case OperationKind::Status:
      return session.ShowStatusRegister(STATUS_READ);
    case OperationKind::WriteStatus:
      return session.ShowStatusRegister(options.statusValue);
    default:
      return false;
  }
}

int runChipOperation(const OperationOptions& options, ChipSession& session) {
  ProgrammerState& state = session.state();
  if (!session.Identify() || !session.ChipKnown()) return EXIT_OPERATION_FAILED;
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
    EnterFpgaMode(session);
    session.state().fileName = options.file;
    status = LoadConfigurationFile(session) ? EXIT_OPERATION_OK : EXIT_OPERATION_FAILED;
  } else {
    status = runChipOperation(options, session);
  }
  session.SwitchOffAtExit();
  return status;
}

}  // namespace winkelvor
