#include "converters/spriteconv/sprite_conversion.h"

#include <algorithm>
#include <new>

namespace converters {
namespace {

constexpr int kSpriteWidth = 24, kSpriteHeight = 21;
constexpr size_t kBlockSize = 64;
constexpr size_t kPadByte = 63;

// Pixel pairs of a multicolour sprite byte; the own colour and multicolour 1 are ordered the
// other way round than in characters.
constexpr std::uint8_t kPairTransparent = 0, kPairMulticolour0 = 1, kPairOwnColour = 2, kPairMulticolour1 = 3;

// Encodes 8 pixels into one data byte; a pixel of the sprite's own colour makes its index the
// sprite colour.
std::uint8_t encodeHires(const std::uint8_t* pixels, const SpriteOptions& options, int& spriteColour) {
  std::uint8_t byte = 0;
  for (int j = 0; j < 8; ++j) {
    if (pixels[j] == options.transparent) continue;
    byte |= 0x80 >> j;
    spriteColour = pixels[j];
  }
  return byte;
}

// Only the left pixel of each pair is read.
std::uint8_t encodeMulticolour(const std::uint8_t* pixels, const SpriteOptions& options, int& spriteColour) {
  std::uint8_t byte = 0;
  for (int k = 0; k < 4; ++k) {
    const int index = pixels[2 * k];
    std::uint8_t pair = kPairOwnColour;
    if (index == options.transparent) pair = kPairTransparent;
    else if (index == options.multicolour0) pair = kPairMulticolour0;
    else if (index == options.multicolour1) pair = kPairMulticolour1;
    else spriteColour = index;
    byte |= pair << (6 - 2 * k);
  }
  return byte;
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

  auto encode = options.multicolour ? encodeMulticolour : encodeHires;
  size_t count = 0;
  int spriteColour = 0;  // carried over from sprite to sprite
  for (size_t sprite = 0; sprite < sprites; ++sprite) {
    const size_t sy = sprite / across, sx = sprite % across;
    std::uint8_t* block = blocks.data() + kBlockSize * count;
    std::uint8_t orSum = 0;
    for (size_t r = 0; r < kSpriteHeight; ++r) {
      const std::uint8_t* row = picture.pixels.data() + (kSpriteHeight * sy + r) * picture.width + kSpriteWidth * sx;
      for (size_t b = 0; b < 3; ++b) {
        block[3 * r + b] = encode(row + 8 * b, options, spriteColour);
        orSum |= block[3 * r + b];
      }
    }
    block[kPadByte] = 0;
    colours[count] = static_cast<std::uint8_t>(spriteColour & 0xFF);
    // An empty sprite that is skipped is overwritten by the next one.
    if (!(options.skipEmpty && orSum == 0)) ++count;
  }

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
