/*
 * Gets the kernel's permission for the port's registers, then reads and writes them directly. The
 * constructor is private, so a caller obtains an object through open(), which grants all four
 * registers before in() or out() can run. On other processors open() refuses.
 */
#include "platform/portio/direct_port_io.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define PORTIO_AVAILABLE 1
#endif

namespace platform {
namespace {

constexpr PortRegister kRegisters[] = {PortRegister::Data, PortRegister::Status, PortRegister::Control,
                                       PortRegister::ExtendedControl};

}  // namespace

std::uint16_t DirectPortIo::address(std::uint16_t portBase, PortRegister reg) {
  switch (reg) {
    case PortRegister::Status: return static_cast<std::uint16_t>(portBase + 1);
    case PortRegister::Control: return static_cast<std::uint16_t>(portBase + 2);
    // For a base of 0x378 this is 0x77A.
    case PortRegister::ExtendedControl: return static_cast<std::uint16_t>(portBase + 0x402);
    default: return portBase;
  }
}

std::unique_ptr<DirectPortIo> DirectPortIo::open(std::uint16_t portBase, DirectPortRefusal& refusal) {
#ifdef PORTIO_AVAILABLE
  // One request per register, as the extended control register lies far from the other three.
  for (PortRegister reg : kRegisters) {
    if (ioperm(address(portBase, reg), 1, 1) != 0) {
      refusal.address = address(portBase, reg);
      return nullptr;
    }
  }
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<DirectPortIo>(new DirectPortIo(portBase));
#else
  (void)portBase;
  (void)kRegisters;
  refusal.noPortIo = true;
  return nullptr;
#endif
}

#ifdef PORTIO_AVAILABLE
std::uint8_t DirectPortIo::in(PortRegister reg) { return inb(address(portBase_, reg)); }
void DirectPortIo::out(PortRegister reg, std::uint8_t value) { outb(value, address(portBase_, reg)); }
#else
std::uint8_t DirectPortIo::in(PortRegister) { return 0xFF; }
void DirectPortIo::out(PortRegister, std::uint8_t) {}
#endif

}  // namespace platform
