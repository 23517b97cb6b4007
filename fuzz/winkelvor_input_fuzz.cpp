// winkelvor's input files: any file written into the simulated chip near its end (so that longer
// files are cut), written again changing only what differs, compared with the chip, and loaded
// into a simulated FPGA. The second write must find nothing to change, and what was written must
// compare equal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_file.h"
#include "programmer/app/programmer.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/sim/fpga_model.h"

namespace {

constexpr int kSmallestChip = 0x10;             // 128 KB
constexpr const char* kNearTheEnd = "1FC00";     // 1 KB before the end of that chip

// The FPGA takes exactly the file's bits where it can: one that waits for more bits polls its
// lines for a whole (virtual) second, which would only slow the search down.
std::int64_t fpgaBitsFor(std::size_t size) {
  const auto bits = static_cast<std::int64_t>(size) * 8;
  return winkelvor::FpgaModel::validLength(bits) ? bits : 0;
}

struct Rig : winkelvor::testing::FlashRig {
  winkelvor::Programmer programmer{link, screen, flash};
  explicit Rig(std::size_t size) : FlashRig(kSmallestChip, winkelvor::testing::kTestLimits, fpgaBitsFor(size)) {
    programmer.Start();
  }
  // Runs one menu key with the typed replies in order; returns the last message it left.
  std::string run(char key, std::initializer_list<std::string> replies) {
    for (const std::string& reply : replies) console.queueLine(reply);
    programmer.RunKey(key);
    const std::vector<std::string> shown = messages();
    return shown.empty() ? "" : shown.back();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeInputFile(data, size);
  Rig rig(size);
  rig.run('1', {});
  if (rig.run('3', {kNearTheEnd, file, "n", "n"}) != "Program OK") fuzz::finding("writing the file failed");
  // Writing it again, only what changed, finds nothing to change.
  if (rig.run('3', {kNearTheEnd, file, "n", "y"}).rfind("Changed only: programmed 0 of ", 0) != 0)
    fuzz::finding("writing the same file again changed the chip");
  // A match is claimed only for a whole file: an empty one, or the part past the chip's end, is
  // never compared.
  const std::size_t room = 0x20000 - 0x1FC00;
  const std::string compared = size == 0 ? "The file is empty: nothing to compare."
                               : size > room
                                   ? std::to_string(size - room) +
                                         " bytes of the file lie beyond the chip's end and were not compared."
                                   : "EEPROM matches file, all OK";
  if (rig.run('5', {kNearTheEnd, file}) != compared) fuzz::finding("the chip does not hold what was written");
  rig.run('F', {file});
  return 0;
}
