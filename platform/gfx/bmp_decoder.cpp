/*
 * Turns the bytes of a BMP file into an Image, or answers questions about the file from its first
 * bytes. readDimensions reads the size fields; readHeader builds on it, checks depth, compression
 * and size, and fills a Header whose masks and palette the later steps take as valid. decodeBmp
 * hands that Header to Decoder, which reads plain rows straight from the file bytes and run-length
 * pixels through walkRle. bmpExtent shares readHeader and rleStreamLength shares walkRle, so a
 * caller can learn how many bytes decodeBmp needs before loading them.
 */
#include "platform/gfx/bmp_decoder.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/bytes/little_endian.h"

namespace gfx {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t kInfoHeaderSize = 40;

// The numbers are those stored in the file's compression field, which Header keeps as read, so
// they must not be renumbered. Values not listed here fail the depth check in readHeader.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

using Failure = std::string;

using platform::readLittleEndian;

struct Header {
  int width = 0;
  int height = 0;  // rows, always positive
  bool topDown = false;
  int bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t dataOffset = 0;
  std::uint64_t tablesEnd = 0;  // where the headers, bit fields and palette end
  std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
  std::vector<Rgb> palette;
};

// A channel mask: where its bits start and how many there are.
struct Channel {
  int shift = 0;
  int bits = 0;
};

// For 0x03E0 the lowest set bit is bit 5 and five bits are set, giving shift 5 and 5 bits. A zero
// mask returns early because its shift would be 32, too far for a 32-bit value; its zero bits make
// widenChannel return 0.
Channel channelOf(std::uint32_t mask) {
  if (mask == 0) return {};
  const int shift = std::countr_zero(mask);
  return {shift, std::popcount(mask >> shift)};
}

// The picture's size from the start of the file.
struct Dimensions {
  std::uint32_t infoSize = 0;
  int width = 0;
  std::int64_t height = 0;  // negative: rows top-down
};

std::optional<Dimensions> readDimensions(std::span<const std::uint8_t> file) {
  // Eighteen bytes cover the signature and the header size at offset 14; the branches below check
  // that the size fields are there too.
  if (file.size() < kFileHeaderSize + 4 || !looksLikeBmp(file)) return std::nullopt;
  Dimensions d;
  d.infoSize = readLittleEndian(&file[14], 4);
  if (d.infoSize == kCoreHeaderSize && file.size() >= kFileHeaderSize + kCoreHeaderSize) {
    d.width = static_cast<int>(readLittleEndian(&file[18], 2));
    d.height = readLittleEndian(&file[20], 2);
  } else if (d.infoSize >= kInfoHeaderSize && file.size() >= 26) {
    d.width = static_cast<std::int32_t>(readLittleEndian(&file[18], 4));
    d.height = static_cast<std::int32_t>(readLittleEndian(&file[22], 4));
  } else {
    return std::nullopt;
  }
  return d;
}

std::variant<Header, Failure> readHeader(std::span<const std::uint8_t> file) {
  const std::optional<Dimensions> size = readDimensions(file);
  if (!size) return Failure("not a BMP file");
  const std::uint32_t infoSize = size->infoSize;
  if (kFileHeaderSize + infoSize > file.size()) return Failure("BMP header ends early");
  const bool core = infoSize == kCoreHeaderSize;
  Header h;
  h.dataOffset = readLittleEndian(&file[10], 4);
  h.width = size->width;
  h.bitsPerPixel = static_cast<int>(readLittleEndian(&file[core ? 24 : 28], 2));
  if (!core) h.compression = readLittleEndian(&file[30], 4);
  h.topDown = size->height < 0;
  // Negating in 64 bits keeps -2147483648 from overflowing. Narrowed to int it turns negative
  // again, and the next check refuses it.
  h.height = static_cast<int>(size->height < 0 ? -size->height : size->height);
  if (h.width <= 0 || h.height <= 0) return Failure("BMP picture has no pixels");
  // Multiplied in 64 bits so that two large sizes cannot wrap round to a small product. Decoder
  // allocates its image from these sizes, so the limit has to hold before then.
  if (static_cast<std::uint64_t>(h.width) * h.height > kMaxPicturePixels) return Failure("BMP picture too large");
  const int bpp = h.bitsPerPixel;
  const bool known = (h.compression == kRgb && (bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8 || bpp == 16 ||
                                                bpp == 24 || bpp == 32)) ||
                     (h.compression == kRle8 && bpp == 8) || (h.compression == kRle4 && bpp == 4) ||
                     ((h.compression == kBitFields || h.compression == kAlphaBitFields) && (bpp == 16 || bpp == 32));
  if (!known) return Failure("BMP depth or compression not supported");
  if ((h.compression == kRle8 || h.compression == kRle4) && h.topDown) return Failure("top-down RLE BMP");

  // Bit fields follow a 40-byte header, or are part of a longer one.
  std::size_t tables = kFileHeaderSize + infoSize;
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    // The masks start at offset 54 in both layouts. Only after a 40-byte header do they move the
    // end of the tables, by three masks or, with alpha, four; the fourth is not read.
    const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
    if (infoSize == kInfoHeaderSize) tables += h.compression == kBitFields ? 12 : 16;
    if (at + 12 > file.size()) return Failure("BMP bit fields end early");
    for (int i = 0; i < 3; ++i) h.masks[i] = readLittleEndian(&file[at + 4 * i], 4);
  } else if (bpp == 16) {
    h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
  } else if (bpp == 32) {
    h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
  }

