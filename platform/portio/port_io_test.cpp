#include "platform/portio/ppdev_port_io.h"

#include "platform/portio/direct_port_io.h"
#include "platform/portio/parallel_ports.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A device whose claim fails with claimError, and whose data and status calls with ioError.
class RefusingDevice final : public ParportDevice {
 public:
  // An error of 0 means success, so by default only the claim can fail.
  explicit RefusingDevice(int claimError, int ioError = 0) : claimError_(claimError), ioError_(ioError) {}
  int claimExclusively() override { return claimError_; }
  int release() override { return 0; }
  int setCompatibilityMode() override { return 0; }
  int setDataReverse(bool) override { return 0; }
  int writeData(std::uint8_t) override { return ioError_; }
  int readStatus(std::uint8_t&) override { return ioError_; }
  int readControl(std::uint8_t&) override { return 0; }
  int writeControl(std::uint8_t) override { return 0; }

 private:
  int claimError_;
  int ioError_;
};

TEST(PpdevPortIo, TellsWhetherTheOpeningOrTheClaimFailed) {
  PpdevRefusal refusal;
  // No device together with an error number stands for a failed opening.
  EXPECT_FALSE(PpdevPortIo::attach(nullptr, EACCES, refusal));
  EXPECT_FALSE(refusal.claiming);
  EXPECT_EQ(refusal.error, EACCES);
  // The same refusal is used again, so claiming has to change from false to true.
  EXPECT_FALSE(PpdevPortIo::attach(std::make_unique<RefusingDevice>(EBUSY), 0, refusal));
  EXPECT_TRUE(refusal.claiming);
  EXPECT_EQ(refusal.error, EBUSY);
}

TEST(PpdevPortIo, ACallThatFailsLaterIsKeptForTheEnd) {
  PpdevRefusal refusal;
  auto port = PpdevPortIo::attach(std::make_unique<RefusingDevice>(0, ENODEV), 0, refusal);
  ASSERT_TRUE(port);
  // Control writes succeed on this device, so no failure may be recorded yet.
  port->out(PortRegister::Control, 0x0C);
  EXPECT_EQ(port->failure(), 0);
  // out() returns nothing; the error can only be seen through failure() afterwards.
  port->out(PortRegister::Data, 0x18);
  port->in(PortRegister::Status);
  EXPECT_EQ(port->failure(), ENODEV);
}

TEST(PpdevPortIo, AMissingDeviceFileIsSaidSo) {
  PpdevRefusal refusal;
  EXPECT_FALSE(PpdevPortIo::open("/nonexistent/parport0", refusal));
  EXPECT_FALSE(refusal.claiming);
  EXPECT_EQ(refusal.error, ENOENT);
}

TEST(ParallelPorts, OnlyTheParportRangesOfTheIoPortTable) {
  const char* table =
      "0000-0cf7 : PCI Bus 0000:00\n"
      "  0020-0021 : pic1\n"
      "  0378-037a : parport0\n"
      "  03c0-03df : vga+\n"
      "  0778-077a : parport0\n"
      "d000-d007 : parport1\n"
      "0cf8-0cff : PCI conf1\n";
  // Both ranges of parport0 count, in table order, and the 0000 start of the PCI line does no harm
  // because its name does not match.
  EXPECT_EQ(parallelPortBases(table), (std::vector<std::uint16_t>{0x378, 0x778, 0xD000}));
  // As an ordinary user reads it, the table shows no addresses.
  EXPECT_EQ(parallelPortBases("  0000-0000 : parport0\n  0000-0000 : pic1\n"), std::vector<std::uint16_t>{});
  // Holds on every machine, because the classic bases step in when the table gives none.
  EXPECT_FALSE(machineParallelPorts().empty());
}

TEST(DirectPortIo, RegistersFollowThePortBase) {
  EXPECT_EQ(DirectPortIo::address(0x278, PortRegister::Data), 0x278);
  EXPECT_EQ(DirectPortIo::address(0x278, PortRegister::Status), 0x279);
  // 0x278 + 2 = 0x27A.
  EXPECT_EQ(DirectPortIo::address(0x278, PortRegister::Control), 0x27A);
  // The ECP extended control register sits at base + 0x402.
  EXPECT_EQ(DirectPortIo::address(0x278, PortRegister::ExtendedControl), 0x67A);
}

}  // namespace
}  // namespace platform
