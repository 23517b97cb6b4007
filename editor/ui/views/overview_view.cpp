/*
 * Draws the whole map, scaled to a square picture, with a frame around the part the map view
 * shows. map_ holds the picture without the frame and image_ the one on display, so moving the
 * frame only copies a few pixels back. redraw() builds everything anew; show() averages and fills
 * only the blocks a change touched, unless the look of the whole map changed. Both end in
 * finish(), which places the frame and shows the image. Nothing is drawn until showIn() has given
 * a window.
 */
#include "editor/ui/views/overview_view.h"

#include <algorithm>
#include <vector>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr gfx::Rgb kOutsideMap = gfx::rgb(240, 240, 240);

}  // namespace

OverviewView::OverviewView(const ViewContext& context)
    : ctx_(context), map_(kSide, kSide, kOutsideMap), image_(kSide, kSide, kOutsideMap) {}

// Window 0 stands for no window: the drawing methods then return at once, and opening one draws
// the picture from scratch.
void OverviewView::showIn(gui::WindowId window) {
  window_ = window;
  redraw();
}

// Values that bear on the whole picture, through its scale or its colours. When one differs from
// the last drawing, refresh() and show() redraw everything.
OverviewView::Look OverviewView::look() const {
  const ProjectData& p = ctx_.doc();
  return {p.mapWidth,   p.mapHeight,  p.tileWidth,    p.tileHeight,   p.charCount, p.tileCount,
          p.background, p.multicolour0, p.multicolour1, p.hiResOnly, p.attributeSource};
}

// The key is character * 16 + attribute, so 165 is character 10 with attribute 5. The result is
// kept in spread form, ready for addRow() to add up.
std::uint64_t OverviewView::average(int key) {
  const ProjectData& p = ctx_.doc();
  const int n = key / 16, attribute = key % 16;
  gfx::Rgb colour = kUndefinedFill;
  if (p.isDefinedChar(n)) {
    std::uint64_t row = 0;
    ColourSum sum;
    for (int r = 0; r < ProjectData::kCharBytes; ++r)
      for (const int c : p.rowColours(n, r, attribute)) row += ColourSum::spread(paletteColour(c));
    sum.gather(row);
    // 64 is the number of pixels summed, 8 x 8.
    colour = sum.average(64);
  }
  averaged_[key] = true;
  return charColour_[key] = ColourSum::spread(colour);
}

// Adds one row of characters, from `from` up to but not including `to`, onto one sum per block.
// `from` must be the first column of a block, because the count of columns left starts at a full
// block.
void OverviewView::addRow(int row, int from, int to, std::uint64_t* sums) {
  const ProjectData& p = ctx_.doc();
  // With tiles 4 high, character row 9 is row 1 of the tiles in map row 2.
  const int w = p.tileWidth, cells = p.tileCells(), y = row / p.tileHeight, r = row % p.tileHeight;
  const AttributeSource source = p.attributeSource;
  const std::uint64_t undefined = ColourSum::spread(kUndefinedFill);
  // Walked cell by cell without dividing: the column's map cell, its place in the tile and in
  // its block move along with it.
  int left = scale_.shrink;
  std::uint64_t sum = 0;  // of the block in hand, kept out of memory
  for (int x = from / w, c = from % w, column = from; column < to; ++x, c = 0) {
    const int index = y * p.mapWidth + x, tile = p.mapData[index];
    // Stops at the tile's edge or at `to`. For columns 10 to 12 and tiles 4 wide, the first cell
    // gives columns 10 and 11, and the next only column 12.
    const int end = std::min(w, c + to - column);
    const std::uint8_t* chars = &p.tileData[tile * cells + r * w];
    const std::uint8_t* attributes = source == AttributeSource::ScreenCell ? &p.screenColours[index * cells + r * w]
                                     : source == AttributeSource::TileCell ? &p.tileColours[tile * cells + r * w]
                                                                           : nullptr;
    const bool defined = p.isDefinedTile(tile);
    for (; c < end; ++c, ++column) {
      const int n = chars[c];
      sum += defined ? charColour(n, attributes ? attributes[c] : p.colourData[n]) : undefined;
      if (--left == 0) {
        *sums++ += sum;
        sum = 0;
        left = scale_.shrink;
      }
    }
  }
  // The map's last block can be narrower: 10 columns in blocks of 4 leave 2, whose sum is still in
  // hand here.
  if (left != scale_.shrink) *sums += sum;
}

