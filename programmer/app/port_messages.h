#pragma once

#include <string>

#include "platform/portio/direct_port_io.h"
#include "platform/portio/ppdev_port_io.h"

namespace winkelvor {

// One plain line each, saying why the port cannot be used and what to do about it.
std::string directPortRefused(const platform::DirectPortRefusal& refusal, const std::string& deviceOffered);
std::string ppdevRefused(const std::string& path, const platform::PpdevRefusal& refusal);
std::string ppdevStoppedWorking(const std::string& path, int error);

}  // namespace winkelvor
