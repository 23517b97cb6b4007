#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/console/memory_console.h"
#include "platform/portio/recording_port_io.h"
#include "programmer/sim/simulated_adapter.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/lines.h"
#include "programmer/port/port_link.h"
#include "programmer/screenstuff/screen.h"

namespace winkelvor::testing {

// One SPI command as the chip saw it: the bytes shifted out from opcode on.
using Transaction = std::vector<std::uint8_t>;

// The commands in a list of port accesses, rebuilt from the data-register writes.
std::vector<Transaction> transactions(const std::vector<platform::PortAccess>& accesses);

// A signature that no listed chip answers, given to a chip whose JEDEC ID has no capacity code.
inline constexpr int kUnlistedSignature = 0x30;
// The simulated chip answering a signature from 0x10 to 0x17 or kUnlistedSignature; null for -1,
// an empty socket.
std::unique_ptr<SpiFlashModel> simulatedChip(int signature, platform::Clock& clock);

// Data for writes: varied bytes, none of whose pages is all FF.
inline std::vector<std::uint8_t> pattern(int count) {
  std::vector<std::uint8_t> data(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 1);
  return data;
}

// Opcode, address and data length of every command with the given opcode.
inline std::vector<std::pair<int, std::size_t>> commandsWith(const std::vector<Transaction>& all, std::uint8_t opcode) {
  std::vector<std::pair<int, std::size_t>> found;
  for (const Transaction& t : all)
    if (!t.empty() && t[0] == opcode) found.emplace_back(t.size() >= 4 ? (t[1] << 16 | t[2] << 8 | t[3]) : -1, t.size());
  return found;
}

// Bounds above the simulated chip's times but short enough for tests on virtual time.
inline constexpr FlashWaitLimits kTestLimits{1'000, 10'000, 1'000'000, 20'000'000};

// A port on which every SPI command costs commandUs of virtual time when it ends (the lines
// go back to idle), so that slow links and long waits take few polls.
struct SlowPort final : platform::PortIo {
  platform::PortIo& target;
  platform::Clock& clock;
  std::int64_t commandUs;
  SlowPort(platform::PortIo& t, platform::Clock& c, std::int64_t us) : target(t), clock(c), commandUs(us) {}
  std::uint8_t in(platform::PortRegister a) override { return target.in(a); }
  void out(platform::PortRegister a, std::uint8_t v) override {
    target.out(a, v);
    if (v == LINES_IDLE) clock.spendUs(commandUs);
  }
};

// A powered simulated chip (or an empty socket) and perhaps an FPGA behind a recording port, on an 80 x 25 screen.
struct FlashRig {
  platform::VirtualClock clock;
  SimulatedAdapter adapter;
  platform::RecordingPortIo port{adapter};
  platform::MemoryConsole console{80, 25};
  Screen screen{console, 0x378};
  PortLink link{port, clock};
  FlashChip flash;

  // signature -1: an empty socket; fpgaBits 0: no FPGA wired.
  explicit FlashRig(int signature = 0x14, FlashWaitLimits limits = kTestLimits, std::int64_t fpgaBits = 0);
  // A simulated chip of the table; the flash layer takes the chip's own limits unless given others.
  explicit FlashRig(const ChipInfo& chip, std::optional<FlashWaitLimits> limits = std::nullopt);
  SpiFlashModel& chip() { return *adapter.chip(); }
  std::vector<Transaction> commands() const { return transactions(port.accesses()); }
  // The message area from its oldest row to its newest, trailing blanks cut.
  std::vector<std::string> messages() const;

 private:
  using ChipMaker = std::function<std::unique_ptr<SpiFlashModel>(platform::Clock&)>;
  FlashRig(const ChipMaker& makeChip, std::optional<FlashWaitLimits> limits, std::int64_t fpgaBits);
};

}  // namespace winkelvor::testing
