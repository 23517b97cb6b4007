/*
 * Words the failures to reach the parallel port as single lines for the user, without a newline at
 * the end. For direct port I/O, one function checks the address against the machine's own ports
 * and another explains a refused access. For a device file, one covers refusals to open or claim
 * it, and the last covers errors once it is in use. None of them keeps state or prints; each
 * returns its text.
 */
#include "programmer/app/port_messages.h"

#include "programmer/report/message_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace winkelvor {
namespace {

// Where the kernel offers a parallel-port device, the way to it without root.
std::string deviceHint(const std::string& deviceOffered) {
  if (deviceOffered.empty()) return {};
  return "; without root, as a member of the group lp, use --device=" + deviceOffered;
}

}  // namespace

std::string directPortRefused(const platform::DirectPortRefusal& refusal, const std::string& deviceOffered) {
  // Comes first because the address plays no part in this case: root rights would not help here.
  if (refusal.noPortIo)
    return "winkelvor: this machine has no x86 port I/O; use the simulated adapter (--simulate)" +
           deviceHint(deviceOffered);
  // Only text of bounded length goes through this buffer. The hint, whose path can have any
  // length, is added outside it as a string.
  char line[200];
  std::snprintf(line, sizeof line,
                "winkelvor: no permission for port I/O at 0x%03x: it needs root or CAP_SYS_RAWIO, "
                "or use the simulated adapter (--simulate)",
                refusal.address);
  return line + deviceHint(deviceOffered);
}

std::string directPortNotAllowed(std::uint16_t portBase, const std::vector<std::uint16_t>& parallelPorts) {
  // Only an exact match with a listed base passes: with 0x378 in the list, 0x37a is still refused.
  if (std::find(parallelPorts.begin(), parallelPorts.end(), portBase) != parallelPorts.end()) return {};
  std::string known;
  for (std::uint16_t port : parallelPorts) known += FormatLine("%s0x%03x", known.empty() ? "" : ", ", port);
  return FormatLine("winkelvor: 0x%03x is no parallel port of this machine (it has %s); give one of those, or use "
                    "--device=/dev/parportN",
                    portBase, known.c_str());
}

std::string ppdevRefused(const std::string& path, const platform::PpdevRefusal& refusal) {
  // The step matters as much as the error number: ENXIO on opening means there is no port, but on
  // claiming it can also mean that another driver has it.
  if (refusal.claiming) {
    if (refusal.error == EBUSY)
      return "winkelvor: " + path + " is held by another driver or program (a printer driver: sudo modprobe -r lp)";
    // The kernel gives ENXIO both when another driver keeps the port from being had exclusively
    // and when the port itself has gone.
    if (refusal.error == ENXIO)
      return "winkelvor: " + path + " cannot be had exclusively: another driver uses it (a printer driver: sudo "
             "modprobe -r lp), or the port has gone";
    return "winkelvor: cannot claim " + path + ": " + std::strerror(refusal.error);
  }
  switch (refusal.error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "winkelvor: no parallel port at " + path + " (is the parport_pc module loaded?)";
    case EACCES:
    case EPERM:
      return "winkelvor: no permission to use " + path +
             ": it belongs to the group lp; join it (sudo adduser $USER lp) and log in again";
    default:
      return "winkelvor: cannot open " + path + ": " + std::strerror(refusal.error);
  }
}

std::string ppdevStoppedWorking(const std::string& path, int error) {
  return "winkelvor: " + path + " stopped working: " + std::strerror(error);
}

}  // namespace winkelvor
