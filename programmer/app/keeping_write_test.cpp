// Writes that keep the bytes beside their file: stopped at any point, or failing, they lose none.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/app/keeping_write.h"
#include "programmer/app/testing/keep_rig.h"
#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::CaughtSignals;
using testing::KeepRig;
using testing::kFileEnd;
using testing::kFileFirst;
using testing::kUnitsEnd;
using testing::kUnitsFirst;

// A stop while the chip begins each of its programs and erases in turn, to the end of the run:
// every kept byte survives, and the position said holds the file up to there and no further. The
// kept bytes lie at both ends of both units and beside the file (the rest is erased, which keeps
// the runs short).
TEST(KeepingWrite, AStopAtAnyPointLosesNoKeptByteAndSaysHowFarTheFileGot) {
  const CaughtSignals caught;
  for (bool changedOnly : {false, true}) {
    bool stopped = true;
    for (int stopAt = 0; stopped; ++stopAt) {
      SCOPED_TRACE(std::string(changedOnly ? "changed only" : "erase") + ", stop at " + std::to_string(stopAt));
      KeepRig rig(stopAt);
      for (int page = kUnitsFirst; page < kUnitsEnd; page += 0x100)
        if (page != 0x1000 && page != 0x1F00 && page != 0x2200 && page != 0x2F00)
          std::fill_n(rig.before.begin() + page, 0x100, 0xFF);
      rig.chip().memory() = rig.before;
      stopped = false;
      try {
        EXPECT_EQ(rig.write(changedOnly), ProgramResult::Programmed);
      } catch (const platform::Terminated&) {
        stopped = true;
      }
      platform::forgetTermination();
      EXPECT_EQ(rig.lostKept(), -1);
      if (!stopped) continue;
      const std::optional<ProgramPosition>& at = rig.stoppingFlash.stoppedAt();
      const Bytes& memory = rig.chip().memory();
      if (!at) {
        EXPECT_TRUE(memory == rig.before) << "stopped before programming, nothing may change";
        continue;
      }
      EXPECT_EQ(at->end, kFileEnd);
      const Bytes file = rig.file();
      ASSERT_GE(at->reached, kFileFirst);
      EXPECT_TRUE(std::equal(file.begin(), file.begin() + (at->reached - kFileFirst), memory.begin() + kFileFirst));
      if (at->reached < kFileEnd) {
        EXPECT_NE(memory[static_cast<std::size_t>(at->reached)], file[static_cast<std::size_t>(at->reached - kFileFirst)])
            << "the file reaches past the position said";
      }
    }
  }
}

// A failure after an erase writes back every kept byte the chip still takes; the rest are named
// and saved beside the input file as the chip held them, never over an earlier copy.
TEST(KeepingWrite, AFailureWritesBackWhatItCanAndSavesACopyOfTheRest) {
  const struct {
    const char* name;
    FlashFaults faults;
    int lostFirst;  // the kept bytes from here to lostLast cannot be written back
    int lostLast;
    const char* lost;
  } cases[] = {
      {"a bit that will not program", {.stuckAddress = 0x1010, .stuckBits = 0x01}, 0x1010, 0x1010,
       "00001010 - 00001010"},
      {"a chip that stays busy", {.stuckBusy = true}, kUnitsFirst, kFileFirst - 1, "00001000 - 00001f7f"},
  };
  for (const auto& c : cases) {
    for (bool changedOnly : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (changedOnly ? ", changed only" : ", erase"));
      KeepRig rig;
      rig.before[static_cast<std::size_t>(c.lostFirst)] = 0x00;  // its bit 0 must be programmed
      rig.chip().memory() = rig.before;
      rig.chip().setFaults(c.faults);
      const std::string name = FormatLine("winkelvor-kept-%08x", static_cast<unsigned>(c.lostFirst));
      std::ofstream(rig.dir / (name + ".bin")) << "earlier";
      EXPECT_EQ(rig.write(changedOnly), ProgramResult::Failed);
      for (int a = kUnitsFirst; a < kUnitsEnd; ++a) {
        const bool lost = a >= c.lostFirst && a <= c.lostLast;
        if (!lost && (a < kFileFirst || a >= kFileEnd)) {
          ASSERT_EQ(rig.chip().memory()[static_cast<std::size_t>(a)], rig.before[static_cast<std::size_t>(a)]) << a;
        }
      }
      const std::vector<std::string> shown = rig.messages();
      ASSERT_GE(shown.size(), 2u);
      EXPECT_EQ(shown[shown.size() - 2], "Kept bytes that could not be written back: " + std::string(c.lost));
      EXPECT_EQ(shown.back().rfind("A copy of what belongs in " + std::string(c.lost) + ": /", 0), 0u)
          << shown.back();
      std::ifstream copy(rig.dir / (name + "-1.bin"), std::ios::binary);
      const Bytes saved{std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>()};
      EXPECT_TRUE(saved == Bytes(rig.before.begin() + c.lostFirst, rig.before.begin() + c.lostLast + 1));
      std::ifstream earlier(rig.dir / (name + ".bin"));
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), std::istreambuf_iterator<char>()), "earlier");
    }
  }
}

