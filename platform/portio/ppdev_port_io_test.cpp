#include "platform/portio/ppdev_port_io.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A device whose claim fails with claimError, and whose data and status calls with ioError.
class RefusingDevice final : public ParportDevice {
 public:
  // With the default ioError of 0 only the claim can fail, which is all the refusal cases need.
  explicit RefusingDevice(int claimError, int ioError = 0) : claimError_(claimError), ioError_(ioError) {}
  int claimExclusively() override { return claimError_; }
  int release() override { return 0; }
  int setCompatibilityMode() override { return 0; }
  int setDataReverse(bool) override { return 0; }
  int writeData(std::uint8_t) override { return ioError_; }
  // Leaves the caller's byte as it was, as a failing read would.
  int readStatus(std::uint8_t&) override { return ioError_; }
  int readControl(std::uint8_t&) override { return 0; }
  int writeControl(std::uint8_t) override { return 0; }

 private:
  int claimError_;
  int ioError_;
};

TEST(PpdevPortIo, EachWayOfFailingHasItsOwnLine) {
  const struct {
    int openError;  // 0: the device opened, and its claim failed with claimError
    int claimError;
    const char* message;
  } cases[] = {
      {ENOENT, 0, "winkelvor: no parallel port at /dev/parport1 (is the parport_pc module loaded?)"},
      {EACCES, 0,
       "winkelvor: no permission to use /dev/parport1: it belongs to the group lp; join it (sudo adduser $USER lp) and "
       "log in again"},
      {0, ENXIO, "winkelvor: /dev/parport1 is held by another driver or program (a printer driver: sudo modprobe -r lp)"},
      {0, EBUSY, "winkelvor: /dev/parport1 is held by another driver or program (a printer driver: sudo modprobe -r lp)"},
      {EIO, 0, "winkelvor: cannot open /dev/parport1: Input/output error"},
      {0, EINVAL, "winkelvor: cannot claim /dev/parport1: Invalid argument"},
  };
  for (const auto& c : cases) {
    std::string error;
    std::unique_ptr<ParportDevice> device;
    // A case with an openError keeps the null pointer, which is how a failed opening reaches
    // attach.
    if (c.openError == 0) device = std::make_unique<RefusingDevice>(c.claimError);
    EXPECT_FALSE(PpdevPortIo::attach(std::move(device), c.openError, "/dev/parport1", 0x378, error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(PpdevPortIo, ACallThatFailsLaterIsKeptForTheEnd) {
  std::string error;
  auto port = PpdevPortIo::attach(std::make_unique<RefusingDevice>(0, ENODEV), 0, "/dev/parport0", 0x378, error);
  ASSERT_TRUE(port);
  // 0x37A is base 0x378 plus 2, the control register; the device's control calls return 0, so no
  // failure may show yet.
  port->out(0x37A, 0x0C);
  EXPECT_EQ(port->failure(), "");
  // The data write is the first call to return ENODEV, and the status read after it fails the same
  // way.
  port->out(0x378, 0x18);
  port->in(0x379);
  EXPECT_EQ(port->failure(), "winkelvor: /dev/parport0 stopped working: No such device");
}

TEST(PpdevPortIo, AMissingDeviceFileIsSaidSo) {
  std::string error;
  // The directory is missing too, so the result does not depend on the machine's ports.
  EXPECT_FALSE(PpdevPortIo::open("/nonexistent/parport0", 0x378, error));
  EXPECT_EQ(error, "winkelvor: no parallel port at /nonexistent/parport0 (is the parport_pc module loaded?)");
}

}  // namespace
}  // namespace platform
