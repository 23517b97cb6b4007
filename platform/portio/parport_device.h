#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The calls of the kernel's parallel-port device (ppdev) that the port backend makes, so that
// tests can stand in for the device. Each returns 0 or the error number of the failed call.
class ParportDevice {
 public:
  virtual ~ParportDevice() = default;
  virtual int claimExclusively() = 0;                 // PPEXCL, then PPCLAIM
  virtual int release() = 0;                          // PPRELEASE
  virtual int setCompatibilityMode() = 0;             // PPSETMODE IEEE1284_MODE_COMPAT
  virtual int setDataReverse(bool reverse) = 0;       // PPDATADIR
  virtual int writeData(std::uint8_t value) = 0;      // PPWDATA
  virtual int readStatus(std::uint8_t& value) = 0;    // PPRSTATUS
  virtual int readControl(std::uint8_t& value) = 0;   // PPRCONTROL
  virtual int writeControl(std::uint8_t value) = 0;   // PPWCONTROL
};

// Opens a /dev/parportN device; null with the error number when it cannot be opened.
std::unique_ptr<ParportDevice> openParportDevice(const std::string& path, int& error);
// The first /dev/parportN the kernel offers, or empty.
std::string firstParportDevice();

}  // namespace platform
