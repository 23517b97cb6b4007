#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace winkelvor {

enum class OperationKind {
  None, Identify, Read, Write, Compare, BlankCheck, EraseChip, EraseSector, Status, WriteStatus, Fpga
};

// One operation run from the command line instead of the menu, with the answers its prompts
// would ask for.
struct OperationOptions {
  OperationKind kind = OperationKind::None;
  std::string file{};
  std::optional<int> address{};  // --address, or the sector of --erase-sector
  std::optional<int> length{};
  int statusValue = 0;           // --write-status
  bool erase = false;
  bool verify = false;
  bool changedOnly = false;      // read first, erase and program only what differs
  bool allowTruncation = false;  // a file longer than the room from its address is cut, not refused
};

enum class OptionUse { NotMine, Taken, Refused };

// Takes args[index] when it is an operation option, together with its value (the next argument,
// or after "="); index then points at the last argument used. Refused leaves a one-line reason.
OptionUse takeOperationOption(const std::vector<std::string>& args, std::size_t& index, OperationOptions& options,
                              std::string& error);
// Once every argument is read: false with a reason when the options do not fit the operation.
bool checkOperationOptions(const OperationOptions& options, std::string& error);

}  // namespace winkelvor
