/*
 * Finds parallel port base addresses by parsing the kernel's port table, with fixed bases to fall
 * back on.
 */
#include "platform/portio/parallel_ports.h"

#include <fstream>
#include <iterator>
#include <string>

namespace platform {

std::vector<std::uint16_t> parallelPortBases(std::string_view ioports) {
  std::vector<std::uint16_t> bases;
  while (!ioports.empty()) {
    const std::size_t end = ioports.find('\n');
    std::string_view line = ioports.substr(0, end);
    // The line is cut off before it is examined, so every continue below still moves on.
    ioports = end == std::string_view::npos ? std::string_view{} : ioports.substr(end + 1);
    const std::size_t colon = line.find(" : ");
    if (colon == std::string_view::npos || line.substr(colon + 3).rfind("parport", 0) != 0) continue;
    const std::size_t first = line.find_first_not_of(' ');
    unsigned long base = 0;
    try {
      // "  0378-037a : parport0" yields "0378", read as hexadecimal 0x378.
      base = std::stoul(std::string(line.substr(first, line.find('-') - first)), nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    if (base != 0 && base <= 0xFFFF) bases.push_back(static_cast<std::uint16_t>(base));
  }
  return bases;
}

std::vector<std::uint16_t> machineParallelPorts() {
  std::ifstream file("/proc/ioports");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::uint16_t> bases = parallelPortBases(text);
  // A file that cannot be opened reads as empty text and ends up here too.
  if (bases.empty()) bases = {0x378, 0x278, 0x3BC};
  return bases;
}

}  // namespace platform
