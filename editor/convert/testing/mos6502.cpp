/*
 * Runs 6502 machine code one instruction at a time over a flat 64 KB array. load copies a program
 * in and returns its address; runUntilWaiting sets pc and repeats step until the instruction at pc
 * is a jump to itself. step reads opcode and operands through fetch, which moves pc, so each case
 * has to fetch exactly its instruction's operand bytes. Registers, flags and memory carry over
 * from one run to the next, as only pc is set at the start.
 */
#include "editor/convert/testing/mos6502.h"

#include <cstdio>

namespace editor::testing {

int Mos6502::load(const std::vector<std::uint8_t>& prg) {
  if (prg.size() < 2) return -1;
  // Low byte first: a file starting 01 08 loads at 0x0801.
  const int address = prg[0] | prg[1] << 8;
  // The size check above keeps size() - 2 from wrapping. Data may end exactly at the top of
  // memory: one byte at 0xFFFF gives 65536, which still fits. Nothing has been written yet when
  // this refuses.
  if (address + prg.size() - 2 > memory.size()) return -1;
  for (std::size_t i = 2; i < prg.size(); ++i) memory[address + i - 2] = prg[i];
  return address;
}

std::uint16_t Mos6502::fetchWord() {
  // Fetched in a statement of its own, because the operands of | have no fixed order of evaluation
  // and the low byte must come first. Bytes 34 12 give 0x1234.
  const std::uint8_t low = fetch();
  return static_cast<std::uint16_t>(low | fetch() << 8);
}

// Carry is left alone, so the carry of a CMP survives loads and increments until a BCC or BCS
// reads it.
void Mos6502::setFlags(std::uint8_t value) {
  zero = value == 0;
  negative = (value & 0x80) != 0;
}

void Mos6502::compare(std::uint8_t reg, std::uint8_t value) {
  // Carry set means no borrow: 5 against 3 sets it, while 3 against 5 clears it and leaves 0xFE,
  // which sets negative.
  carry = reg >= value;
  setFlags(static_cast<std::uint8_t>(reg - value));
}

void Mos6502::branch(bool taken) {
  // The offset is fetched even when the branch is not taken, so that pc moves past it. It is
  // signed and counts from the next instruction: 0xFE is -2, back to the branch itself.
  const auto offset = static_cast<std::int8_t>(fetch());
  if (taken) pc = static_cast<std::uint16_t>(pc + offset);
}

bool Mos6502::waiting() const {
  // Looks without moving pc; the masks wrap an operand that crosses 0xFFFF, as fetch does. Only
  // the absolute jump counts: a taken branch to itself keeps running.
  return memory[pc] == 0x4C && (memory[(pc + 1) & 0xFFFF] | memory[(pc + 2) & 0xFFFF] << 8) == pc;
}

bool Mos6502::step() {
  // Kept because fetch moves pc, and the default case needs the opcode's own address.
  const std::uint16_t at = pc;
  const std::uint8_t opcode = fetch();
  // Loads set N and Z; the effective address of each addressing mode is worked out as it goes.
  const auto load = [this](std::uint8_t& reg, std::uint8_t value) {
    reg = value;
    setFlags(value);
  };
  switch (opcode) {
    case 0xA9: load(a, fetch()); break;                                            // LDA #
    case 0xA5: load(a, memory[fetch()]); break;                                    // LDA zp
    case 0xAD: load(a, memory[fetchWord()]); break;                                // LDA abs
    // The cast wraps the sum at 64 KB: 0xFFFF with X = 2 reads 0x0001 instead of indexing past the
    // array.
    case 0xBD: load(a, memory[static_cast<std::uint16_t>(fetchWord() + x)]); break;  // LDA abs,X
    case 0xB9: load(a, memory[static_cast<std::uint16_t>(fetchWord() + y)]); break;  // LDA abs,Y
    case 0xA2: load(x, fetch()); break;                                            // LDX #
    case 0xAE: load(x, memory[fetchWord()]); break;                                // LDX abs
    case 0xA0: load(y, fetch()); break;                                            // LDY #
    case 0xAC: load(y, memory[fetchWord()]); break;                                // LDY abs
    case 0x85: memory[fetch()] = a; break;                                         // STA zp
    case 0x8D: memory[fetchWord()] = a; break;                                     // STA abs
    case 0x9D: memory[static_cast<std::uint16_t>(fetchWord() + x)] = a; break;     // STA abs,X
    case 0x99: memory[static_cast<std::uint16_t>(fetchWord() + y)] = a; break;     // STA abs,Y
    case 0x8E: memory[fetchWord()] = x; break;                                     // STX abs
    case 0x8C: memory[fetchWord()] = y; break;                                     // STY abs
    case 0xAA: load(x, a); break;                                                  // TAX
    case 0x8A: load(a, x); break;                                                  // TXA
    case 0xE8: load(x, static_cast<std::uint8_t>(x + 1)); break;                   // INX
    case 0xC8: load(y, static_cast<std::uint8_t>(y + 1)); break;                   // INY
    case 0xCA: load(x, static_cast<std::uint8_t>(x - 1)); break;                   // DEX
    case 0x88: load(y, static_cast<std::uint8_t>(y - 1)); break;                   // DEY
    case 0x09: load(a, a | fetch()); break;                                        // ORA #
    case 0x29: load(a, a & fetch()); break;                                        // AND #
    case 0xC9: compare(a, fetch()); break;                                         // CMP #
    case 0xE0: compare(x, fetch()); break;                                         // CPX #
    case 0xC0: compare(y, fetch()); break;                                         // CPY #
    case 0xD0: branch(!zero); break;                                               // BNE
    case 0xF0: branch(zero); break;                                                // BEQ
    case 0x10: branch(!negative); break;                                           // BPL
    case 0x30: branch(negative); break;                                            // BMI
    case 0x90: branch(!carry); break;                                              // BCC
    case 0xB0: branch(carry); break;                                               // BCS
    case 0x4C: pc = fetchWord(); break;                                            // JMP abs
    case 0x20: {                                                                   // JSR abs
      const std::uint16_t target = fetchWord();
      // The address pushed is that of the last byte of the JSR, high byte first. A JSR at 0x1000
      // pushes 0x10 and 0x02; RTS pulls 0x02, then 0x10, and adds 1 to go on at 0x1003.
      const auto back = static_cast<std::uint16_t>(pc - 1);
      push(static_cast<std::uint8_t>(back >> 8));
      push(static_cast<std::uint8_t>(back & 0xFF));
      pc = target;
      break;
    }
    case 0x60: {                                                                   // RTS
      const std::uint8_t low = pull();
      pc = static_cast<std::uint16_t>((low | pull() << 8) + 1);
      break;
    }
    // Only recorded: no instruction here acts on the flag.
    case 0x78: interruptsOff = true; break;                                        // SEI
    case 0x58: interruptsOff = false; break;                                       // CLI
    case 0x18: carry = false; break;                                               // CLC
    case 0x38: carry = true; break;                                                // SEC
    case 0xEA: break;                                                              // NOP
    default: {
      char note[48];
      std::snprintf(note, sizeof note, "opcode $%02X at $%04X", opcode, at);
      stopped = note;
      // pc goes back to the unknown opcode, so another step stops at the same place.
      pc = at;
      return false;
    }
  }
  return true;
}

int Mos6502::runUntilWaiting(int start, int most) {
  pc = static_cast<std::uint16_t>(start);
  for (int run = 0; run < most; ++run) {
    // Tested before stepping, so a start address that already holds the waiting jump returns 0.
    if (waiting()) return run;
    if (!step()) return -1;
  }
  // The state after the last step has not been tested yet: with most = 1, a NOP followed by a jump
  // to itself gets here and returns 1.
  if (!waiting()) {
    stopped = "still running after " + std::to_string(most) + " instructions";
    return -1;
  }
  return most;
}

}  // namespace editor::testing
