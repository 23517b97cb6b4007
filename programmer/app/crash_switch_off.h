#pragma once

#include "platform/portio/port_io.h"

namespace winkelvor {

// Should the program crash or abort, the adapter's lines are switched off first: a powered chip
// must not be left behind. The port itself is released by the kernel as the process ends.
void SwitchOffOnCrash(platform::PortIo& port);

}  // namespace winkelvor