// A 64 KB block erased for a file that lies inside it keeps bytes at both of its ends: a stop
// during the erase waits for the whole block, a failure in the file writes back its tail, and a
// chip that stops taking programs gets a copy of the block with the file's own bytes in between.
TEST(KeepingWrite, ABlockErasedAroundTheFileKeepsBothEnds) {
  constexpr int kBlock = 0x10000;
  constexpr int kStuck = kBlock + 0x8000;  // in the file
  enum class Event { Stop, StuckBit, StuckBusy };
  const CaughtSignals caught;
  for (Event event : {Event::Stop, Event::StuckBit, Event::StuckBusy}) {
    SCOPED_TRACE(static_cast<int>(event));
    KeepRig rig(event == Event::Stop ? 1 : -1);
    rig.fileFirst = kBlock + 0x100;
    rig.fileEnd = 2 * kBlock - 0x100;
    if (event == Event::StuckBit) {
      rig.before[kStuck] = 0xFF;  // the file wants bit 0 programmed there
      rig.chip().memory() = rig.before;
      rig.chip().setFaults({.stuckAddress = kStuck, .stuckBits = 0x01});
    }
    if (event == Event::StuckBusy) rig.chip().setFaults({.stuckBusy = true});
    rig.port.clear();
    bool stopped = false;
    try {
      EXPECT_EQ(rig.write(false), event == Event::Stop ? ProgramResult::Programmed : ProgramResult::Failed);
    } catch (const platform::Terminated&) {
      stopped = true;
    }
    platform::forgetTermination();
    EXPECT_EQ(testing::commandsWith(rig.commands(), 0xD8), (std::vector<std::pair<int, std::size_t>>{{kBlock, 4}}));
    const std::vector<std::string> shown = rig.messages();
    if (event == Event::Stop) {
      EXPECT_EQ(rig.lostKept(kBlock, 2 * kBlock), -1);
      ASSERT_TRUE(stopped);
      ASSERT_TRUE(rig.stoppingFlash.stoppedAt());
      EXPECT_EQ(rig.stoppingFlash.stoppedAt()->reached, rig.fileEnd) << "the block is written whole before the stop";
    } else if (event == Event::StuckBit) {
      EXPECT_EQ(rig.lostKept(kBlock, 2 * kBlock), -1);
      EXPECT_EQ(shown.back(), "The bytes kept beside the file in 00010000 - 0001ffff are written back.");
    } else {
      ASSERT_GE(shown.size(), 3u);
      EXPECT_EQ(shown[shown.size() - 3], "Kept bytes that could not be written back: 00010000 - 000100ff");
      EXPECT_EQ(shown[shown.size() - 2], "Kept bytes that could not be written back: 0001ff00 - 0001ffff");
      EXPECT_EQ(shown.back().rfind("A copy of what belongs in 00010000 - 0001ffff: /", 0), 0u) << shown.back();
      std::ifstream copy(rig.dir / "winkelvor-kept-00010000.bin", std::ios::binary);
      const Bytes saved{std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>()};
      Bytes belongs(rig.before.begin() + kBlock, rig.before.begin() + 2 * kBlock);
      const Bytes file = rig.file();
      std::copy(file.begin(), file.end(), belongs.begin() + (rig.fileFirst - kBlock));
      EXPECT_TRUE(saved == belongs);
    }
  }
}

// An erasing write clears what lies wholly inside its range with the largest erases the chip has,
// and smaller ones only at the edges, whether it erases everything or only what changed.
TEST(KeepingWrite, ErasesWithTheLargestUnitsThatFitTheRange) {
  constexpr int kFirst = 0x6100;  // in the 4 KB units 6000 to 28fff
  constexpr int kEnd = 0x28F00;
  for (bool changedOnly : {false, true}) {
    SCOPED_TRACE(changedOnly ? "changed only" : "erase");
    KeepRig rig;
    // Mostly erased in the file, so that few pages are programmed.
    Bytes data(kEnd - kFirst, 0xFF);
    std::fill_n(data.begin(), 0x100, 0x00);
    std::fill_n(data.end() - 0x100, 0x100, 0x00);
    rig.session.state().fileName = (rig.dir / "p.bin").string();
    std::ofstream(rig.session.state().fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    InputFile input(rig.session.state().fileName);
    int size = 0;
    rig.port.clear();
    ASSERT_EQ(changedOnly ? ProgramChangedFile(rig.session, kFirst, input, size)
                          : EraseAndProgramFile(rig.session, kFirst, input, size),
              ProgramResult::Programmed);
    const std::vector<testing::Transaction> sent = rig.commands();
    using Erases = std::vector<std::pair<int, std::size_t>>;
    EXPECT_EQ(testing::commandsWith(sent, 0x20), (Erases{{0x6000, 4}, {0x7000, 4}, {0x28000, 4}}));
    EXPECT_EQ(testing::commandsWith(sent, 0x52), (Erases{{0x8000, 4}, {0x20000, 4}}));
    EXPECT_EQ(testing::commandsWith(sent, 0xD8), (Erases{{0x10000, 4}}));
    EXPECT_EQ(rig.lostKept(), -1);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + kFirst));
  }
}

