#include "converters/spriteconv/sprite_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>

#include "converters/common/pixel_bytes.h"

namespace converters {
namespace {

constexpr int kSpriteWidth = 24, kSpriteHeight = 21;
constexpr size_t kBlockSize = 64;
constexpr size_t kPadByte = 63;

// What each palette index becomes in a multicolour sprite: 00 transparent, 01 multicolour 0,
// 11 multicolour 1, 10 own colour, tested in that order (the earlier one wins when shared
// colours are equal).
constexpr std::uint8_t kOwnColourPair = 0b10;
using PairTable = std::array<std::uint8_t, 256>;

PairTable pairTable(const SpriteOptions& options) {
  PairTable table;
  table.fill(kOwnColourPair);
  table[options.multicolour1 & 0xFF] = 0b11;
  table[options.multicolour0 & 0xFF] = 0b01;
  table[options.transparent & 0xFF] = 0b00;
  return table;
}

// Encodes one data byte from 8 pixels: a bit for every pixel that is not transparent.
struct HiresEncoder {
  int transparent;

  std::uint8_t operator()(const std::uint8_t* eight) const {
    return pixels::bitsOf(~pixels::equalTo(pixels::load(eight), transparent) & pixels::kHighBits);
  }
};

// Only the left pixel of each pair is read.
struct MulticolourEncoder {
  PairTable pairs;

  std::uint8_t operator()(const std::uint8_t* eight) const {
    return static_cast<std::uint8_t>(pairs[eight[0]] << 6 | pairs[eight[2]] << 4 | pairs[eight[4]] << 2 | pairs[eight[6]]);
  }
};

// Writes one 64-byte block: pixel row r, byte b at offset 3r + b, and the pad byte 0. Returns
// the OR of the data bytes, which is 0 for an empty sprite.
template <typename Encoder>
std::uint8_t encodeSprite(const std::uint8_t* topLeft, size_t stride, const Encoder& encode, std::uint8_t* block) {
  std::uint8_t orSum = 0;
  for (size_t r = 0; r < kSpriteHeight; ++r, topLeft += stride) {
    for (size_t b = 0; b < 3; ++b) {
      const std::uint8_t byte = encode(topLeft + 8 * b);
      block[3 * r + b] = byte;
      orSum |= byte;
    }
  }
  block[kPadByte] = 0;
  return orSum;
}

// The sprite colour is the index of the last own-colour pixel in scan order: every such pixel
// sets it in turn. Found from the encoded block, backwards: a 1 bit in hi-res, the high bit of
// a 10 pair in multicolour; in both, bit n of byte b stands for pixel 8b + 7 - n.
void takeSpriteColour(const std::uint8_t* topLeft, size_t stride, const std::uint8_t* block, bool multicolour,
                      int& spriteColour) {
  for (size_t i = kPadByte; i-- > 0;) {
    const std::uint8_t byte = block[i];
    const unsigned own = multicolour ? byte & 0xAA & ~(byte << 1) : byte;
    if (own) {
      const size_t row = i / 3, x = 8 * (i % 3) + 7 - static_cast<size_t>(std::countr_zero(own));
      spriteColour = topLeft[row * stride + x];
      return;
    }
  }
}

// Visits the sprites row by row from the top, each row from left to right. Returns the number
// of sprites stored.
template <typename Encoder>
size_t encodeSprites(const SourcePicture& picture, size_t across, size_t sprites, const SpriteOptions& options,
                     const Encoder& encode, std::vector<std::uint8_t>& blocks, std::vector<std::uint8_t>& colours) {
  const size_t stride = static_cast<size_t>(picture.width);
  size_t count = 0;
  int spriteColour = 0;  // carried over from sprite to sprite
  for (size_t sprite = 0; sprite < sprites; ++sprite) {
    const size_t sy = sprite / across, sx = sprite % across;
    const std::uint8_t* topLeft = picture.pixels.data() + kSpriteHeight * sy * stride + kSpriteWidth * sx;
    std::uint8_t* block = blocks.data() + kBlockSize * count;
    const std::uint8_t orSum = encodeSprite(topLeft, stride, encode, block);
    takeSpriteColour(topLeft, stride, block, options.multicolour, spriteColour);
    colours[count] = static_cast<std::uint8_t>(spriteColour & 0xFF);
    // An empty sprite that is skipped is overwritten by the next one.
    if (!(options.skipEmpty && orSum == 0)) ++count;
  }
  return count;
}

}  // namespace

Conversion convertSprites(const SourcePicture& picture, const SpriteOptions& options) {
  // Up to 23 pixel columns at the right and 20 pixel rows at the bottom make no whole sprite.
  const int across = std::max(picture.width / kSpriteWidth, 0), down = std::max(picture.height / kSpriteHeight, 0);
  const size_t sprites = static_cast<size_t>(across) * down;

  // The colour list has one byte per 504 pixels; a smaller picture gets a block of 0 bytes,
  // which counts as not allocated.
  const std::int64_t colourListSize = std::int64_t{picture.width} * picture.height / (kSpriteWidth * kSpriteHeight);
  std::vector<std::uint8_t> colours, blocks;
  try {
    if (colourListSize <= 0) throw std::bad_alloc();
    colours.resize(static_cast<size_t>(colourListSize));
  } catch (const std::bad_alloc&) {
    return quitWith(kColoursBufferFailure);
  }
  try {
    blocks.resize(kBlockSize * sprites);
  } catch (const std::bad_alloc&) {
    return quitWith(kDestinationBufferFailure);
  }

  const size_t count =
      options.multicolour
          ? encodeSprites(picture, across, sprites, options, MulticolourEncoder{pairTable(options)}, blocks, colours)
          : encodeSprites(picture, across, sprites, options, HiresEncoder{options.transparent}, blocks, colours);

  Conversion conversion;
  blocks.resize(kBlockSize * count);
  colours.resize(count);
  conversion.outputs.push_back({OutputFile::Role::Data, " - Save Sprite Data As..",
                                picture.baseName + "_c64_sprites.bin", std::move(blocks)});
  if (options.saveColours)
    conversion.outputs.push_back({OutputFile::Role::Colours, " - Save Colour Data As..",
                                  picture.baseName + "_colours.bin", std::move(colours)});
  conversion.summary = "Converted and saved " + std::to_string(count) + " " +
                       (options.multicolour ? "multicolour" : "hi-res") + " C64 sprite blocks\r";
  return conversion;
}

}  // namespace converters