// redraw() passes `shown` as false, since it copies the finished map to image_ in one go.
void OverviewView::fillBlock(int across, int down, gfx::Rgb colour, bool shown) {
  const int zoom = scale_.zoom;
  for (int y = down * zoom; y < (down + 1) * zoom; ++y) {
    std::fill_n(map_.row(y) + across * zoom, zoom, colour);
    if (shown) std::fill_n(image_.row(y) + across * zoom, zoom, colour);
  }
}

// Draws blocks `across` to `last`, both included, of one row of blocks. Taking a run together lets
// addRow() walk each row of characters once.
void OverviewView::drawBlocks(int across, int last, int down, bool shown) {
  const int shrink = scale_.shrink;
  const int from = across * shrink, to = std::min(scale_.columns, (last + 1) * shrink);
  const int top = down * shrink, bottom = std::min(scale_.rows, top + shrink);
  std::vector<std::uint64_t> rowSums(static_cast<std::size_t>(last - across + 1));
  std::vector<ColourSum> sums(rowSums.size());
  // A word holds the colours of a whole block unless the block is very large.
  const bool gatherEachRow = static_cast<std::uint64_t>(shrink) * shrink > ColourSum::kMostInAWord;
  for (int row = top; row < bottom; ++row) {
    addRow(row, from, to, rowSums.data());
    // Very large blocks are gathered after each row, before the word can overflow; others once,
    // after their last row.
    if (gatherEachRow || row + 1 == bottom)
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i].gather(rowSums[i]);
  }
  for (int block = across; block <= last; ++block) {
    // A block at the map's edge is averaged over the characters it really has: with 10 columns and
    // a shrink of 4, block 2 is 10 - 8 = 2 wide.
    const int width = std::min(scale_.columns, (block + 1) * shrink) - block * shrink;
    fillBlock(block, down, sums[block - across].average(static_cast<long long>(width) * (bottom - top)), shown);
  }
}

void OverviewView::markMapCell(std::vector<int>& blocks, int x, int y) {
  const int shrink = scale_.shrink;
  const int w = ctx_.doc().tileWidth, h = ctx_.doc().tileHeight;
  // A map cell can straddle blocks. With tiles 4 wide and a shrink of 3, map column 1 holds
  // characters 4 to 7 and touches blocks 1 and 2.
  for (int down = h * y / shrink; down <= (h * y + h - 1) / shrink; ++down)
    for (int across = w * x / shrink; across <= (w * x + w - 1) / shrink; ++across) {
      const int block = down * scale_.blocksAcross() + across;
      if (marked_[block]) continue;
      marked_[block] = true;
      blocks.push_back(block);
    }
}

void OverviewView::redraw() {
  if (window_ == 0) return;
  const ProjectData& p = ctx_.doc();
  scale_ = OverviewScale::fit(p.tileWidth * p.mapWidth, p.tileHeight * p.mapHeight, kSide, kMostZoom);
  // Sized from the new scale, so it follows fit(). All flags are false between calls; show()
  // clears the ones it sets.
  marked_.assign(static_cast<std::size_t>(scale_.blocksAcross()) * scale_.blocksDown(), false);
  averaged_.fill(false);
  map_.fillRect(0, 0, kSide, kSide, kOutsideMap);
  drawnLook_ = look();
  for (int down = 0; down < scale_.blocksDown(); ++down) drawBlocks(0, scale_.blocksAcross() - 1, down, false);
  image_ = map_;
  // The copy has already removed the old frame, and its position belonged to the old scale, so
  // finish() must not uncover it.
  frame_.reset();
  finish();
}

void OverviewView::refresh() {
  if (window_ == 0) return;
  if (drawnLook_ != look()) return redraw();
  finish();
}

