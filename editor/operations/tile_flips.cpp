// Mirroring a tile, characters and all.
#include "editor/operations/tile_flips.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/operations/char_transforms.h"

namespace editor {
namespace {

constexpr int kCharBytes = ProjectData::kCharBytes;

// Finds, or plans to add, the characters the flipped tile shows.
class FlippedChars {
 public:
  FlippedChars(const ProjectData& project, TileFlip flip)
      : p_(project),
        transform_(flip == TileFlip::Horizontally ? CharTransform::FlipHorizontally : CharTransform::FlipVertically) {}

  int numberFor(int c) {
    if (!p_.isDefinedChar(c)) return c;
    const CharShape original = charShape(p_, c);
    const CharShape flipped{transformedRows(original.rows, transform_, p_.isMulticolour(c)), original.attribute};
    if (flipped == original) return c;
    for (int j = 0; j < p_.charCount; ++j)
      if (charShape(p_, j) == flipped) return j;
    auto planned = std::ranges::find(added_, flipped);
    if (planned == added_.end()) planned = added_.insert(added_.end(), flipped);
    return p_.charCount + static_cast<int>(planned - added_.begin());
  }
  const std::vector<CharShape>& added() const { return added_; }

 private:
  const ProjectData& p_;
  CharTransform transform_;
  std::vector<CharShape> added_;
};

std::string characters(int n) { return std::to_string(n) + (n == 1 ? " new character" : " new characters"); }

}  // namespace

MaybeFailure flipTile(Document& document, int t, TileFlip flip) {
  const ProjectData& p = document.data();
  if (!p.isDefinedTile(t)) return std::nullopt;
  FlippedChars chars(p, flip);
  const int width = p.tileWidth, height = p.tileHeight, first = p.tileIndex(t, 0, 0), size = p.tileCells();
  std::vector<std::uint8_t> cells(size), colours(size);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const int fromRow = flip == TileFlip::Vertically ? height - 1 - row : row;
      const int fromCol = flip == TileFlip::Horizontally ? width - 1 - col : col;
      cells[row * width + col] = static_cast<std::uint8_t>(chars.numberFor(p.tileCell(t, fromRow, fromCol)));
      colours[row * width + col] = p.tileColours[p.tileIndex(t, fromRow, fromCol)];
    }
  const int count = p.charCount;
  const int needed = static_cast<int>(chars.added().size());
  if (count + needed > ProjectData::kMaxChars)
    return Failure{"Flipping the tile needs " + characters(needed) + ", but the character set has room for only " +
                       std::to_string(ProjectData::kMaxChars - count) + " more.",
                   ""};
  for (int k = 0; k < needed; ++k) {
    const CharShape& shape = chars.added()[k];
    std::ranges::copy(shape.rows, document.bytes(Buffer::Charset, (count + k) * kCharBytes, kCharBytes).begin());
    document.byte(Buffer::Colours, count + k) = shape.attribute;
  }
  if (needed > 0) document.setCharCount(count + needed);
  std::ranges::copy(cells, document.bytes(Buffer::Tiles, first, size).begin());
  if (p.attributeSource == AttributeSource::TileCell)
    std::ranges::copy(colours, document.bytes(Buffer::TileColours, first, size).begin());
  return std::nullopt;
}

}  // namespace editor
