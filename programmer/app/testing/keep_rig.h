#pragma once

// A chip full of data and a port that stops the program as a termination signal would, for the
// tests of writes that keep the bytes beside their file.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/signals/termination_signals.h"
#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/app/keeping_write.h"
#include "programmer/app/stopping_port.h"
#include "programmer/flash/testing/flash_rig.h"

namespace winkelvor::testing {

using Bytes = std::vector<std::uint8_t>;

// The file crosses from the 4 KB unit at 1000 into the one at 2000 and leaves most of both beside it.
constexpr int kFileFirst = 0x1F80;
constexpr int kFileEnd = 0x2280;
constexpr int kUnitsFirst = 0x1000;
constexpr int kUnitsEnd = 0x3000;

// Raises SIGTERM once the chip has begun its stopAt-th program or erase (0: at the first port
// access), so that the stop comes while the chip is busy with that command.
struct SignallingPort final : platform::PortIo {
  platform::PortIo& target;
  SpiFlashModel& chip;
  int stopAt = -1;  // never
  int begun = -1;
  std::int64_t busySeen = -1;
  SignallingPort(platform::PortIo& t, SpiFlashModel& c) : target(t), chip(c) {}
  // Counts from now on.
  void arm(int at) {
    stopAt = at;
    begun = -1;
    busySeen = -1;
  }
  void watch() {
    if (chip.busyTotalUs() == busySeen) return;
    busySeen = chip.busyTotalUs();
    if (++begun == stopAt) std::raise(SIGTERM);
  }
  std::uint8_t in(platform::PortRegister reg) override {
    watch();
    return target.in(reg);
  }
  void out(platform::PortRegister reg, std::uint8_t value) override {
    watch();
    target.out(reg, value);
  }
};

// Termination signals caught as the program catches them, for one test.
struct CaughtSignals {
  CaughtSignals() { platform::catchTerminationSignals(); }
  ~CaughtSignals() {
    platform::forgetTermination();
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signal, SIG_DFL);
  }
};

// A 1 MB chip with a 4 KB erase, full of data, whose port stops the program as a signal would.
struct KeepRig : FlashRig {
  SignallingPort signalling;
  StoppingPort stopping{signalling};
  PortLink stoppingLink{stopping, clock};
  FlashChip stoppingFlash{stoppingLink, screen, kTestLimits};
  ChipSession session{stoppingLink, screen, stoppingFlash};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("winkelvor_keep_" + std::to_string(::getpid()));
  Bytes before;
  int fileFirst = kFileFirst;
  int fileEnd = kFileEnd;

  // No byte of the chip is FF, so that an erased byte never passes for a kept one.
  explicit KeepRig(int stopAt = -1)
      : FlashRig(*FindChipById({0xEF, 0x40, 0x14}), kTestLimits), signalling(port, chip()) {
    std::filesystem::create_directories(dir);
    Bytes& memory = chip().memory();
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>((i * 13 + (i >> 9)) % 0xFF);
    before = memory;
    session.Identify();
    signalling.arm(stopAt);
  }
  ~KeepRig() { std::filesystem::remove_all(dir); }

  // The file's bytes differ from the chip's in every byte and need an erase in every page.
  Bytes file() const {
    Bytes data(before.begin() + fileFirst, before.begin() + fileEnd);
    for (std::uint8_t& b : data) b = static_cast<std::uint8_t>(~b);
    return data;
  }
  ProgramResult write(bool changedOnly) {
    const Bytes data = file();
    session.state().fileName = (dir / "p.bin").string();
    std::ofstream(session.state().fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    InputFile input(session.state().fileName);
    int size = 0;
    return changedOnly ? ProgramChangedFile(session, fileFirst, input, size)
                       : EraseAndProgramFile(session, fileFirst, input, size);
  }
  // The first kept byte of the units around the file that does not hold what it held before, or -1.
  int lostKept(int unitsFirst = kUnitsFirst, int unitsEnd = kUnitsEnd) {
    const Bytes& memory = chip().memory();
    for (int a = unitsFirst; a < unitsEnd; ++a)
      if ((a < fileFirst || a >= fileEnd) && memory[static_cast<std::size_t>(a)] != before[static_cast<std::size_t>(a)])
        return a;
    return -1;
  }
};

}  // namespace winkelvor::testing
