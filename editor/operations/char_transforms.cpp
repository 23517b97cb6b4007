// Flips, turns, inversion, shifts and rolls of one character's pixels.
#include "editor/operations/char_transforms.h"

#include <algorithm>

namespace editor {
namespace {

// turned and upsideDown index rows 0 to 7 directly, so they rely on this being 8.
constexpr int kRows = ProjectData::kCharBytes;

// A row's pixels mirrored: single bits in hi-res, bit pairs in multicolour.
std::uint8_t mirrored(std::uint8_t row, bool multicolour) {
  std::uint8_t out = 0;
  const int width = multicolour ? 2 : 1;
  const int mask = (1 << width) - 1;
  // The group starting at bit `at` lands at bit 8 - width - at. In multicolour 00 01 10 11 becomes
  // 11 10 01 00: the lowest pair moves up by 6, the next from bit 2 to bit 4, and so on.
  for (int at = 0; at < 8; at += width) out |= static_cast<std::uint8_t>(((row >> at) & mask) << (8 - width - at));
  return out;
}

// Pairs 00 and 11 swap; 01 and 10 stay: flip both bits of every pair whose bits are equal.
std::uint8_t invertedPairs(std::uint8_t row) {
  // `equal` has the low bit of a pair set where both its bits match. For 00 01 10 11 it is 01 00
  // 00 01; spread to both bits that gives 11 00 00 11, and the XOR yields 11 01 10 00.
  const int equal = ~(row ^ (row >> 1)) & 0x55;
  return static_cast<std::uint8_t>(row ^ (equal | equal << 1));
}

// A positive `by` moves right, a negative one left. The cast drops what is pushed above bit 7, so
// rolling 10000001 right by 1 joins 01000000 and 10000000 into 11000000.
std::uint8_t moved(std::uint8_t row, int by, bool wrap) {
  if (by > 0) return static_cast<std::uint8_t>(row >> by | (wrap ? row << (8 - by) : 0));
  return static_cast<std::uint8_t>(row << -by | (wrap ? row >> (8 + by) : 0));
}

// Hi-res pixel x of the row (0 leftmost).
bool pixel(std::uint8_t row, int x) { return (row & (0x80 >> x)) != 0; }

// Works backwards from the target: for each new pixel it looks up the old one that lands there.
// Clockwise, the old top left pixel (row 0, x 0) is found at r 0, x 7, the top right.
CharRows turned(const CharRows& rows, bool clockwise) {
  CharRows out{};
  for (int r = 0; r < kRows; ++r)
    for (int x = 0; x < 8; ++x)
      if (clockwise ? pixel(rows[7 - x], r) : pixel(rows[x], 7 - r)) out[r] |= static_cast<std::uint8_t>(0x80 >> x);
  return out;
}

CharRows eachRow(const CharRows& rows, auto change) {
  CharRows out;
  std::ranges::transform(rows, out.begin(), change);
  return out;
}

CharRows mirroredRows(const CharRows& rows, bool multicolour) {
  return eachRow(rows, [=](std::uint8_t r) { return mirrored(r, multicolour); });
}

CharRows upsideDown(const CharRows& rows) { return {rows[7], rows[6], rows[5], rows[4], rows[3], rows[2], rows[1], rows[0]}; }

// `from` is the old row that ends up at r. Moving down by 1, row 0 asks for row -1: with wrap that
// is (-1 + 8) % 8 = 7, without it the row stays zero from the initialiser.
CharRows rowsMoved(const CharRows& rows, int down, bool wrap) {
  CharRows out{};
  for (int r = 0; r < kRows; ++r) {
    const int from = r - down;
    if (from >= 0 && from < kRows) out[r] = rows[from];
    else if (wrap) out[r] = rows[(from + kRows) % kRows];
  }
  return out;
}

}  // namespace

// The mask keeps the index within 256 characters. The rows are a copy, so later writes to the
// charset do not reach them.
CharRows charRows(const ProjectData& p, int c) {
  CharRows rows;
  std::copy_n(&p.charset[(c & 255) * kRows], kRows, rows.begin());
  return rows;
}

// Takes the stored attribute itself, not the one charAttribute would choose for display.
CharShape charShape(const ProjectData& p, int c) { return {charRows(p, c), p.colourData[c & 255]}; }

// Works on rows alone and touches no document, so it can be used and tested without an open step.
CharRows transformedRows(const CharRows& rows, CharTransform transform, bool multicolour) {
  // A sideways step is one pixel, a whole pair in multicolour.
  const int step = multicolour ? 2 : 1;
  const auto sideways = [&](int by, bool wrap) {
    return eachRow(rows, [=](std::uint8_t r) { return moved(r, by, wrap); });
  };
  switch (transform) {
    case CharTransform::FlipHorizontally: return mirroredRows(rows, multicolour);
    case CharTransform::FlipVertically: return upsideDown(rows);
    case CharTransform::RotateClockwise:
    case CharTransform::RotateAnticlockwise:
      // A quarter turn would split the pairs: a multicolour character turns half round.
      if (multicolour) return upsideDown(mirroredRows(rows, true));
      return turned(rows, transform == CharTransform::RotateClockwise);
    case CharTransform::Invert:
      return eachRow(rows, [=](std::uint8_t r) { return multicolour ? invertedPairs(r) : static_cast<std::uint8_t>(~r); });
    case CharTransform::ShiftLeft: return sideways(-step, false);
    case CharTransform::ShiftRight: return sideways(step, false);
    case CharTransform::RollLeft: return sideways(-step, true);
    case CharTransform::RollRight: return sideways(step, true);
    case CharTransform::ShiftUp: return rowsMoved(rows, -1, false);
    case CharTransform::ShiftDown: return rowsMoved(rows, 1, false);
    case CharTransform::RollUp: return rowsMoved(rows, -1, true);
    case CharTransform::RollDown: return rowsMoved(rows, 1, true);
    case CharTransform::Clear: return {};
  }
  // Reached only by a value outside the enumeration; the rows then come back unchanged.
  return rows;
}

// The new rows are worked out in full from a copy before any are written back. The attribute
// decides the pixel width, so it is looked up first, with paintAttribute handed on to
// charAttribute; the attribute itself is not changed.
void transformChar(Document& document, int c, CharTransform transform, int paintAttribute) {
  const ProjectData& p = document.data();
  if (!p.isDefinedChar(c)) return;
  const bool multicolour = p.isMulticolourAttribute(p.charAttribute(c, paintAttribute));
  const CharRows rows = transformedRows(charRows(p, c), transform, multicolour);
  std::ranges::copy(rows, document.bytes(Buffer::Charset, c * kRows, kRows).begin());
}

}  // namespace editor