  // A 44-byte header ends at 58, yet its masks were read up to byte 66, so the larger end is kept.
  h.tablesEnd = std::max<std::size_t>(tables, h.compression == kBitFields || h.compression == kAlphaBitFields
                                                 ? kFileHeaderSize + kInfoHeaderSize + 12
                                                 : 0);
  if (bpp <= 8) {
    const std::uint32_t used = core ? 0 : readLittleEndian(&file[46], 4);
    // A count of 0 means a full palette, and a count beyond what the depth can index is cut: at 4
    // bits, 0 and 20 both give 16 entries. A shorter palette is accepted, and paletteColour gives
    // black for indexes past it.
    const std::size_t entries = std::min<std::size_t>(used == 0 ? (1u << bpp) : used, 1u << bpp);
    const std::size_t entrySize = core ? 3 : 4;
    if (tables + entries * entrySize > file.size()) return Failure("BMP palette ends early");
    for (std::size_t i = 0; i < entries; ++i) {
      const std::size_t at = tables + i * entrySize;
      h.palette.push_back(rgb(file[at + 2], file[at + 1], file[at]));
    }
    h.tablesEnd = tables + entries * entrySize;
  }
  return h;
}

// Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3
// words, so the stride is 12 bytes.
std::uint64_t rowStride(const Header& h) { return (static_cast<std::uint64_t>(h.width) * h.bitsPerPixel + 31) / 32 * 4; }

// Where uncompressed rows end: the last row needs its pixels, not its padding.
std::uint64_t rowsEnd(const Header& h) {
  // For 3 x 2 pixels of 24 bits at offset 54, the first row counts 12 bytes and the last 9, so the
  // end is 54 + 12 + 9 = 75.
  const std::uint64_t rowBits = static_cast<std::uint64_t>(h.width) * h.bitsPerPixel;
  return h.dataOffset + rowStride(h) * (h.height - 1) + (rowBits + 7) / 8;
}

bool isRunLength(const Header& h) { return h.compression == kRle8 || h.compression == kRle4; }

