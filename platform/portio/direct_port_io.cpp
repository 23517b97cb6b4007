#include "platform/portio/direct_port_io.h"

#include <cstdio>
#include <filesystem>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define PORTIO_AVAILABLE 1
#endif

namespace platform {
namespace {

// Where the kernel offers a parallel-port device, the way to it without root.
std::string deviceHint() {
  for (int number = 0; number < 8; ++number) {
    const std::string path = "/dev/parport" + std::to_string(number);
    std::error_code error;
    if (std::filesystem::exists(path, error)) return "; without root, as a member of the group lp, use --device=" + path;
  }
  return {};
}

}  // namespace

std::unique_ptr<DirectPortIo> DirectPortIo::open(std::span<const std::uint16_t> addresses, std::string& error) {
#ifdef PORTIO_AVAILABLE
  for (std::uint16_t address : addresses) {
    if (ioperm(address, 1, 1) != 0) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "winkelvor: no permission for port I/O at 0x%03x: it needs root or CAP_SYS_RAWIO, "
                    "or use the simulated adapter (--simulate)",
                    address);
      error = line + deviceHint();
      return nullptr;
    }
  }
  return std::unique_ptr<DirectPortIo>(new DirectPortIo());
#else
  (void)addresses;
  error = "winkelvor: this machine has no x86 port I/O; use the simulated adapter (--simulate)" + deviceHint();
  return nullptr;
#endif
}

#ifdef PORTIO_AVAILABLE
std::uint8_t DirectPortIo::in(std::uint16_t address) { return inb(address); }
void DirectPortIo::out(std::uint16_t address, std::uint8_t value) { outb(value, address); }
#else
std::uint8_t DirectPortIo::in(std::uint16_t) { return 0xFF; }
void DirectPortIo::out(std::uint16_t, std::uint8_t) {}
#endif

}  // namespace platform
