/*
 * Lays characters or tiles out in a grid of kSheetColumns columns, each drawn by the shared
 * renderers at the place its number gives.
 */
#include "editor/convert/sheets.h"

#include "editor/data/renderers.h"

namespace editor {

gfx::Image charsetSheet(const ProjectData& p, int scale, int paintAttribute) {
  const int side = 8 * scale;
  gfx::Image sheet(kSheetColumns * side, ProjectData::kMaxChars / kSheetColumns * side);
  for (int n = 0; n < ProjectData::kMaxChars; ++n)
    drawChar(sheet, p, side * (n % kSheetColumns), side * (n / kSheetColumns), n, scale,
             p.charAttribute(n, paintAttribute));
  return sheet;
}

gfx::Image tileSheet(const ProjectData& p, int scale, int paintAttribute) {
  const int width = 8 * scale * p.tileWidth, height = 8 * scale * p.tileHeight;
  // Rounds up so that a partly filled last row gets its height: 18 tiles give (18 + 15) / 16 = 2
  // rows, none give 0.
  const int rows = (p.tileCount + kSheetColumns - 1) / kSheetColumns;
  gfx::Image sheet(kSheetColumns * width, rows * height);
  for (int t = 0; t < p.tileCount; ++t)
    drawTile(sheet, p, width * (t % kSheetColumns), height * (t / kSheetColumns), t, scale, paintAttribute);
  return sheet;
}

}  // namespace editor
