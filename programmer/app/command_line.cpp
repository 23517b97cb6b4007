/*
 * Turns the argument list into a CommandLine, holds the help text and picks the clock a run uses.
 * parseCommandLine walks the arguments once: each goes first to takeOperationOption, then to the
 * options known here, and what is left is taken as the port address and then the full-screen
 * number. The parse helpers write straight into the CommandLine, so after a refusal it can be
 * partly filled and should not be used. Rules that join two options wait until the loop has ended,
 * which makes them independent of the order on the command line. ClockFor expects the finished
 * CommandLine.
 */
#include "programmer/app/command_line.h"

#include <string_view>

#include "programmer/sim/fpga_model.h"
#include "programmer/report/message_text.h"
#include "programmer/sim/spi_flash_model.h"
#include "programmer/screenstuff/typed_reply.h"

namespace winkelvor {
namespace {

// Searching backwards from position 0 can match at index 0 alone, so the rest of a long text is
// not searched.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Both successful paths set chipArgument, which parseCommandLine needs to refuse --chip beside
// --simulate-chip. They also both set chipInSocket, so a later --chip=14 undoes an earlier
// --chip=none. A refused value leaves the CommandLine untouched.
bool parseChip(const std::string& value, CommandLine& commandLine) {
  if (value == "none") {
    commandLine.chipInSocket = false;
    commandLine.chipArgument = true;
    return true;
  }
  const std::optional<int> signature = readHex(value);
  // The range is tested before the cast because the cast keeps just the low byte: 110 would become
  // 10, a listed signature, and a typing error would pass as a chip.
  if (!signature || *signature < 0 || *signature > 0xFF ||
      SpiFlashModel::chipForSignature(static_cast<std::uint8_t>(*signature)) == nullptr)
    return false;
  commandLine.chipInSocket = true;
  commandLine.chipArgument = true;
  commandLine.chipSignature = static_cast<std::uint8_t>(*signature);
  return true;
}

// Six hexadecimal digits naming a listed chip, perhaps with ",no-sfdp" for an older part of that
// ID that answers no SFDP.
bool parseSimulatedChip(std::string value, CommandLine& commandLine) {
  constexpr std::string_view kNoSfdp = ",no-sfdp";
  // The size must exceed the suffix, so that something is left to be an ID. A bare ",no-sfdp" is
  // not cut and then fails the six-character test with its eight characters.
  if (value.size() > kNoSfdp.size() && value.ends_with(kNoSfdp)) {
    value.resize(value.size() - kNoSfdp.size());
    commandLine.simulatedChipSfdp = false;
  }
  // The length is checked here because readHexBits takes longer numbers too: EF40170 has to be
  // refused, not cut down to some other ID.
  const std::optional<std::uint64_t> id = value.size() == 6 ? readHexBits(value) : std::nullopt;
  if (!id) return false;
  // Each cast keeps the low byte of the shifted number. For EF4017 the shift by 16 leaves EF, the
  // shift by 8 leaves EF40 and so 40, and no shift gives 17.
  const JedecId jedec{static_cast<std::uint8_t>(*id >> 16), static_cast<std::uint8_t>(*id >> 8),
                      static_cast<std::uint8_t>(*id)};
  if (FindChipById(jedec) == nullptr) return false;
  commandLine.simulatedChipId = jedec;
  // Naming a chip to simulate switches the simulation on, whereas --chip in parseChip leaves that
  // flag alone.
  commandLine.simulate = true;
  return true;
}

// The number is read like an operation's address: 40000 and D262144 both give 256 KB. The limit
// test stops sizes beyond three address bytes; a smaller one that is not made of whole 64 KB
// blocks, such as 12345, is turned down by ChipOfForcedSize. chipSize stays empty unless the
// option is accepted, and empty means that no size is forced.
bool parseChipSize(const std::string& value, CommandLine& commandLine) {
  const std::optional<int> size = readAddressReply(value);
  if (!size || *size > kThreeByteAddressLimit || !ChipOfForcedSize(*size)) return false;
  commandLine.chipSize = *size;
  return true;
}

// The listed chips, a few to a line, for the usage text.
std::string listedChips() {
  std::string text;
  std::string line;
  // Names are padded to 11 characters for the columns, so the last one on a line leaves blanks
  // that are cut here. Clearing the line afterwards is what makes the loop start the next one with
  // a fresh indent.
  const auto endLine = [&] {
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
    line.clear();
  };
  for (const ChipInfo& chip : ChipTable()) {
    if (line.empty()) line = "                 ";
    line += FormatLine(" %02X%02X%02X %-11s", chip.id.manufacturer, chip.id.memoryType, chip.id.capacity, chip.name);
    // An entry takes 19 characters when its name has up to 11, so with the indent the third one
    // passes 60 and a line holds three chips.
    if (line.size() > 60) endLine();
  }
  // Writes out a last line that did not fill up. When the final chip has just ended a line, the
  // text is empty and no blank line is added.
  if (!line.empty()) endLine();
  return text;
}

}  // namespace

// The text is put together on the first call and kept until the program ends, so the returned
// reference stays valid. The chips and the fault names come from their own functions, so a chip
// added to the table shows up here without an edit. Both are spliced in between whole lines and
// have to end with a line break.
const std::string& usageText() {
  static const std::string usage =
      std::string("usage: winkelvor [PORT [FULLSCREEN]] [--device=/dev/parportN | --simulate[=IMAGE]]\n"
         "                 [--chip=HH|none | --simulate-chip=JEDECID] [--chip-size=N]\n"
         "                 [--fpga-bits=N] [--simulate-fault=NAME[,NAME...]]\n"
         "                 [--simulate-timing=virtual|real] [OPERATION]\n"
         "  PORT            parallel port address in hexadecimal (default 378)\n"
         "  FULLSCREEN      a number; anything but 0 takes over the whole terminal\n"
         "  --device=/dev/parportN  reach the port through the kernel's parallel-port\n"
         "                  device: no root needed, only membership of the group lp\n"
         "  --simulate      use the simulated adapter instead of the real port\n"
         "  --simulate=IMAGE  keep the simulated chip's contents in the file IMAGE\n"
         "                  (created erased when missing)\n"
         "  --simulate-timing=virtual|real  virtual (the default): the simulated chip's\n"
         "                  busy times pass at once, so a run costs only its computing,\n"
         "                  while progress and erase lines still show the chip's times;\n"
         "                  real: they take as long as on the chip (implies --simulate)\n"
         "  --chip=HH       signature of the simulated chip in hexadecimal, 10 (128 KB)\n"
         "                  to 17 (16 MB); default 14 (2 MB)\n"
         "  --chip=none     leave the simulated socket empty\n"
         "  --simulate-chip=JEDECID[,no-sfdp]  simulate the listed chip with this JEDEC\n"
         "                  ID, six hexadecimal digits (implies --simulate); no-sfdp: one\n"
         "                  that answers no SFDP table, as older parts do; the chips:\n") +
      listedChips() +
      std::string("                  (winkelvor refuses the SST25VF parts; over 16 MB it drives\n"
         "                  the chip with its 4-byte commands)\n"
         "  --chip-size=N   take every chip identified as one of N bytes (a multiple of\n"
         "                  64 KB up to 16 MB, a number as for the operations below),\n"
         "                  whatever it answers; a chip it does not know is otherwise\n"
         "                  sized by its JEDEC ID's capacity byte, with a warning\n"
         "  --fpga-bits=N   wire a simulated FPGA that takes N configuration bits (a\n"
         "                  multiple of 8, at least 32); it accepts a configuration whose\n"
         "                  last 4 bytes are the CRC-32 of the rest, least significant\n"
         "                  byte first, and reports a CRC error otherwise\n"
         "  --simulate-fault=NAME[,NAME...]\n"
         "                  give the simulated adapter faults (implies --simulate):\n") +
      simulatedFaultsHelp() + "  --help          show this text\n"
      "  --version       show the version\n" +
      std::string("Operations, for scripts: one per run instead of the menu, with the menu's checks.\n"
         "Results go to standard output, failures to standard error, one line each; exit\n"
         "status 0 success, 1 failure, 2 bad usage (an address outside the chip included).\n"
         "Numbers A and N are hexadecimal (0x allowed), or decimal after a D (D65536),\n"
         "with nothing after them.\n"
         "  --identify      power the chip on and identify it\n"
         "  --read FILE [--address A] [--length N]\n"
         "                  save the chip (to its end unless N is given) into FILE\n"
         "  --write FILE [--address A] [--erase | --changed-only] [--verify]\n"
         "        [--allow-truncation]\n"
         "                  program FILE into the chip, each page read back; --erase\n"
         "                  erases the sectors it touches first (the chip's largest\n"
         "                  erases that fit, its smallest at the edges), keeping their\n"
         "                  bytes outside FILE even when stopped or failing (what a\n"
         "                  failure could not write back is saved as\n"
         "                  winkelvor-kept-ADDRESS.bin); --changed-only (not with\n"
         "                  --erase) reads those sectors first, erases only those\n"
         "                  where a bit must go from 0 to 1 (keeping their bytes\n"
         "                  outside FILE) and programs only the pages that differ and\n"
         "                  are not all FF;\n"
         "                  --verify compares the whole range after;\n"
         "                  an empty FILE or one longer than the room to the\n"
         "                  chip's end is refused, --allow-truncation writes what fits\n"
         "                  (still status 1)\n"
         "  --compare FILE [--address A]   compare the chip with FILE; an empty FILE\n"
         "                  or one past the chip's end fails\n"
         "  --blank-check [--address A] [--length N]   check that the range is erased\n"
         "  --erase-chip    erase the whole chip\n"
         "  --erase-sector A   erase the sector that holds address A (64 KB, or the\n"
         "                  chip's largest erase below that; 256 KB on the S25FL128S)\n"
         "  --status        read the status register\n"
         "  --write-status N   write N (0 to FF) into the status register, as the menu\n"
         "                  does; fails when the chip keeps its old value; without\n"
         "                  block-protect bits it also clears CMP where the chip has it\n"
         "  --fpga FILE     load FILE into the FPGA (at most 64 MB)\n");
  return usage;
}

// Virtual time needs simulate set and realTiming clear. A CommandLine with neither flag, as for a
// real port, gets the steady clock. The caller owns the result.
std::unique_ptr<platform::Clock> ClockFor(const CommandLine& commandLine) {
  if (commandLine.simulate && !commandLine.realTiming) return std::make_unique<platform::VirtualClock>(true);
  return std::make_unique<platform::SteadyClock>();
}

// args starts with the first real argument, without the program's name, since args[0] may already
// be the port. Fields that no argument mentions keep what they held, so a second call on the same
// CommandLine adds to the first. Where a single-valued option is repeated, the last value stands.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& commandLine, std::string& error) {
  int positional = 0;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string& arg = args[index];
    // index is handed over so that a value in the next argument is consumed together with its
    // option. After --write a.bin the loop goes on behind a.bin, which would otherwise be tried as
    // a port address. Asking here first also lets a file be called --d.bit.
    if (const OptionUse use = takeOperationOption(args, index, commandLine.operation, error); use != OptionUse::NotMine) {
      // The reason is already in error. An option that was taken needs nothing more and the loop
      // moves on.
      if (use == OptionUse::Refused) return false;
    } else if (arg == "--help" || arg == "-h") {
      commandLine.help = true;
    } else if (arg == "--simulate") {
      commandLine.simulate = true;
    } else if (startsWith(arg, "--simulate=")) {
      commandLine.simulate = true;
      // The number given to substr is the length of the prefix tested just above, here 11 for
      // "--simulate=", and has to change with it. The same holds for the options below.
      commandLine.imagePath = arg.substr(11);
      // An empty imagePath stands for contents kept in memory, so an empty name would quietly drop
      // the file the user asked for.
      if (commandLine.imagePath.empty()) {
        error = "--simulate= needs a file name";
        return false;
      }
    } else if (startsWith(arg, "--simulate-timing=")) {
      const std::string timing = arg.substr(18);
      if (timing != "virtual" && timing != "real") {
        error = "--simulate-timing takes virtual or real";
        return false;
      }
      // Either value implies the simulation, virtual as well as real.
      commandLine.simulate = true;
      commandLine.realTiming = timing == "real";
    } else if (startsWith(arg, "--device=")) {
      commandLine.devicePath = arg.substr(9);
      // An empty devicePath means that no device was given, and the check after the loop relies on
      // that.
      if (commandLine.devicePath.empty()) {
        error = "--device= needs a device such as /dev/parport0";
        return false;
      }
    } else if (startsWith(arg, "--chip=")) {
      if (!parseChip(arg.substr(7), commandLine)) {
        error = "--chip takes a signature from 10 to 17 in hexadecimal, or none";
        return false;
      }
    } else if (startsWith(arg, "--simulate-chip=")) {
      if (!parseSimulatedChip(arg.substr(16), commandLine)) {
        error = "--simulate-chip takes the JEDEC ID of a listed chip, such as EF4017 or EF4017,no-sfdp (see --help)";
        return false;
      }
    } else if (startsWith(arg, "--chip-size=")) {
      if (!parseChipSize(arg.substr(12), commandLine)) {
        error = "--chip-size takes a multiple of 64 KB up to 16 MB, hexadecimal or decimal after D";
        return false;
      }
    } else if (startsWith(arg, "--fpga-bits=")) {
      const std::optional<int> bits = readDecimal(arg.substr(12));
      // The length is checked while the option is still at hand for the message. 64 passes, 8 is
      // too short, and 0 has to be kept out because it marks a run without an FPGA.
      if (!bits || !FpgaModel::validLength(*bits)) {
        error = "--fpga-bits takes a multiple of 8, at least 32";
        return false;
      }
      commandLine.fpgaBits = *bits;
    } else if (startsWith(arg, "--simulate-fault=")) {
      commandLine.simulate = true;
      if (!parseSimulatedFaults(arg.substr(17), commandLine.faults, error)) return false;
    } else if (startsWith(arg, "--")) {
      error = "unknown option " + arg;
      return false;
    } else if (positional == 0) {
      // Only the low 16 bits make the address; a reply without digits would aim at port 0.
      const std::optional<std::uint64_t> port = readHexBits(arg);
      if (!port) {
        error = "the port address " + arg + " is not a hexadecimal number";
        return false;
      }
      // The mask keeps the low 16 bits: 12345 gives 2345, and -0x10 gives FFF0.
      commandLine.portBase = static_cast<std::uint16_t>(*port & 0xFFFF);
      // Counts accepted positional arguments and no options, so the port may stand behind any
      // number of options.
      ++positional;
    } else if (positional == 1) {
      const std::optional<int> fullScreen = readDecimal(arg);
      if (!fullScreen) {
        error = "the full-screen switch " + arg + " is not a decimal number";
        return false;
      }
      commandLine.fullScreen = *fullScreen != 0;
      ++positional;
    } else {
      error = "too many arguments";
      return false;
    }
  }
  // simulate may also come from --simulate-timing, --simulate-chip or --simulate-fault, so
  // --simulate-timing=real with a device is refused here too.
  if (commandLine.simulate && !commandLine.devicePath.empty()) {
    error = "--device and --simulate exclude each other";
    return false;
  }
  // chipArgument is asked because chipSignature cannot tell: its default of 14 looks the same as
  // --chip=14.
  if (commandLine.simulatedChipId && commandLine.chipArgument) {
    error = "--chip and --simulate-chip exclude each other";
    return false;
  }
  // The faults may be named before --fpga-bits, so a length of 0 means "none wired" only once the
  // loop is done.
  if (commandLine.faults.anyFpga() && commandLine.fpgaBits == 0) {
    error = "the simulated FPGA faults need --fpga-bits";
    return false;
  }
  // Runs last, when the operation and its settings have all been collected; its verdict and reason
  // become those of the whole parse.
  return checkOperationOptions(commandLine.operation, error);
}

}  // namespace winkelvor
