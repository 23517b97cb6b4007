/*
 * Runs the FPGA load and the input test against simulated hardware and checks the messages,
 * colours and port writes they leave behind. One rig drives a simulated FPGA that counts bits and
 * checks a CRC-32, for loads that should succeed or fail as real ones would. The other replays a
 * script of status bytes, for sequences the simulated FPGA would not give. Both build the
 * programmer on top of their port and screen and start it before a load, so a test only picks the
 * input and looks at the outcome.
 */
#include <deque>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/files/testing/peak_memory.h"
#include "platform/files/testing/temp_dir.h"
#include "programmer/app/fpga_bootstrap.h"
#include "programmer/app/programmer.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A configuration the simulated FPGA accepts: the body followed by its CRC-32.
Bytes withCrc(Bytes body) {
  // The inner call with a null buffer returns the starting value that zlib wants for a new
  // checksum.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), body.data(), static_cast<uInt>(body.size()));
  // Lowest byte first: a CRC of 0x12345678 is appended as 78 56 34 12.
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
  return body;
}

// The base class is built first, so link, screen and flash exist when the programmer takes them.
struct Rig : testing::FlashRig {
  Programmer programmer{link, screen, flash};
  explicit Rig(std::int64_t fpgaBits) : FlashRig(-1, testing::kTestLimits, fpgaBits) { programmer.Start(); }
  // Data-register writes after the first one of the given value.
  std::vector<std::uint8_t> linesAfter(std::uint8_t marker) const {
    // A write is collected before it is compared with the marker, so the first marker itself is
    // left out while later writes of the same value are kept.
    std::vector<std::uint8_t> lines;
    bool seen = false;
    for (const platform::PortAccess& a : port.accesses()) {
      if (!a.write || a.reg != platform::PortRegister::Data) continue;
      if (seen) lines.push_back(a.value);
      seen = seen || a.value == marker;
    }
    return lines;
  }
};

TEST(FpgaLoad, AcceptedConfigurationRaisesDone) {
  const Bytes configuration = withCrc(Bytes(60, 0x5A));
  // The FPGA counts bits: 60 body bytes and 4 CRC bytes make 64 bytes, or 512 bits.
  Rig rig(static_cast<std::int64_t>(configuration.size()) * 8);
  LoadConfiguration(rig.programmer.session(), configuration.data(), static_cast<int>(configuration.size()));
  const Strings expected{"FPGA /PROGRAM pulsed.", "FPGA /DONE = '0'", "FPGA /INIT = '1'",
                         "Loading configuration : 100.0%", "FPGA bootstrap OK !"};
  EXPECT_EQ(rig.messages(), expected);
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_GOOD);
  EXPECT_EQ(rig.adapter.lines(), LINES_FPGA_END);
  // Index 0 is the load's own first access, so this also relies on starting the programmer without
  // touching the port.
  EXPECT_EQ(rig.port.accesses()[0].value, LINES_FPGA_IDLE);
  EXPECT_EQ(rig.port.accesses()[1].value, LINES_FPGA_PROGRAM);
  EXPECT_EQ(rig.port.accesses()[2].value, LINES_FPGA_IDLE);
}

