#pragma once

#include <algorithm>

namespace editor {

// How the whole map fits the overview's square picture: each character of the map becomes a
// block of `zoom` x `zoom` pixels, or each `shrink` x `shrink` characters one pixel. Both are
// whole numbers, so that every block covers the same characters and a click finds them again.
struct OverviewScale {
  int zoom = 1;
  int shrink = 1;
  int columns = 0, rows = 0;  // the map's size in characters

  // The largest zoom up to `mostZoom` that fits `side` pixels, else the smallest shrink that does.
  static OverviewScale fit(int columns, int rows, int side, int mostZoom);

  // Blocks across and down: the pixels (or zoomed squares) the map covers.
  int blocksAcross() const { return (columns + shrink - 1) / shrink; }
  int blocksDown() const { return (rows + shrink - 1) / shrink; }
  // The first pixel of the block that holds character `character` (along one axis).
  int pixelOf(int character) const { return character / shrink * zoom; }
  // The first character of the block under pixel `pixel`.
  int characterAt(int pixel) const { return pixel / zoom * shrink; }
  bool operator==(const OverviewScale&) const = default;
};

inline OverviewScale OverviewScale::fit(int columns, int rows, int side, int mostZoom) {
  OverviewScale scale{1, 1, columns, rows};
  const int longest = std::max(columns, rows);
  if (longest == 0) return scale;
  if (longest <= side) {
    scale.zoom = std::min(side / longest, mostZoom);
  } else {
    scale.shrink = (longest + side - 1) / side;
  }
  return scale;
}

}  // namespace editor
