#include "programmer/app/command_line.h"

#include "platform/portio/fpga_model.h"
#include "platform/portio/spi_flash_model.h"
#include "programmer/screenstuff/typed_reply.h"

namespace winkelvor {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool parseChip(const std::string& value, CommandLine& commandLine) {
  if (value == "none") {
    commandLine.chipInSocket = false;
    return true;
  }
  const std::optional<int> signature = readHex(value);
  if (!signature || platform::SpiFlashModel::sizeForSignature(static_cast<std::uint8_t>(*signature & 0xFF)) == 0 ||
      *signature > 0xFF)
    return false;
  commandLine.chipInSocket = true;
  commandLine.chipSignature = static_cast<std::uint8_t>(*signature);
  return true;
}

}  // namespace

const char* usageText() {
  return "usage: winkelvor [PORT [FULLSCREEN]] [--simulate[=IMAGE]] [--chip=HH|none] [--fpga-bits=N]\n"
         "  PORT            parallel port address in hexadecimal (default 378)\n"
         "  FULLSCREEN      a number; anything but 0 takes over the whole terminal\n"
         "  --simulate      use the simulated adapter instead of the real port\n"
         "  --simulate=IMAGE  keep the simulated chip's contents in the file IMAGE\n"
         "                  (created erased when missing)\n"
         "  --chip=HH       signature of the simulated chip in hexadecimal, 10 (128 KB)\n"
         "                  to 17 (16 MB); default 14 (2 MB)\n"
         "  --chip=none     leave the simulated socket empty\n"
         "  --fpga-bits=N   wire a simulated FPGA that takes N configuration bits (a\n"
         "                  multiple of 8, at least 32); it accepts a configuration whose\n"
         "                  last 4 bytes are the CRC-32 of the rest, least significant\n"
         "                  byte first, and reports a CRC error otherwise\n"
         "  --help          show this text\n"
         "  --version       show the version\n";
}

bool parseCommandLine(const std::vector<std::string>& args, CommandLine& commandLine, std::string& error) {
  int positional = 0;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      commandLine.help = true;
    } else if (arg == "--simulate") {
      commandLine.simulate = true;
    } else if (startsWith(arg, "--simulate=")) {
      commandLine.simulate = true;
      commandLine.imagePath = arg.substr(11);
      if (commandLine.imagePath.empty()) {
        error = "--simulate= needs a file name";
        return false;
      }
    } else if (startsWith(arg, "--chip=")) {
      if (!parseChip(arg.substr(7), commandLine)) {
        error = "--chip takes a signature from 10 to 17 in hexadecimal, or none";
        return false;
      }
    } else if (startsWith(arg, "--fpga-bits=")) {
      const std::optional<int> bits = readDecimal(arg.substr(12));
      if (!bits || !platform::FpgaModel::validLength(*bits)) {
        error = "--fpga-bits takes a multiple of 8, at least 32";
        return false;
      }
      commandLine.fpgaBits = *bits;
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
      commandLine.portBase = static_cast<std::uint16_t>(*port & 0xFFFF);
      ++positional;
    } else if (positional == 1) {
      commandLine.fullScreen = readDecimal(arg).value_or(0) != 0;
      ++positional;
    } else {
      error = "too many arguments";
      return false;
    }
  }
  return true;
}

}  // namespace winkelvor
