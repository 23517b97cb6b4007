#include "programmer/app/crash_switch_off.h"

#include "platform/signals/termination_signals.h"
#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

platform::PortIo* crashPort = nullptr;

// One data-register write: an outb or one ioctl, both safe in a signal handler.
void switchOff() { crashPort->out(platform::PortRegister::Data, LINES_OFF); }

}  // namespace

void SwitchOffOnCrash(platform::PortIo& port) {
  crashPort = &port;
  platform::catchCrashes(switchOff);
}

}  // namespace winkelvor
