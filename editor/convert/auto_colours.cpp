#include "editor/convert/auto_colours.h"

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "editor/convert/picture_import.h"

namespace editor {
namespace {

// A distinct cell of the picture with the set of colours it uses.
struct Cell {
  const CellColours* colours;
  std::uint16_t used = 0;  // bit n: colour n occurs (in multicolour cells only left pixels count)
};

// The picture's distinct cells in the order they first occur; the import folds a repeated
// cell into the character of its first occurrence, so only these decide the count.
std::optional<std::vector<Cell>> distinctCells(const PictureCells& picture) {
  std::vector<Cell> cells;
  for (const CellColours& colours : picture.distinct) {
    Cell cell{&colours};
    for (int i = 0; i < 64; ++i) {
      if (colours.pairsEqual && i % 2 == 1) continue;
      if (colours.colours[i] == CellColours::kNoColour) return std::nullopt;
      cell.used |= static_cast<std::uint16_t>(1u << colours.colours[i]);
    }
    cells.push_back(cell);
  }
  return cells;
}

// Whether the cell converts: at most one colour besides the shared ones it may use, and that
// one usable as a character colour.
bool converts(const Cell& cell, const SharedColours& shared) {
  const bool multicolour = !shared.hiResOnly && cell.colours->pairsEqual;
  unsigned sharedBits = 1u << shared.background;
  if (multicolour) sharedBits |= (1u << shared.multicolour0) | (1u << shared.multicolour1);
  const unsigned rest = cell.used & ~sharedBits;
  if (std::popcount(rest) > 1) return false;
  return rest == 0 || shared.hiResOnly || std::countr_zero(rest) <= 7;
}

// Characters the import makes, or nothing when a cell fails or more than `limit` are needed;
// with a count, `results` holds every cell converted. An existing character takes a cell with equal
// bytes when its attribute is one the cell may reuse, so per byte pattern the attributes made so
// far are enough.
std::optional<int> charCount(const std::vector<Cell>& cells, const SharedColours& shared, int limit,
                             std::vector<CellResult>& results) {
  for (const Cell& cell : cells)
    if (!converts(cell, shared)) return std::nullopt;
  std::unordered_map<std::uint64_t, std::uint16_t> attributesByBytes;
  results.clear();
  int count = 0;
  for (const Cell& cell : cells) {
    const CellResult& result = results.emplace_back(encodeCell(*cell.colours, 0, 0, shared));
    std::uint64_t bytes;
    std::memcpy(&bytes, result.bytes.data(), 8);
    const auto found = attributesByBytes.find(bytes);
    if (found != attributesByBytes.end() && (found->second & reusableAttributes(result, shared.hiResOnly))) continue;
    if (++count > limit) return std::nullopt;
    attributesByBytes[bytes] |= static_cast<std::uint16_t>(1u << (result.attribute & 15));
  }
  return count;
}

}  // namespace

std::optional<ColourChoice> chooseSharedColours(CellTable& table) {
  const std::optional<std::vector<Cell>> cells = distinctCells(table.cells());
  if (!cells) return std::nullopt;
  std::optional<ColourChoice> best;
  std::vector<CellResult> results, bestResults;
  auto consider = [&](const SharedColours& shared) {
    const int limit = best ? best->charCount - 1 : std::numeric_limits<int>::max();
    if (const std::optional<int> count = charCount(*cells, shared, limit, results)) {
      best = ColourChoice{shared, *count};
      std::swap(results, bestResults);
    }
  };
  // The imports that follow convert the cells with the choice: they take the conversion made here.
  const auto chosen = [&] {
    if (best) table.keep(convertedCells(best->colours, std::move(bestResults)));
    return best;
  };
  for (int background = 0; background < 16; ++background)
    for (int multicolour0 = 0; multicolour0 < 16; ++multicolour0)
      for (int multicolour1 = multicolour0 + 1; multicolour1 < 16; ++multicolour1)
        if (multicolour0 != background && multicolour1 != background)
          consider({background, multicolour0, multicolour1, false});
  if (best && best->charCount <= ProjectData::kMaxChars) return chosen();
  for (int background = 0; background < 16; ++background)
    consider({background, ProjectData::kDefaultMulticolour0, ProjectData::kDefaultMulticolour1, true});
  return chosen();
}

std::optional<ColourChoice> chooseSharedColours(const gfx::Image& picture) {
  CellTable table(picture);
  return chooseSharedColours(table);
}

void chooseAttributeSource(CellTable& table, int tileWidth, int tileHeight, ColourChoice& choice,
                        PartialTiles partial) {
  // Only the trial per screen cell needs the screen's colours: the others leave them alone, and
  // their 4 MiB would cost more than all the trials.
  const std::unique_ptr<ProjectData> trial(new ProjectData{.screenColours = {}});
  trial->tileWidth = static_cast<std::uint8_t>(tileWidth);
  trial->tileHeight = static_cast<std::uint8_t>(tileHeight);
  trial->background = choice.colours.background;
  trial->multicolour0 = choice.colours.multicolour0;
  trial->multicolour1 = choice.colours.multicolour1;
  trial->hiResOnly = choice.colours.hiResOnly;
  for (const AttributeSource source : {AttributeSource::Character, AttributeSource::TileCell, AttributeSource::ScreenCell}) {
    trial->attributeSource = source;
    if (source == AttributeSource::ScreenCell) trial->screenColours.resize(ProjectData::kScreenCapacity);
    const ImportResult result = importPictureInto(table, *trial, partial);
    if (result.failed) return;
    if (!result.leftOut || (source == AttributeSource::ScreenCell && choice.charCount <= ProjectData::kMaxChars)) {
      choice.source = source;
      choice.charCount = trial->charCount;
      return;
    }
  }
}

std::optional<std::string> colourChoiceError(const std::optional<ColourChoice>& choice) {
  if (!choice) return "ERROR: No shared colours convert every cell of this image\r";
  if (choice->charCount > ProjectData::kMaxChars)
    return std::string("ERROR: Every cell converts, but with no fewer than ") + std::to_string(choice->charCount) +
           " characters (256 max)\r";
  return std::nullopt;
}

}  // namespace editor
