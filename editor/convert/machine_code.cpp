/*
 * Appends instructions to one byte vector whose length also gives the next address, so code must
 * be emitted in address order.
 */
#include "editor/convert/machine_code.h"

#include <cassert>

#include "platform/bytes/little_endian.h"

namespace editor {

void MachineCode::implied(std::uint8_t opcode) { bytes_.push_back(opcode); }

void MachineCode::byte(std::uint8_t opcode, int operand) {
  bytes_.push_back(opcode);
  bytes_.push_back(static_cast<std::uint8_t>(operand & 0xFF));
}

void MachineCode::address(std::uint8_t opcode, int operand) {
  bytes_.push_back(opcode);
  platform::putLittleEndian(bytes_, static_cast<std::uint32_t>(operand), 2);
}

void MachineCode::branch(std::uint8_t opcode, int target) {
  // Taken before the opcode is stored, since here() then moves. A branch to itself gives -2,
  // stored as 0xFE.
  const int offset = target - (here() + 2);
  assert(offset >= -128 && offset <= 127);
  byte(opcode, offset);
}

}  // namespace editor