// The bytes of a file held in memory, as a stream.
class SpanStream : public ByteStream {
 public:
  explicit SpanStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  const std::uint8_t* take(std::size_t count) override {
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + count could.
    if (count > bytes_.size() - at_) return nullptr;
    const std::uint8_t* taken = bytes_.data() + at_;
    at_ += count;
    return taken;
  }
  std::uint64_t taken() const override { return at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Walks a run-length stream, bottom-up, handing every pixel inside the picture to `put` (x, the
// stored row, the palette index); false when the stream runs out before its end.
template <typename Put>
bool walkRle(ByteStream& in, bool four, int width, int height, Put put) {
  // Only an end of line resets x, so runs and deltas may carry it past the right edge; those
  // pixels are counted but not put.
  std::int64_t x = 0;
  int y = 0;  // counts stored rows
  auto pixel = [&](std::uint32_t index) {
    if (x < width && y < height) put(x, y, index);
    ++x;
  };
  // Reaching the height also completes the picture, so no end-of-picture code is needed after the
  // last row's end of line. A delta that steps past the last row ends the walk in the same way.
  while (y < height) {
    const std::uint8_t* pair = in.take(2);
    if (pair == nullptr) return false;
    // Copied out here because the next take may invalidate the bytes behind pair.
    const int count = pair[0], code = pair[1];
    if (count > 0) {  // a run of one value (RLE4: two alternating nibbles)
      for (int i = 0; i < count; ++i) pixel(four ? (i % 2 ? code & 15 : code >> 4) : code);
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of picture
      return true;
    } else if (code == 2) {  // delta
      const std::uint8_t* delta = in.take(2);
      if (delta == nullptr) return false;
      x += delta[0];
      y += delta[1];
    } else {  // absolute run of `code` pixels, padded to a 16-bit boundary
      // Five RLE4 pixels need (5 + 1) / 2 = 3 bytes, and the padding byte makes it 4. Without the
      // padding, the pairs that follow would be read out of step.
      const std::size_t bytes = four ? (code + 1) / 2 : code;
      const std::uint8_t* run = in.take(bytes + (bytes & 1));
      if (run == nullptr) return false;
      for (int i = 0; i < code; ++i) pixel(four ? (i % 2 ? run[i / 2] & 15 : run[i / 2] >> 4) : run[i]);
    }
  }
  return true;
}

// Holds references to the header and the file bytes, so both must outlive it. run moves the image
// out, so a Decoder serves for one call.
class Decoder {
 public:
  Decoder(const Header& h, std::span<const std::uint8_t> file) : h_(h), file_(file), image_(h.width, h.height) {}

  std::variant<Image, Failure> run() {
    const bool ok = isRunLength(h_) ? decodeRle() : decodeRows();
    if (!ok) return Failure("BMP file ends before its pixels do");
    return std::move(image_);
  }

 private:
  Rgb paletteColour(std::uint32_t index) const { return index < h_.palette.size() ? h_.palette[index] : 0; }

  // Picture row of the y-th row stored in the file.
  int pictureRow(int storedRow) const { return h_.topDown ? storedRow : h_.height - 1 - storedRow; }

  bool decodeRows() {
    const std::uint64_t stride = rowStride(h_);
    // This one check covers the whole picture, which is why pixel can index into a row without
    // checking its length.
    if (h_.dataOffset > file_.size() || rowsEnd(h_) > file_.size()) return false;
    Channel channels[3];
    for (int i = 0; i < 3; ++i) channels[i] = channelOf(h_.masks[i]);
    for (int stored = 0; stored < h_.height; ++stored) {
      const std::span<const std::uint8_t> row = file_.subspan(h_.dataOffset + stride * stored);
      Rgb* out = image_.row(pictureRow(stored));
      for (int x = 0; x < h_.width; ++x) out[x] = pixel(row, x, channels);
    }
    return true;
  }

  Rgb pixel(std::span<const std::uint8_t> row, int x, const Channel (&channels)[3]) const {
    const int bpp = h_.bitsPerPixel;
    if (bpp <= 8) {
      const std::size_t bit = static_cast<std::size_t>(x) * bpp;
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 starts at bit 12, so it is
      // in byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
      const int shift = 8 - bpp - static_cast<int>(bit % 8);
      return paletteColour((row[bit / 8] >> shift) & ((1u << bpp) - 1));
    }
    if (bpp == 24) return rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    const std::uint32_t word = bpp == 16 ? readLittleEndian(&row[2 * x], 2) : readLittleEndian(&row[4 * x], 4);
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = widenChannel((word & h_.masks[i]) >> channels[i].shift, channels[i].bits);
    return rgb(c[0], c[1], c[2]);
  }

  // Run-length rows, bottom-up. Pixels the stream skips (deltas, early ends of lines or of the
  // picture) take palette colour 0; a stream that runs out before its end marker is refused.
  bool decodeRle() {
    std::fill(image_.row(0), image_.row(0) + static_cast<std::size_t>(h_.width) * h_.height, paletteColour(0));
    // A subspan may not start past the end, so the offset is clamped; the stream is then empty and
    // walkRle fails on its first take.
    SpanStream stream(file_.subspan(std::min<std::size_t>(h_.dataOffset, file_.size())));
    return walkRle(stream, h_.compression == kRle4, h_.width, h_.height, [&](std::int64_t x, int y, std::uint32_t index) {
      image_.row(pictureRow(y))[static_cast<int>(x)] = paletteColour(index);
    });
  }

  const Header& h_;
  std::span<const std::uint8_t> file_;
  Image image_;
};

}  // namespace

std::variant<BmpExtent, std::string> bmpExtent(std::span<const std::uint8_t> start) {
  auto header = readHeader(start);
  if (auto* failure = std::get_if<Failure>(&header)) return *failure;
  const Header& h = std::get<Header>(header);
  BmpExtent extent;
  extent.width = h.width;
  extent.height = h.height;
  extent.dataOffset = h.dataOffset;
  extent.runLength = isRunLength(h);
  extent.fourBit = h.compression == kRle4;
  // The data offset may lie before the end of the tables, and decodeBmp reads the header and
  // palette again, so the larger end counts.
  extent.bytes = std::max(h.tablesEnd, extent.runLength ? h.dataOffset : rowsEnd(h));
  return extent;
}

// Walks the stream as decoding does but drops the pixels. The length includes padding and any end
// marker read, and is counted from where the stream began, not from the start of the file.
std::optional<std::uint64_t> rleStreamLength(ByteStream& stream, const BmpExtent& extent) {
  if (!walkRle(stream, extent.fourBit, extent.width, extent.height, [](std::int64_t, int, std::uint32_t) {}))
    return std::nullopt;
  return stream.taken();
}

std::optional<PictureSize> bmpSize(std::span<const std::uint8_t> start) {
  // Looks at the size fields alone, so decodeBmp may still refuse the same file, for instance for
  // its depth or pixel count.
  const std::optional<Dimensions> size = readDimensions(start);
  if (!size) return std::nullopt;
  return PictureSize{size->width, static_cast<int>(size->height < 0 ? -size->height : size->height)};
}

bool looksLikeBmp(std::span<const std::uint8_t> start) { return start.size() >= 2 && start[0] == 'B' && start[1] == 'M'; }

int widenChannel(std::uint32_t value, int bits) {
  if (bits <= 0) return 0;
  if (bits >= 8) return static_cast<int>((value >> (bits - 8)) & 255);
  std::uint32_t wide = 0;
  int filled = 0;
  // Repeats the bits until at least 8 are filled, then drops the surplus: 5-bit 16 is 10000, then
  // 1000010000 with 10 filled, and shifting right by 2 leaves 10000100, which is 132.
  for (; filled < 8; filled += bits) wide = (wide << bits) | value;
  return static_cast<int>(wide >> (filled - 8));
}

std::variant<Image, std::string> decodeBmp(std::span<const std::uint8_t> file) {
  auto header = readHeader(file);
  if (auto* failure = std::get_if<Failure>(&header)) return *failure;
  return Decoder(std::get<Header>(header), file).run();
}

}  // namespace gfx
