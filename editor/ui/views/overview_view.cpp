/*
 * Draws the whole map as blocks of averaged colour and frames the part the map view shows. map_
 * holds the blocks alone and image_ the blocks with the frame, so moving the frame only copies a
 * few pixels back. redraw fixes the scale and paints every block, show repaints the blocks a
 * change reaches, and both end in finish, which followState calls alone after a scroll. With
 * window_ at 0 these three return at once, so showIn has to come first.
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

// Adds colours up to give their average, rounded.
struct ColourSum {
  int red = 0, green = 0, blue = 0, count = 0;
  void add(gfx::Rgb colour) {
    red += gfx::red(colour);
    green += gfx::green(colour);
    blue += gfx::blue(colour);
    ++count;
  }
  gfx::Rgb average() const {
    // Adding half the count before dividing rounds to nearest: a sum of 5 over 2 colours gives 12
    // / 4 = 3. At least one colour must have been added, or this divides by zero.
    auto part = [this](int sum) { return (2 * sum + count) / (2 * count); };
    return gfx::rgb(part(red), part(green), part(blue));
  }
};

}  // namespace

OverviewView::OverviewView(const ViewContext& context)
    : ctx_(context), map_(kSide, kSide, kOutsideMap), image_(kSide, kSide, kOutsideMap) {}

void OverviewView::showIn(gui::WindowId window) {
  window_ = window;
  // Changes made while no window was open were not drawn, so opening one needs the full redraw.
  redraw();
}

gfx::Rgb OverviewView::charColour(int n, int attribute) {
  const ProjectData& p = ctx_.doc();
  if (!p.isDefinedChar(n)) return kUndefinedFill;
  // Character 3 with attribute 5 has key 53. Undefined characters return before this and never
  // enter the cache.
  const int key = n * 16 + (attribute & 15);
  if (averaged_[key]) return charColour_[key];
  ColourSum sum;
  for (int r = 0; r < ProjectData::kCharBytes; ++r)
    for (const int colour : p.rowColours(n, r, attribute)) sum.add(paletteColour(colour));
  averaged_[key] = true;
  return charColour_[key] = sum.average();
}

gfx::Rgb OverviewView::charCellColour(int column, int row) {
  const ProjectData& p = ctx_.doc();
  // With 4 x 4 tiles, column 9 and row 6 fall in map cell (2, 1), at row 2 and column 1 of its
  // tile.
  const int x = column / p.tileWidth, y = row / p.tileHeight, r = row % p.tileHeight, c = column % p.tileWidth;
  const int tile = p.mapCell(x, y);
  if (!p.isDefinedTile(tile)) return kUndefinedFill;
  return charColour(p.tileCell(tile, r, c), p.mapAttribute(x, y, r, c));
}

void OverviewView::drawBlock(int across, int down) {
  const int shrink = scale_.shrink;
  ColourSum sum;
  // The last block may reach past the map, so it is cut there: 1025 columns shrink by 3 to 342
  // blocks, and the last averages only columns 1023 and 1024.
  for (int row = down * shrink; row < std::min(scale_.rows, (down + 1) * shrink); ++row)
    for (int column = across * shrink; column < std::min(scale_.columns, (across + 1) * shrink); ++column)
      sum.add(charCellColour(column, row));
  const gfx::Rgb colour = sum.average();
  map_.fillRect(across * scale_.zoom, down * scale_.zoom, scale_.zoom, scale_.zoom, colour);
  image_.fillRect(across * scale_.zoom, down * scale_.zoom, scale_.zoom, scale_.zoom, colour);
}

void OverviewView::markMapCell(std::vector<int>& blocks, int x, int y) {
  const int shrink = scale_.shrink;
  const int w = ctx_.doc().tileWidth, h = ctx_.doc().tileHeight;
  // With tiles 4 wide and a shrink of 3, map cell 1 covers characters 4 to 7, so blocks 1 and 2.
  // Cell 0 also reaches block 1, which marked_ keeps from being added twice.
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
  // Comes first because the size of marked_ and all block positions depend on it. A map of 160 x
  // 80 characters gets zoom 512 / 160 = 3.
  scale_ = OverviewScale::fit(p.tileWidth * p.mapWidth, p.tileHeight * p.mapHeight, kSide, kMostZoom);
  marked_.assign(static_cast<std::size_t>(scale_.blocksAcross()) * scale_.blocksDown(), false);
  averaged_.reset();
  map_.fillRect(0, 0, kSide, kSide, kOutsideMap);
  image_.fillRect(0, 0, kSide, kSide, kOutsideMap);
  // The old frame was wiped with the picture and may belong to another scale, so finish must not
  // try to uncover it.
  frame_.reset();
  for (int down = 0; down < scale_.blocksDown(); ++down)
    for (int across = 0; across < scale_.blocksAcross(); ++across) drawBlock(across, down);
  finish();
}

void OverviewView::show(const ChangedParts& changed) {
  if (window_ == 0) return;
  const ProjectData& p = ctx_.doc();
  // A changed character or tile shows wherever the map uses it; a changed map cell only there.
  const bool charsOrTiles = changed.anyChar() || changed.anyTile();
  const Changes::Span cells = changed.mapCells();
  if (!charsOrTiles && cells.empty()) return;
  // Must happen before any drawBlock, which would otherwise reuse the old averages. A changed tile
  // only picks other characters, so their averages still hold.
  if (changed.anyChar()) averaged_.reset();
  std::array<bool, ProjectData::kMaxTiles> tileChanged{};
  if (charsOrTiles)
    for (int t = 0; t < ProjectData::kMaxTiles; ++t) tileChanged[t] = changed.tileChanged(t);
  const int count = p.mapWidth * p.mapHeight;
  const int first = charsOrTiles ? 0 : cells.first;
  const int last = charsOrTiles ? count - 1 : std::min(cells.last, count - 1);
  // A block of a reduced map covers many cells: each is drawn once, however many of them changed.
  std::vector<int> blocks;
  for (int index = first; index <= last; ++index)
    if (cells.contains(index) || tileChanged[p.mapData[index]]) markMapCell(blocks, index % p.mapWidth, index / p.mapWidth);
  for (const int block : blocks) {
    drawBlock(block % scale_.blocksAcross(), block / scale_.blocksAcross());
    // Clearing just the blocks taken leaves marked_ all false for the next change.
    marked_[block] = false;
  }
  finish();
}

void OverviewView::followState() {
  if (window_ != 0 && drawnScroll_ != gui::Point{ctx_.state.scrollX, ctx_.state.scrollY}) finish();
}

void OverviewView::uncover(int x, int y, int width, int height) {
  const int left = std::max(0, x), right = std::min(kSide, x + width);
  // A strip of the frame can lie wholly outside the picture; without this the copied length could
  // be negative.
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
  // Takes the last character shown, then its block's far edge. With zoom 3, tiles 4 wide and
  // scrollX 5, the frame runs from pixel 60 to 59 * 3 + 3 = 180.
  const int right = scale_.pixelOf(w * s.scrollX + kMapViewCharColumns - 1) + scale_.zoom;
  const int bottom = scale_.pixelOf(h * s.scrollY + kMapViewCharRows - 1) + scale_.zoom;
  frame_ = gui::Rect{left, top, right - left, bottom - top};
  drawCellFrame(image_, left, top, right - left, bottom - top, kCellFrame);
  ctx_.ui.showImage(window_, id::kOverviewImage, image_);
  drawnScroll_ = {s.scrollX, s.scrollY};
}

std::optional<gui::Point> OverviewView::mapCellAt(gui::Point pixel) const {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= kSide || pixel.y >= kSide) return std::nullopt;
  const int column = scale_.characterAt(pixel.x), row = scale_.characterAt(pixel.y);
  // The map need not fill the picture: 160 columns at zoom 3 end at pixel 480, so pixel 490 gives
  // column 163 and no cell. Before the first redraw the scale has no columns, so no pixel gives
  // one.
  if (column >= scale_.columns || row >= scale_.rows) return std::nullopt;
  return gui::Point{column / ctx_.doc().tileWidth, row / ctx_.doc().tileHeight};
}

}  // namespace editor
