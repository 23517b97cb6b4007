// Mirroring a tile, characters and all.
#include "editor/operations/tile_flips.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/operations/char_transforms.h"

namespace editor {
namespace {

// Mirrors a tile by moving its cells and replacing each character with a mirrored one, reusing
// characters where possible. The work is first planned without touching the document: one table
// says which old cell each new cell comes from, and a collector hands out character numbers and
// gathers the shapes still to be added. Only when those fit into the character set are characters,
// tile cells and colours written. A flip that fails therefore leaves the document as it was.
constexpr int kCharBytes = ProjectData::kCharBytes;

// Finds, or plans to add, the characters the flipped tile shows.
class FlippedChars {
 public:
  FlippedChars(const ProjectData& project, TileFlip flip)
      : p_(project),
        transform_(flip == TileFlip::Horizontally ? CharTransform::FlipHorizontally : CharTransform::FlipVertically),
        ownColours_(project.attributeSource == AttributeSource::Character) {}

  // Tries the cheapest answer first: the same character if it is its own mirror image, then a
  // defined one, then one already planned, and only then a new plan. Planned shapes are numbered
  // from charCount in the order of added(), so with 40 characters the second planned one is 41.
  // The caller must append them in that order, and charCount must not change between calls.
  int numberFor(int c, bool multicolour) {
    if (!p_.isDefinedChar(c)) return c;
    const CharShape original = charShape(p_, c);
    const CharShape flipped{transformedRows(original.rows, transform_, multicolour), original.attribute};
    if (flipped == original) return c;
    for (int j = 0; j < p_.charCount; ++j)
      if (alike(charShape(p_, j), flipped)) return j;
    auto planned = std::ranges::find_if(added_, [&](const CharShape& shape) { return alike(shape, flipped); });
    if (planned == added_.end()) planned = added_.insert(added_.end(), flipped);
    return p_.charCount + static_cast<int>(planned - added_.begin());
  }
  const std::vector<CharShape>& added() const { return added_; }

 private:
  // Where colours live in tile or screen cells, a character's own attribute doesn't show, so equal
  // rows are enough to share it.
  bool alike(const CharShape& a, const CharShape& b) const { return ownColours_ ? a == b : a.rows == b.rows; }

  const ProjectData& p_;
  CharTransform transform_;
  bool ownColours_;
  std::vector<CharShape> added_;
};

std::string characters(int n) { return std::to_string(n) + (n == 1 ? " new character" : " new characters"); }

// Cell i of a flipped tile (rows of `width`) comes from cell from[i] of the original.
std::vector<int> mirroredCells(int width, int height, TileFlip flip) {
  // In a 4 x 4 tile, cell 5 (row 1, column 1) comes from cell 6 when flipped horizontally and from
  // cell 9 when flipped vertically.
  std::vector<int> from(width * height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const int fromRow = flip == TileFlip::Vertically ? height - 1 - row : row;
      const int fromCol = flip == TileFlip::Horizontally ? width - 1 - col : col;
      from[row * width + col] = fromRow * width + fromCol;
    }
  return from;
}

// Mirrors the blocks of screen colours of the map cells that hold tile t, in one span.
void mirrorScreenColours(Document& document, int t, const std::vector<int>& from) {
  const ProjectData& p = document.data();
  const int cells = p.mapWidth * p.mapHeight, size = p.tileCells();
  const auto map = p.mapData.begin();
  const auto found = std::find(map, map + cells, t);
  // A tile that isn't on the map needs no write, so no span is requested.
  if (found == map + cells) return;
  const int begin = static_cast<int>(found - map);
  // Trimmed back to the last cell holding the tile. The loop needs no lower bound, because the
  // cell at begin holds it too.
  int end = cells;
  while (p.mapData[end - 1] != t) --end;
  const auto colours = document.bytes(Buffer::ScreenColours, static_cast<std::size_t>(begin) * size,
                                      static_cast<std::size_t>(end - begin) * size);
  // Holds the block's old colours, as mirroring in place would overwrite cells that are still to
  // be read.
  std::vector<std::uint8_t> block(size);
  for (int k = begin; k < end; ++k) {
    if (p.mapData[k] != t) continue;
    // The span starts at map cell begin, so offsets count from there.
    std::uint8_t* cell = &colours[static_cast<std::size_t>(k - begin) * size];
    std::copy_n(cell, size, block.begin());
    for (int i = 0; i < size; ++i) cell[i] = block[from[i]];
  }
}

}  // namespace

// An undefined tile is left alone and is no failure.
MaybeFailure flipTile(Document& document, int t, TileFlip flip, int screenAttribute) {
  const ProjectData& p = document.data();
  if (!p.isDefinedTile(t)) return std::nullopt;
  FlippedChars chars(p, flip);
  const int width = p.tileWidth, first = p.tileIndex(t, 0, 0), size = p.tileCells();
  const std::vector<int> from = mirroredCells(width, p.tileHeight, flip);
  std::vector<std::uint8_t> cells(size), colours(size);
  for (int i = 0; i < size; ++i) {
    const int row = from[i] / width, col = from[i] % width;
    // The attribute the cell is shown in decides whether pixels move singly or in pairs, so one
    // character used in two cells may need two different mirror images.
    const bool multicolour = p.isMulticolourAttribute(p.tileAttribute(t, row, col, screenAttribute));
    cells[i] = static_cast<std::uint8_t>(chars.numberFor(p.tileCell(t, row, col), multicolour));
    colours[i] = p.tileColours[first + from[i]];
  }
  // Kept in a local because the new characters and the new total are both counted from the old
  // number.
  const int count = p.charCount;
  const int needed = static_cast<int>(chars.added().size());
  // Filling the set exactly is allowed. This must stay ahead of the first write below.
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
  // Screen colours belong to map cells, so every place on the map that shows the tile has a block
  // of its own to mirror.
  if (p.attributeSource == AttributeSource::ScreenCell) mirrorScreenColours(document, t, from);
  return std::nullopt;
}

}  // namespace editor