TEST(FpgaLoad, AnFpgaThatNeverRaisesInitOrDoneEndsTheLoadWithItsMessage) {
  const struct {
    FpgaFaults faults;
    const char* message;
  } cases[] = {
      {{.initStaysLow = true}, "FPGA INIT did not go high within 1 s."},
      {{.doneStaysLow = true}, "FPGA DONE did not go high within 1 s."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Bytes configuration = withCrc(Bytes(60, 0x5A));
    Rig rig(static_cast<std::int64_t>(configuration.size()) * 8);
    rig.adapter.fpga()->setFaults(c.faults);
    LoadConfiguration(rig.programmer.session(), configuration.data(), static_cast<int>(configuration.size()));
    EXPECT_EQ(rig.messages().back(), c.message);
    EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
  }
}

TEST(FpgaLoad, RejectedConfigurationIsACrcError) {
  Bytes configuration = withCrc(Bytes(60, 0x5A));
  // One flipped body bit breaks the match with the CRC while the length stays at 512 bits, so the
  // load ends in a CRC error and not in a wait for missing data.
  configuration[10] ^= 0x01;
  Rig rig(static_cast<std::int64_t>(configuration.size()) * 8);
  LoadConfiguration(rig.programmer.session(), configuration.data(), static_cast<int>(configuration.size()));
  EXPECT_EQ(rig.messages().back(), "FPGA reports CRC error !");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
  // Bytes go out from the top bit down, so bit 0 of the last byte is the last value on the data
  // line; the clock is still high after it.
  const int lastBit = configuration.back() & 1;
  EXPECT_EQ(rig.adapter.lines(), (lastBit ? 0x3E : 0x3C) | LINE_CLOCK) << "the lines keep the last data value";
}

TEST(FpgaLoad, Byte0x81IsClockedOutMostSignificantBitFirst) {
  Rig rig(64);  // expects more: the load ends early and DONE stays low
  const Bytes configuration{0x81};
  LoadConfiguration(rig.programmer.session(), configuration.data(), 1);
  // After the pulse's closing write, the data alone.
  const std::vector<std::uint8_t> data = rig.linesAfter(LINES_FPGA_PROGRAM);
  // The first value closes the pulse. Then each bit takes two writes, data with the clock low and
  // the same data with it high: 1 gives 3E 3F and 0 gives 3C 3D. 0x81 is 10000001, hence one pair
  // for 1, six for 0 and one for 1.
  const std::vector<std::uint8_t> expected{LINES_FPGA_IDLE, 0x3E, 0x3F, 0x3C, 0x3D, 0x3C, 0x3D, 0x3C, 0x3D,
                                           0x3C, 0x3D, 0x3C, 0x3D, 0x3C, 0x3D, 0x3E, 0x3F};
  EXPECT_EQ(data, expected);
  EXPECT_EQ(rig.messages().back(), "FPGA DONE did not go high within 1 s.");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
}

TEST(FpgaLoad, WithoutAnFpgaInitNeverRises) {
  Rig rig(0);
  LoadConfiguration(rig.programmer.session(), nullptr, 0);
  EXPECT_EQ(rig.messages(), (Strings{"FPGA /PROGRAM pulsed.", "FPGA /DONE = '0'", "FPGA INIT did not go high within 1 s."}));
}

// Status reads answered in order from a script; the last answer repeats.
class ScriptedInputs final : public platform::PortIo {
 public:
  explicit ScriptedInputs(std::deque<std::uint8_t> answers) : answers_(std::move(answers)) {}
  std::uint8_t in(platform::PortRegister) override {
    const std::uint8_t answer = answers_.front();
    // The last answer stays in the queue, so a polling loop can read on without end; the script
    // must hold at least one answer.
    if (answers_.size() > 1) answers_.pop_front();
    return answer;
  }
  void out(platform::PortRegister, std::uint8_t value) override { written.push_back(value); }
  std::vector<std::uint8_t> written;

 private:
  std::deque<std::uint8_t> answers_;
};

// Members are built in the order declared, and each takes references to earlier ones, so clock and
// port must stay above link, and link and screen above flash and programmer.
struct ScriptedRig {
  platform::VirtualClock clock;
  ScriptedInputs port;
  platform::MemoryConsole console{80, 25};
  Screen screen{console, 0x378};
  PortLink link{port, clock};
  FlashChip flash{link, screen};
  Programmer programmer{link, screen, flash};
  explicit ScriptedRig(std::deque<std::uint8_t> answers) : port(std::move(answers)) { programmer.Start(); }
  std::string newest() const { return console.text(1, 18, 40); }
};

// In these status bytes a set bit means a low line: 0x20 is DONE low and 0x40 is INIT low. So 0x20
// reads as DONE low with INIT high, 0x00 as both high, and 0x60 as both low.
TEST(FpgaLoad, AnEmptyConfigurationEndsByInit) {
  // DONE low, then INIT high, then after the (empty) data INIT and DONE high: success.
  ScriptedRig good({0x20, 0x20, 0x00});
  LoadConfiguration(good.programmer.session(), nullptr, 0);
  EXPECT_EQ(good.newest().substr(0, 19), "FPGA bootstrap OK !");
  EXPECT_EQ(good.port.written, (std::vector<std::uint8_t>{0x3C, 0x38, 0x3C, 0x3D}));
  // INIT low after the data: CRC error.
  ScriptedRig bad({0x20, 0x20, 0x60});
  LoadConfiguration(bad.programmer.session(), nullptr, 0);
  EXPECT_EQ(bad.newest().substr(0, 24), "FPGA reports CRC error !");
}

TEST(FpgaLoad, DoneThatNeverFallsEndsTheLoadAfterASecond) {
  // DONE reads high from the start and the answer repeats, so the load gives up at its first wait.
  ScriptedRig rig({0x00});
  LoadConfiguration(rig.programmer.session(), nullptr, 0);
  EXPECT_EQ(rig.newest().substr(0, 36), "FPGA DONE did not go low within 1 s.");
  EXPECT_GE(rig.clock.nowUs(), FPGA_ANSWER_LIMIT_US);
  // The margin of 100 ms of virtual time allows for the polling step but not for a second wait.
  EXPECT_LT(rig.clock.nowUs(), FPGA_ANSWER_LIMIT_US + 100'000);
}

// A file larger than any configuration is refused by its size: nothing of it is read, nothing is
// sent, and memory stays as it was. The file is sparse, so it costs no disk.
TEST(FpgaLoad, AFileLargerThanAnyConfigurationIsRefusedBeforeItIsRead) {
  files::testing::TempDir temp("fpga_big");
  const std::string path = temp.path("huge.bit");
  // The empty file must exist first, since truncate only resizes; growing it leaves a hole that
  // takes no disk blocks.
  files::testing::TempDir::write(path, {});
  // Just past the bound, and past what a 32-bit size could hold.
  for (const std::uint64_t size : {(std::uint64_t{64} << 20) + 1, (std::uint64_t{1} << 32) + 1}) {
    SCOPED_TRACE(size);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
    Rig rig(64);
    rig.programmer.session().state().fileName = path;
    const std::string expected = "Configuration file too big (" + std::to_string(size) + " bytes), FPGAs take at most 64 MB.";
    // Taken before the load, so that even a single port access during it shows up as a difference.
    const std::size_t accesses = rig.port.accesses().size();
    const files::testing::PeakMemory peak = files::testing::peakMemoryOf([&] {
      const bool loaded = LoadConfigurationFile(rig.programmer.session());
      return !loaded && rig.messages().back() == expected && rig.port.accesses().size() == accesses ? 0 : 1;
    });
    EXPECT_EQ(peak.status, 0);
    // Both files exceed 64 MB, so holding either one in memory would go well past this 16 MB
    // limit.
    EXPECT_LT(peak.growthKb, 16 * 1024);
  }
}

TEST(InputTest, SamplesInGreenUntilEscape) {
  ScriptedRig rig({0x78});
  // The x must not end the test; only the ESC after it does, which gives exactly two samples.
  rig.console.queueKeys("x\x1b");
  rig.programmer.TestInputs();
  EXPECT_EQ(rig.console.text(1, 15, 16), "Hit ESC to exit.");
  EXPECT_EQ(rig.console.text(1, 16, 8), "INP : 78");
  EXPECT_EQ(rig.console.text(1, 17, 8), "INP : 78");
  EXPECT_EQ(rig.console.attribute(1, 17), ATTR_GOOD);
  EXPECT_EQ(rig.console.text(1, 18, 15), "Test input END.");
  EXPECT_EQ(rig.port.written.back(), LINES_TEST);
  // One wait follows each of the two samples, 666000 us in all; a third sample would add another
  // 333000.
  EXPECT_EQ(rig.clock.waitedUs(), 2 * 333'000) << "no sample after the wait that saw ESC";
}

}  // namespace
}  // namespace winkelvor
