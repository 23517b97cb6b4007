/*
 * Reduces a picture to its distinct cells and converts each of those once per set of shared
 * colours. Reading gives every cell position an index into the distinct cells, and the conversion
 * results keep that same order, so one index serves both. The table remembers a single conversion,
 * the last one made or handed in.
 */
#include "editor/convert/cell_table.h"

#include <string_view>
#include <unordered_map>

namespace editor {
namespace {

struct CellHash {
  std::size_t operator()(const CellColours& c) const {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(c.colours.data()), 64)) ^
           c.pairsEqual;
  }
};

CellColours backgroundCell(int background) {
  CellColours cell;
  cell.colours.fill(static_cast<std::int8_t>(background));
  cell.pairsEqual = true;
  return cell;
}

}  // namespace

PictureCells readCells(const gfx::Image& picture) {
  PictureCells cells;
  cells.width = picture.width() / 8;
  cells.height = picture.height() / 8;
  cells.distinctAt.reserve(static_cast<std::size_t>(cells.width) * cells.height);
  std::unordered_map<CellColours, std::uint32_t, CellHash> seen;
  for (int cy = 0; cy < cells.height; ++cy)
    for (int cx = 0; cx < cells.width; ++cx) {
      const CellColours cell = cellColours(picture, cx, cy);
      // The current size is the index a new cell will get, so it must be appended before the next
      // lookup.
      const auto [found, added] = seen.try_emplace(cell, static_cast<std::uint32_t>(cells.distinct.size()));
      if (added) cells.distinct.push_back(cell);
      cells.distinctAt.push_back(found->second);
    }
  return cells;
}

ConvertedCells convertedCells(SharedColours shared, std::vector<CellResult> results) {
  const CellResult blank = encodeCell(backgroundCell(shared.background), 0, 0, shared);
  return {shared, std::move(results), blank};
}

const ConvertedCells& CellTable::convertedWith(const SharedColours& shared) {
  // Other colours replace the remembered conversion, so a reference returned earlier does not keep
  // the old results.
  if (!converted_ || !(converted_->shared == shared)) {
    std::vector<CellResult> results;
    results.reserve(cells_.distinct.size());
    for (const CellColours& cell : cells_.distinct) results.push_back(encodeCell(cell, 0, 0, shared));
    converted_ = convertedCells(shared, std::move(results));
  }
  return *converted_;
}

}  // namespace editor
