/*
 * Finds characters by their rows through one shared probe, which stops at the matching slot or the
 * first free one.
 */
#include "converters/charconv/character_index.h"

namespace converters {

// Open addressing with linear probing; the multiplier spreads nearby byte patterns apart.
size_t CharacterIndex::slotOf(std::uint64_t rows) const {
  // At least one slot must stay free, or the probe for unknown rows never ends.
  size_t slot = static_cast<size_t>((rows * 0x9E3779B97F4A7C15ull) >> 55);  // top 9 bits: 0..511
  while (slots_[slot].used && slots_[slot].rows != rows) slot = (slot + 1) % kSlots;
  return slot;
}

void CharacterIndex::add(std::uint64_t rows, std::uint8_t colourByte) {
  Slot& slot = slots_[slotOf(rows)];
  slot.used = true;
  slot.rows = rows;
  // Rows added again land in the same slot, so colour bytes 3 and 5 set two bits there.
  slot.colourBytes.set(colourByte);
}

bool CharacterIndex::contains(std::uint64_t rows) const { return slots_[slotOf(rows)].used; }

bool CharacterIndex::contains(std::uint64_t rows, std::uint8_t colourByte) const {
  const Slot& slot = slots_[slotOf(rows)];
  return slot.used && slot.colourBytes.test(colourByte);
}

}  // namespace converters
