/*
 * Turns command line arguments into OperationOptions. takeOperationOption looks one argument up in
 * kOptions, reads its value if it has one and stores the result. checkOperationOptions runs after
 * the last argument, because options may come in any order and their fit with the operation is
 * known only then. Both report a problem as one line in error.
 */
#include "programmer/app/operation_options.h"

#include <string_view>

#include "programmer/screenstuff/typed_reply.h"

namespace winkelvor {
namespace {

enum class Value { None, File, Number };

struct OptionSpec {
  std::string_view name;
  OperationKind kind;  // None: a setting of the operation rather than an operation
  Value value;
};

// Entries with an operation are stored by their kind. Entries of kind None are told apart by name
// at the end of takeOperationOption, so a new setting needs a branch there as well.
constexpr OptionSpec kOptions[] = {
    {"--identify", OperationKind::Identify, Value::None},
    {"--read", OperationKind::Read, Value::File},
    {"--write", OperationKind::Write, Value::File},
    {"--compare", OperationKind::Compare, Value::File},
    {"--blank-check", OperationKind::BlankCheck, Value::None},
    {"--erase-chip", OperationKind::EraseChip, Value::None},
    {"--erase-sector", OperationKind::EraseSector, Value::Number},
    {"--status", OperationKind::Status, Value::None},
    {"--write-status", OperationKind::WriteStatus, Value::Number},
    {"--fpga", OperationKind::Fpga, Value::File},
    {"--address", OperationKind::None, Value::Number},
    {"--length", OperationKind::None, Value::Number},
    {"--erase", OperationKind::None, Value::None},
    {"--verify", OperationKind::None, Value::None},
    {"--changed-only", OperationKind::None, Value::None},
    {"--allow-truncation", OperationKind::None, Value::None},
};

bool oneOf(OperationKind kind, std::initializer_list<OperationKind> kinds) {
  for (OperationKind k : kinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

// After Refused the options may be partly filled: --write-status sets the kind before its range
// check fails. The caller should not use them then.
OptionUse takeOperationOption(const std::vector<std::string>& args, std::size_t& index, OperationOptions& options,
                              std::string& error) {
  const std::string_view arg = args[index];
  // The first "=" splits, so "--read=a=b.bin" gives the name --read and the file a=b.bin. Without
  // one, substr takes the whole argument as the name.
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  const OptionSpec* spec = nullptr;
  for (const OptionSpec& candidate : kOptions)
    if (candidate.name == name) spec = &candidate;
  if (spec == nullptr) return OptionUse::NotMine;

  std::string value;
  if (spec->value == Value::None) {
    if (equals != std::string_view::npos) {
      error = std::string(name) + " takes no value";
      return OptionUse::Refused;
    }
  } else if (equals != std::string_view::npos) {
    value = arg.substr(equals + 1);
  } else if (index + 1 < args.size()) {
    // The next argument is the value whatever it looks like, leading dashes included. Moving index
    // on keeps the caller from reading it again as an option.
    value = args[++index];
  }
  // Catches both a value missing at the end of the line and an empty one after "=".
  if (spec->value != Value::None && value.empty()) {
    error = std::string(name) + (spec->value == Value::File ? " needs a file name" : " needs a number");
    return OptionUse::Refused;
  }
  std::optional<int> number;
  if (spec->value == Value::Number) {
    number = readAddressReply(value);
    if (!number) {
      error = std::string(name) + " takes a hexadecimal number, or a decimal one after D: " + value;
      return OptionUse::Refused;
    }
  }

  // --address and --erase-sector fill the same field, so giving both is refused in either order,
  // as is giving one of them twice.
  const bool givesAddress = name == "--address" || spec->kind == OperationKind::EraseSector;
  if (givesAddress && options.address) {
    error = "the address is given twice";
    return OptionUse::Refused;
  }
  if (spec->kind != OperationKind::None) {
    // The kind doubles as the mark that an operation was chosen, so repeating the same operation
    // is refused too.
    if (options.kind != OperationKind::None) {
      error = "one operation per run: " + std::string(name) + " comes after another";
      return OptionUse::Refused;
    }
    options.kind = spec->kind;
    if (spec->value == Value::File) options.file = value;
    if (spec->kind == OperationKind::EraseSector) options.address = number;
    if (spec->kind == OperationKind::WriteStatus) {
      // The parser can return negative numbers, hence the lower bound.
      if (*number < 0 || *number > 0xFF) {
        error = "--write-status takes a byte, 0 to FF";
        return OptionUse::Refused;
      }
      options.statusValue = *number;
    }
  } else if (name == "--address") {
    options.address = number;
  } else if (name == "--length") {
    options.length = number;
  } else if (name == "--erase") {
    options.erase = true;
  } else if (name == "--verify") {
    options.verify = true;
  } else if (name == "--changed-only") {
    options.changedOnly = true;
  } else {
    // Reached by --allow-truncation alone; a new setting without its own branch above would end up
    // here and turn truncation on.
    options.allowTruncation = true;
  }
  return OptionUse::Taken;
}

bool checkOperationOptions(const OperationOptions& options, std::string& error) {
  using enum OperationKind;
  const OperationKind kind = options.kind;
  // EraseSector is in the list because its own number is stored as the address. The message leaves
  // it out, since --address cannot be combined with it.
  const bool addressAllowed = oneOf(kind, {Read, Write, Compare, BlankCheck, EraseSector});
  if (options.address && !addressAllowed)
    error = "--address goes with --read, --write, --compare or --blank-check";
  else if (options.length && !oneOf(kind, {Read, BlankCheck}))
    error = "--length goes with --read or --blank-check";
  else if ((options.erase || options.verify || options.changedOnly || options.allowTruncation) && kind != Write)
    error = "--erase, --verify, --changed-only and --allow-truncation go with --write";
  else if (options.erase && options.changedOnly)
    error = "--changed-only erases only the sectors it must: leave out --erase";
  // The result is read from error, so the caller must pass it in empty. With no operation chosen,
  // any setting fails one of the tests above.
  return error.empty();
}

}  // namespace winkelvor
