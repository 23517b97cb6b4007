/*
 * Compares the messages with their full expected text, so a change of wording in port_messages.cpp
 * has to be made here too. Refusals are written as plain values, so no port or device is needed.
 */
#include "programmer/app/port_messages.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

TEST(PortMessages, EachWayOfFailingHasItsOwnLine) {
  // In each refusal the first value tells whether claiming failed (true) or opening (false), and
  // the second is the errno. EIO and EINVAL have no wording of their own, so their lines end in
  // the system's text from strerror.
  const struct {
    platform::PpdevRefusal refusal;
    const char* message;
  } cases[] = {
      {{false, ENOENT}, "winkelvor: no parallel port at /dev/parport1 (is the parport_pc module loaded?)"},
      {{false, EACCES},
       "winkelvor: no permission to use /dev/parport1: it belongs to the group lp; join it (sudo adduser $USER lp) and "
       "log in again"},
      {{true, ENXIO},
       "winkelvor: /dev/parport1 cannot be had exclusively: another driver uses it (a printer driver: sudo modprobe -r "
       "lp), or the port has gone"},
      {{true, EBUSY}, "winkelvor: /dev/parport1 is held by another driver or program (a printer driver: sudo modprobe -r lp)"},
      {{false, EIO}, "winkelvor: cannot open /dev/parport1: Input/output error"},
      {{true, EINVAL}, "winkelvor: cannot claim /dev/parport1: Invalid argument"},
  };
  for (const auto& c : cases) EXPECT_EQ(ppdevRefused("/dev/parport1", c.refusal), c.message);
  EXPECT_EQ(ppdevStoppedWorking("/dev/parport0", ENODEV), "winkelvor: /dev/parport0 stopped working: No such device");
}

TEST(PortMessages, DirectPortIoPointsToTheDeviceWhereThereIsOne) {
  EXPECT_EQ(directPortRefused({false, 0x378}, "/dev/parport0"),
            "winkelvor: no permission for port I/O at 0x378: it needs root or CAP_SYS_RAWIO, or use the simulated "
            "adapter (--simulate); without root, as a member of the group lp, use --device=/dev/parport0");
  // With no port I/O the address is unused, hence 0, and an empty device name must leave no hint
  // behind.
  EXPECT_EQ(directPortRefused({true, 0}, ""),
            "winkelvor: this machine has no x86 port I/O; use the simulated adapter (--simulate)");
}

TEST(PortMessages, DirectPortIoOnlyAtTheMachinesParallelPorts) {
  // The second port has four digits, which shows that %03x sets a least width and cuts nothing
  // off: it prints as 0xd000.
  const std::vector<std::uint16_t> ports{0x378, 0xD000};
  EXPECT_EQ(directPortNotAllowed(0x378, ports), "");
  EXPECT_EQ(directPortNotAllowed(0xD000, ports), "");
  // 0x020 keeps its leading zero in the message through the same format.
  for (std::uint16_t address : {0x020, 0xCF8, 0x278})
    EXPECT_EQ(directPortNotAllowed(address, ports),
              FormatLine("winkelvor: 0x%03x is no parallel port of this machine (it has 0x378, 0xd000); give one of "
                         "those, or use --device=/dev/parportN",
                         address));
}

}  // namespace
}  // namespace winkelvor
