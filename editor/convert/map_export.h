#pragma once

#include <cstdint>
#include <vector>

#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

// The whole map at one pixel per C64 pixel (8 W x 8 H per map cell, for tiles of W x H), each
// cell in the colours it shows there; undefined tiles stay black.
gfx::Image mapPicture(const ProjectData& project);

// The same picture a row of map cells at a time, for writing it without holding it whole: the
// pixels of picture row y, drawn when its row of cells is first asked for.
class MapPictureRows {
 public:
  explicit MapPictureRows(const ProjectData& project);
  int width() const { return band_.width(); }
  int height() const { return 8 * project_.tileHeight * project_.mapHeight; }
  const gfx::Rgb* operator()(int y);

 private:
  const ProjectData& project_;
  gfx::Image band_;  // one row of map cells
  int drawn_ = -1;   // the map row it holds
};

// The map flattened to character numbers: W x mapWidth columns by H x mapHeight rows.
std::vector<std::uint8_t> characterMap(const ProjectData& project);
// The attribute shown at each of those characters, in the same order.
std::vector<std::uint8_t> colourMap(const ProjectData& project);

// The top-left width x height rectangle of a character map with `columns` columns, row by row.
std::vector<std::uint8_t> charMapRectangle(const std::vector<std::uint8_t>& charMap, int columns, int width, int height);

}  // namespace editor