void OverviewView::show(const ChangedParts& changed) {
  if (window_ == 0) return;
  if (drawnLook_ != look()) return redraw();
  const ProjectData& p = ctx_.doc();
  // A changed character or tile shows wherever the map uses it; a changed map cell only there.
  const bool charsOrTiles = changed.anyChar() || changed.anyTile();
  const Changes::Span cells = changed.mapCells();
  if (!charsOrTiles && cells.empty()) return;
  if (changed.anyChar())
    for (int n = 0; n < ProjectData::kMaxChars; ++n)
      if (changed.charChanged(n))
        for (int attribute = 0; attribute < 16; ++attribute) averaged_[n * 16 + attribute] = false;
  // Worked out once per tile, so that the walk over the map below only looks it up.
  std::array<bool, ProjectData::kMaxTiles> tileChanged{};
  if (charsOrTiles)
    for (int t = 0; t < ProjectData::kMaxTiles; ++t) tileChanged[t] = changed.tileChanged(t);
  const int count = p.mapWidth * p.mapHeight;
  const int first = charsOrTiles ? 0 : cells.first;
  // A span of changed cells is cut to the map's last cell, so that the loop reads no map data
  // beyond it.
  const int last = charsOrTiles ? count - 1 : std::min(cells.last, count - 1);
  // A block of a reduced map covers many cells: each is drawn once, however many of them changed.
  std::vector<int> blocks;
  for (int index = first; index <= last; ++index)
    if (cells.contains(index) || tileChanged[p.mapData[index]]) markMapCell(blocks, index % p.mapWidth, index / p.mapWidth);
  const int across = scale_.blocksAcross();
  // With 1000 blocks, up to 124 changed ones are drawn singly; from 125 on they are drawn in runs.
  if (blocks.size() * 8 < marked_.size()) {
    for (const int block : blocks) {
      drawBlocks(block % across, block % across, block / across, true);
      marked_[block] = false;
    }
  } else {
    // Runs of blocks along a row are drawn together: a change of most of the map costs what
    // drawing all of it does.
    for (int down = 0; down < scale_.blocksDown(); ++down)
      for (int first = 0; first < across; ++first) {
        if (!marked_[down * across + first]) continue;
        int last = first;
        while (last + 1 < across && marked_[down * across + last + 1]) ++last;
        drawBlocks(first, last, down, true);
        std::fill_n(marked_.begin() + down * across + first, last - first + 1, false);
        first = last;
      }
  }
  finish();
}

// Scrolling moves only the frame, so the map's blocks are left alone.
void OverviewView::followState() {
  if (window_ != 0 && drawnScroll_ != gui::Point{ctx_.state.scrollX, ctx_.state.scrollY}) finish();
}

// Clipped to the picture, since the frame can reach past its edge when the map view shows cells
// beyond the map.
void OverviewView::uncover(int x, int y, int width, int height) {
  const int left = std::max(0, x), right = std::min(kSide, x + width);
  if (left >= right) return;
  for (int row = std::max(0, y); row < std::min(kSide, y + height); ++row)
    image_.putRow(left, row, map_.row(row) + left, right - left);
}

void OverviewView::finish() {
  // The frame is two pixels thick: only those pixels go back to the map's.
  if (frame_) {
    const gui::Rect f = *frame_;
    uncover(f.x, f.y, f.w, 2);
    uncover(f.x, f.y + f.h - 2, f.w, 2);
    uncover(f.x, f.y, 2, f.h);
    uncover(f.x + f.w - 2, f.y, 2, f.h);
  }
  const EditorState& s = ctx_.state;
  // The rectangle covers the characters the map view shows, whole blocks of them.
  const int w = ctx_.doc().tileWidth, h = ctx_.doc().tileHeight;
  const int left = scale_.pixelOf(w * s.scrollX), top = scale_.pixelOf(h * s.scrollY);
  const gui::Point chars = mapViewChars(s);
  // Takes the last character shown and adds one block to reach its far edge. At zoom 2 with tiles
  // 4 wide, scroll 3 and 40 characters, the frame runs from 24 to 51 * 2 + 2 = 104.
  const int right = scale_.pixelOf(w * s.scrollX + chars.x - 1) + scale_.zoom;
  const int bottom = scale_.pixelOf(h * s.scrollY + chars.y - 1) + scale_.zoom;
  frame_ = gui::Rect{left, top, right - left, bottom - top};
  drawCellFrame(image_, left, top, right - left, bottom - top, kCellFrame);
  ctx_.ui.showImage(window_, id::kOverviewImage, image_);
  drawnScroll_ = {s.scrollX, s.scrollY};
}

// Finds the cell of the block's first character: with a shrink of 3 at zoom 1, pixel 5 gives
// character 15, which is map column 3 for tiles 4 wide. Pixels beside the map give none.
std::optional<gui::Point> OverviewView::mapCellAt(gui::Point pixel) const {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= kSide || pixel.y >= kSide) return std::nullopt;
  const int column = scale_.characterAt(pixel.x), row = scale_.characterAt(pixel.y);
  if (column >= scale_.columns || row >= scale_.rows) return std::nullopt;
  return gui::Point{column / ctx_.doc().tileWidth, row / ctx_.doc().tileHeight};
}

}  // namespace editor
