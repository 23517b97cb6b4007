#pragma once

#include "platform/portio/port_io.h"
#include "platform/signals/termination_signals.h"

namespace winkelvor {

// Lets a termination signal stop a running operation at its next port access: every long
// operation touches the port all the time, so the program leaves at once.
class StoppingPort final : public platform::PortIo {
 public:
  explicit StoppingPort(platform::PortIo& target) : target_(target) {}

  std::uint8_t in(platform::PortRegister reg) override {
    platform::stopIfTerminated();
    return target_.in(reg);
  }
  void out(platform::PortRegister reg, std::uint8_t value) override {
    platform::stopIfTerminated();
    target_.out(reg, value);
  }

 private:
  platform::PortIo& target_;
};

}  // namespace winkelvor