// A write with --erase of a whole 16 MB chip sends one erase per block of the largest size the
// chip has (64 KB; 256 KB on the S25FL128S), nothing smaller. The file is erased but for its
// first and last pages; every command costs 10 ms of virtual time, so that the erases take few
// polls.
TEST(KeepingWrite, AWholeChipWriteWithEraseSendsOnlyBlockErases) {
  const struct {
    JedecId id;
    std::size_t blocks;
  } cases[] = {{{0xEF, 0x40, 0x18}, 256}, {{0x01, 0x20, 0x18}, 64}};
  for (const auto& c : cases) {
    SCOPED_TRACE(FindChipById(c.id)->name);
    testing::FlashRig rig(*FindChipById(c.id), testing::kTestLimits);
    testing::SlowPort slow(rig.port, rig.clock, 10'000);
    PortLink link(slow, rig.clock);
    FlashChip flash(link, rig.screen, testing::kTestLimits);
    ChipSession session(link, rig.screen, flash);
    ASSERT_TRUE(session.Identify());
    const int chipSize = session.state().chipSize();
    ASSERT_EQ(chipSize, 16 * 1024 * 1024);
    Bytes data(static_cast<std::size_t>(chipSize), 0xFF);
    data.front() = 0x12;
    data.back() = 0x34;
    const fs::path path = fs::temp_directory_path() / ("winkelvor_whole_" + std::to_string(::getpid()) + ".bin");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), chipSize);
    InputFile input(path.string());
    int size = 0;
    rig.port.clear();
    EXPECT_EQ(EraseAndProgramFile(session, 0, input, size), ProgramResult::Programmed);
    fs::remove(path);
    const std::vector<testing::Transaction> sent = rig.commands();
    EXPECT_EQ(testing::commandsWith(sent, 0xD8).size(), c.blocks);
    EXPECT_TRUE(testing::commandsWith(sent, 0x52).empty());
    EXPECT_TRUE(testing::commandsWith(sent, 0x20).empty());
    EXPECT_TRUE(rig.chip().memory() == data);
  }
}

// A chip erase takes up to minutes: a stop during it is answered at once with the time it may
// still take, and the chip finishes the erase before the run stops.
TEST(StopDuringErase, AChipEraseSaysAtOnceThatItStopsAfterTheErase) {
  const CaughtSignals caught;
  KeepRig rig(1);  // once the erase has begun
  const long long expectedS = (rig.stoppingFlash.chip().chipErase.count() + 999'999) / 1'000'000;
  bool stopped = false;
  try {
    rig.stoppingFlash.BulkErase();
    rig.stoppingFlash.ReadStatus();  // the next port access after the erase stops
  } catch (const platform::Terminated&) {
    stopped = true;
  }
  platform::forgetTermination();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(rig.chip().status() & 0x01, 0) << "the erase ran to its end";
  EXPECT_TRUE(std::all_of(rig.chip().memory().begin(), rig.chip().memory().end(), [](std::uint8_t b) { return b == 0xFF; }));
  const std::vector<std::string> shown = rig.messages();
  const std::string told = "Stopping after the chip erase, about " + std::to_string(expectedS) + " s";
  const auto at = std::find(shown.begin(), shown.end(), told);
  ASSERT_NE(at, shown.end()) << ::testing::PrintToString(shown);
  EXPECT_EQ(at[-1], "Erasing ENTIERE chip ...") << "told before any time has passed";
  EXPECT_EQ(at[1], "Erasing : 1 s of about " + std::to_string(expectedS) + " s") << "the time goes on below";
}

// The first signal decides the exit status, whatever follows it.
TEST(KeepingWrite, TheExitStatusFollowsTheFirstSignal) {
  const CaughtSignals caught;
  for (int signal : {SIGINT, SIGINT, SIGTERM}) std::raise(signal);
  EXPECT_EQ(platform::terminationStatus(), 128 + SIGINT);
  EXPECT_TRUE(platform::terminationPending());
}

}  // namespace
}  // namespace winkelvor
