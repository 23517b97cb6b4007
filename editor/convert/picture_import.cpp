/*
 * Turns a picture's cells into a project's character set, tiles and map. The cells are first
 * folded into a character grid held apart from the project, and only when that succeeds are the
 * project's arrays replaced and the grid cut into tiles. Running out of characters or tiles is a
 * warning that keeps what fitted, while a cell that fails to convert ends the import before
 * anything is written. The size check and the note on left-out edges count in whole 8 x 8 cells.
 */
#include "editor/convert/picture_import.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/data/character_grid.h"

namespace editor {
namespace {

constexpr const char* kTooManyChars = "WARNING: More than 256 unique chars in image!\r";
constexpr const char* kTooManyTiles = "WARNING: More than 256 tiles!\r";

// The characters made so far; the project gets them only once every cell has converted.
struct Characters {
  std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes> charset{};
  std::array<std::uint8_t, ProjectData::kMaxChars> colours{};
  int count = 0;
};

// The character already made that the cell can show as: with colours per character, equal
// bytes and an attribute the cell may reuse; where colours live in tiles or on the screen, equal
// bytes alone, since the cell's attribute goes with it.
int matchingCharacter(const ProjectData& p, const Characters& made, const CellResult& cell) {
  const bool ownColours = p.attributeSource == AttributeSource::Character;
  // Bit n of the mask says whether a character with attribute n will do; 0xFFFF accepts all 16,
  // which leaves only the bytes to decide.
  const std::uint16_t reusable = ownColours ? reusableAttributes(cell, p.hiResOnly) : 0xFFFF;
  int match = 0;
  while (match < made.count && !(std::memcmp(&made.charset[match * 8], cell.bytes.data(), 8) == 0 &&
                                 (reusable >> (made.colours[match] & 15) & 1)))
    ++match;
  return match;
}

// Character pass: folds the cells' conversion into the grid, cells past the picture's edge being
// blank; false when a cell failed. Past 256 characters the remaining cells stay character 0.
bool foldCharacters(const PictureCells& cells, const ConvertedCells& converted, const ProjectData& p,
                    Characters& made, CharacterGrid& grid, ImportResult& result) {
  // A distinct cell shows as the character its first occurrence took: characters are only ever
  // added, so no earlier one can match it later.
  std::vector<int> charOf(cells.distinct.size(), -1);
  // Cells beyond the picture have no entry in charOf, so they share this one lookup.
  int blankChar = -1;
  for (int cy = 0; cy < grid.height; ++cy)
    for (int cx = 0; cx < grid.width; ++cx) {
      const bool inside = cx < cells.width && cy < cells.height;
      const std::uint32_t distinct = inside ? cells.at(cx, cy) : 0;
      const CellResult& cell = inside ? converted.results[distinct] : converted.blank;
      if (!cell.error.empty()) {
        // Encoded again with this cell's own position, so that the message can name the place:
        // cell (7, 3) reports pixel 56,24.
        result.messages.push_back("ERROR:" + encodeCell(cells.distinct[distinct], cx, cy, converted.shared).error + "\r");
        result.failed = true;
        return false;
      }
      // A reference, so that setting it below records the character for later cells of the same
      // content.
      int& known = inside ? charOf[distinct] : blankChar;
      if (known < 0) {
        const int match = matchingCharacter(p, made, cell);
        // The search ends at made.count when nothing matched, which is also the index the new
        // character takes.
        if (match == made.count) {
          if (made.count == ProjectData::kMaxChars) {
            result.messages.push_back(kTooManyChars);
            result.leftOut = true;
            return true;
          }
          std::copy(cell.bytes.begin(), cell.bytes.end(), &made.charset[match * 8]);
          made.colours[match] = cell.attribute;
          ++made.count;
        }
        known = match;
      }
      // The index is at most 255, as no character is added beyond 256, so it fits the byte.
      grid.chars[grid.index(cx, cy)] = static_cast<std::uint8_t>(known);
      grid.attributes[grid.index(cx, cy)] = cell.attribute;
    }
  return true;
}

// Rounds up: 9 cells at a side of 4 give (9 + 3) / 4 = 3 tiles.
int coveringTiles(int cells, int side) { return (cells + side - 1) / side; }

std::string span(const char* what, int first, int last) {
  return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

ImportCheck checkImportSize(int width, int height, int tileWidth, int tileHeight, PartialTiles partial) {
  const int cellsWide = width / 8, cellsHigh = height / 8;
  if (cellsWide <= 0 || cellsHigh <= 0) return ImportCheck::NoCells;
  const GridEdge edge = partial == PartialTiles::Complete ? GridEdge::Covered : GridEdge::WholeTilesOnly;
  return mapFits(cellsWide, cellsHigh, tileWidth, tileHeight, edge) ? ImportCheck::Ok : ImportCheck::MapTooBig;
}

bool fillsWholeTiles(int width, int height, int tileWidth, int tileHeight) {
  return (width / 8) % tileWidth == 0 && (height / 8) % tileHeight == 0;
}

// For 9 x 5 cells and 4 x 4 tiles, 8 columns and 4 rows are kept, so the note names character rows
// 4-4 and character columns 8-8. The tile sides must not be 0, as they divide.
std::optional<std::string> leftOutNote(int width, int height, int tileWidth, int tileHeight) {
  const int cellsWide = width / 8, cellsHigh = height / 8;
  const int columnsKept = cellsWide - cellsWide % tileWidth, rowsKept = cellsHigh - cellsHigh % tileHeight;
  std::vector<std::string> parts;
  if (rowsKept < cellsHigh) parts.push_back(span("character rows", rowsKept, cellsHigh - 1));
  if (columnsKept < cellsWide) parts.push_back(span("character columns", columnsKept, cellsWide - 1));
  if (parts.empty()) return std::nullopt;
  std::string note = "Left out of the map, as they fill no whole tile of " + std::to_string(tileWidth) + " x " +
                     std::to_string(tileHeight) + ": " + parts[0];
  if (parts.size() > 1) note += " and " + parts[1];
  return note + "\r";
}

ImportResult importPictureInto(CellTable& table, ProjectData& p, PartialTiles partial) {
  ImportResult result;
  const PictureCells& cells = table.cells();
  const int width = 8 * cells.width, height = 8 * cells.height;
  const bool complete = partial == PartialTiles::Complete && !fillsWholeTiles(width, height, p.tileWidth, p.tileHeight);
  CharacterGrid grid;
  // Completing pads the grid to a multiple of the tile size: 9 columns at width 4 become 12. The
  // cut below can therefore ask for whole tiles in both modes.
  grid.width = complete ? p.tileWidth * coveringTiles(cells.width, p.tileWidth) : cells.width;
  grid.height = complete ? p.tileHeight * coveringTiles(cells.height, p.tileHeight) : cells.height;
  grid.chars.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
  grid.attributes.assign(grid.chars.size(), 0);
  Characters made;
  const ConvertedCells& converted = table.convertedWith({p.background, p.multicolour0, p.multicolour1, p.hiResOnly});
  // Must stay ahead of the first write to the project, which a failed cell has to leave untouched.
  if (!foldCharacters(cells, converted, p, made, grid, result)) return result;
  p.charset = made.charset;
  p.colourData = made.colours;
  // The fold covers the whole grid, so characters found only in an edge that is later left out
  // still count.
  p.charCount = static_cast<std::uint16_t>(std::max(made.count, 1));
  // Cleared first, so that no old entries remain behind a smaller new map or tile set.
  p.tileData.fill(0);
  p.tileColours.fill(0);
  p.mapData.fill(0);
  if (p.attributeSource == AttributeSource::ScreenCell) std::ranges::fill(p.screenColours, 0);
  if (cutIntoTiles(grid, p, GridEdge::WholeTilesOnly) == CutResult::TooManyTiles) {
    result.messages.push_back(kTooManyTiles);
    result.leftOut = true;
  }
  // Also reached when completion was asked for but the tiles were whole already; the note is then
  // empty and nothing is added.
  if (!complete)
    if (const auto note = leftOutNote(width, height, p.tileWidth, p.tileHeight)) result.messages.push_back(*note);
  return result;
}

ImportResult importPictureInto(const gfx::Image& picture, ProjectData& p, PartialTiles partial) {
  CellTable table(picture);
  return importPictureInto(table, p, partial);
}

}  // namespace editor
