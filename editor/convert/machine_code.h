#pragma once

#include <cstdint>
#include <vector>

namespace editor {

// 6502 machine code laid down instruction by instruction from an origin: the opcode, then its
// operand (addresses low byte first). The caller names each instruction where it writes it.
class MachineCode {
 public:
  explicit MachineCode(int origin) : origin_(origin) {}

  // The address of the next instruction.
  int here() const { return origin_ + static_cast<int>(bytes_.size()); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  void implied(std::uint8_t opcode);
  // An immediate or zero-page operand.
  void byte(std::uint8_t opcode, int operand);
  // An absolute address, indexed or not.
  void address(std::uint8_t opcode, int operand);
  // A relative branch to `target`, which lies within -128..127 bytes of the next instruction.
  void branch(std::uint8_t opcode, int target);

 private:
  int origin_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace editor
