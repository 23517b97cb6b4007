#pragma once

// SPI commands played on a simulated chip's pins, as the adapter would, for tests.
#include <cstdint>
#include <vector>

#include "programmer/sim/spi_flash_model.h"

namespace winkelvor::spi_pins {

using Bytes = std::vector<std::uint8_t>;

// One SPI mode-0 transaction on the chip's pins: sends the bytes, then clocks in replyCount bytes.
inline Bytes transact(SpiFlashModel& chip, const Bytes& out, int replyCount = 0) {
  Bytes reply;
  chip.select();
  auto exchange = [&](std::uint8_t value) {
    std::uint8_t in = 0;
    for (int bit = 7; bit >= 0; --bit) {
      in = static_cast<std::uint8_t>(in << 1 | (chip.dataOut() ? 1 : 0));
      chip.clockRise(((value >> bit) & 1) != 0);
      chip.clockFall();
    }
    return in;
  };
  for (std::uint8_t b : out) exchange(b);
  for (int i = 0; i < replyCount; ++i) reply.push_back(exchange(0));
  chip.deselect();
  return reply;
}

inline std::uint8_t readStatus(SpiFlashModel& chip) { return transact(chip, {0x05}, 1)[0]; }
inline void writeEnable(SpiFlashModel& chip) { transact(chip, {0x06}); }
inline Bytes read(SpiFlashModel& chip, std::uint32_t address, int count) {
  return transact(chip, {0x03, std::uint8_t(address >> 16), std::uint8_t(address >> 8), std::uint8_t(address)}, count);
}
inline void program(SpiFlashModel& chip, std::uint32_t address, const Bytes& data) {
  Bytes command{0x02, std::uint8_t(address >> 16), std::uint8_t(address >> 8), std::uint8_t(address)};
  command.insert(command.end(), data.begin(), data.end());
  transact(chip, command);
}

}  // namespace winkelvor::spi_pins
