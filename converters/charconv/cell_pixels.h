#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "converters/common/pixel_bytes.h"

namespace converters {

// The 64 pixels of one 8x8 cell of a picture. A mask over a cell has bit 8r + c for pixel c of
// row r, so its lowest set bit is the first such pixel in scan order. Where the processor has
// SSE2, 16 pixels are compared at once; the portable form gives the same masks.
namespace portable {

class CellPixels {
 public:
  CellPixels(const std::uint8_t* topLeft, size_t stride) : topLeft_(topLeft), stride_(stride) {
    for (size_t r = 0; r < 8; ++r) rows_[r] = pixels::load(topLeft + r * stride);
  }

  std::uint64_t matching(int index) const {
    std::uint64_t mask = 0;
    for (int r = 0; r < 8; ++r) mask |= std::uint64_t{pixels::bitsInPixelOrder(pixels::equalTo(rows_[r], index))} << (8 * r);
    return mask;
  }

  // Whether both pixels of every horizontal pair are equal.
  bool pairsEven() const {
    std::uint64_t differences = 0;
    for (std::uint64_t row : rows_) differences |= pixels::pairDifferences(row);
    return differences == 0;
  }

  int pixel(int bit) const { return topLeft_[static_cast<size_t>(bit >> 3) * stride_ + (bit & 7)]; }

 private:
  const std::uint8_t* topLeft_;
  size_t stride_;
  std::uint64_t rows_[8];
};

}  // namespace portable

#if defined(__SSE2__)
namespace sse2 {

class CellPixels {
 public:
  // Two rows per register, the upper one in the low half.
  CellPixels(const std::uint8_t* topLeft, size_t stride) : topLeft_(topLeft), stride_(stride) {
    for (size_t i = 0; i < 4; ++i)
      rowPairs_[i] = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(topLeft + 2 * i * stride)),
                                        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(topLeft + (2 * i + 1) * stride)));
  }

  std::uint64_t matching(int index) const {
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(index));
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i)
      mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(rowPairs_[i], wanted)))} << (16 * i);
    return mask;
  }

  bool pairsEven() const {
    const __m128i leftPixels = _mm_set1_epi16(0x00FF);
    __m128i differences = _mm_setzero_si128();
    for (const __m128i& pair : rowPairs_)
      differences = _mm_or_si128(differences, _mm_and_si128(_mm_xor_si128(pair, _mm_srli_epi16(pair, 8)), leftPixels));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differences, _mm_setzero_si128())) == 0xFFFF;
  }

  int pixel(int bit) const { return topLeft_[static_cast<size_t>(bit >> 3) * stride_ + (bit & 7)]; }

 private:
  const std::uint8_t* topLeft_;
  size_t stride_;
  __m128i rowPairs_[4];
};

}  // namespace sse2
using CellPixels = sse2::CellPixels;
#else
using CellPixels = portable::CellPixels;
#endif

}  // namespace converters
