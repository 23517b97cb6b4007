#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/portio/direct_port_io.h"
#include "platform/portio/ppdev_port_io.h"

namespace winkelvor {

// One plain line each, saying why the port cannot be used and what to do about it.
std::string directPortRefused(const platform::DirectPortRefusal& refusal, const std::string& deviceOffered);
// Direct port I/O is allowed only at the machine's own parallel ports: any other address could be
// a device that no one should write to. Empty when portBase is one of them.
std::string directPortNotAllowed(std::uint16_t portBase, const std::vector<std::uint16_t>& parallelPorts);
std::string ppdevRefused(const std::string& path, const platform::PpdevRefusal& refusal);
std::string ppdevStoppedWorking(const std::string& path, int error);

}  // namespace winkelvor
