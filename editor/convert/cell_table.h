#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/convert/cell_conversion.h"
#include "platform/gfx/image.h"

namespace editor {

// A picture's whole cells read once as colour numbers: the distinct cells in the order they
// first occur and, per cell in reading order, which of them it is.
struct PictureCells {
  int width = 0, height = 0;  // in cells
  std::vector<CellColours> distinct;
  std::vector<std::uint32_t> distinctAt;

  std::uint32_t at(int cx, int cy) const { return distinctAt[static_cast<std::size_t>(cy) * width + cx]; }
};
PictureCells readCells(const gfx::Image& picture);

// The distinct cells of a picture converted with one choice of shared colours, and a cell all
// of background as completed tiles add. A failure's text names cell 0,0: the import names the
// cell again where it occurs.
struct ConvertedCells {
  SharedColours shared;
  std::vector<CellResult> results;
  CellResult blank;
};
ConvertedCells convertedCells(SharedColours shared, std::vector<CellResult> results);

// A picture's cells and their conversion with the shared colours last asked for, so that the
// choice of colours and the imports that try and then take it convert every distinct cell once.
class CellTable {
 public:
  explicit CellTable(const gfx::Image& picture) : cells_(readCells(picture)) {}
  const PictureCells& cells() const { return cells_; }
  // The cells converted with these shared colours.
  const ConvertedCells& convertedWith(const SharedColours& shared);
  // Keeps a conversion already made of every distinct cell.
  void keep(ConvertedCells converted) { converted_ = std::move(converted); }

 private:
  PictureCells cells_;
  std::optional<ConvertedCells> converted_;
};

}  // namespace editor
