#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace editor::testing {

// A small model of the C64's processor for running generated programs in tests: 64 KB of plain
// memory (no ROM, no I/O behaviour) and the instructions such programs use. An opcode it does
// not know stops it with a note of where.
class Mos6502 {
 public:
  std::array<std::uint8_t, 0x10000> memory{};
  std::uint8_t a = 0, x = 0, y = 0, sp = 0xFF;
  bool negative = false, zero = false, carry = false, interruptsOff = false;
  std::uint16_t pc = 0;
  std::string stopped;  // why it stopped, when it did

  // Puts a PRG file's bytes at its load address; the load address, or -1 when it does not fit.
  int load(const std::vector<std::uint8_t>& prg);
  // Runs one instruction; false (and `stopped` set) for one it does not know.
  bool step();
  // Whether the instruction at pc is a JMP to itself: the program waits there for ever.
  bool waiting() const;
  // Runs from `start` until the program waits, at most `most` instructions; the number run,
  // or -1 when it never got there.
  int runUntilWaiting(int start, int most);

 private:
  std::uint8_t fetch() { return memory[pc++]; }
  std::uint16_t fetchWord();
  void setFlags(std::uint8_t value);
  void compare(std::uint8_t reg, std::uint8_t value);
  void branch(bool taken);
  void push(std::uint8_t value) { memory[0x100 + sp--] = value; }
  std::uint8_t pull() { return memory[0x100 + ++sp]; }
};

}  // namespace editor::testing
