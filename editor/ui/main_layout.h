#pragma once

#include <vector>

#include "editor/commands/command.h"
#include "platform/gui/gui.h"

namespace editor {

constexpr int kMainClientWidth = 710;
constexpr int kMainClientHeight = 660;
constexpr const char* kMainTitle = "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix";

constexpr int kMapPage = 0;
constexpr int kTilePage = 1;

// Sizes of the off-screen images and so of the image gadgets that show them.
struct ImageSize {
  int width, height;
};
constexpr ImageSize kMapImageSize{640, 384};
constexpr ImageSize kStripImageSize{640, 64};
constexpr ImageSize kTileEditorImageSize{128, 128};
constexpr ImageSize kCharsetImageSize{256, 256};
constexpr ImageSize kCharWorkImageSize{8, 8};
constexpr ImageSize kCharEditorImageSize{128, 128};
constexpr ImageSize kColourStripImageSize{128, 32};
constexpr ImageSize kMapColourStripImageSize{96, 16};
constexpr ImageSize kSwatchImageSize{16, 16};

// The map view shows 40 x 24 characters at double size from its scroll position: as many map
// cells as cover them at the tile size, the last ones cut at the image's edge.
constexpr int kMapCharSize = 16;
constexpr int kMapViewCharColumns = kMapImageSize.width / kMapCharSize;
constexpr int kMapViewCharRows = kMapImageSize.height / kMapCharSize;
// The most cells the map view shows, at 1 x 1 tiles.
constexpr int kMapViewMostCells = kMapViewCharColumns * kMapViewCharRows;
struct MapViewCells {
  int width, height;  // one cell's pixels: its tile at double size
  int columns, rows;  // the cells shown
};
constexpr MapViewCells mapViewCells(int tileWidth, int tileHeight) {
  return {kMapCharSize * tileWidth, kMapCharSize * tileHeight, (kMapViewCharColumns + tileWidth - 1) / tileWidth,
          (kMapViewCharRows + tileHeight - 1) / tileHeight};
}
// The page sizes of the map's scroll bars; their maximums are set so that they reach the last
// scroll position at which the view still shows the map's last cell.
constexpr int kMapScrollPageX = 10;
constexpr int kMapScrollPageY = 6;
// The last scroll position along a map side of `mapCells` for a view of `viewCells`.
constexpr int mapScrollReach(int mapCells, int viewCells) { return mapCells > viewCells ? mapCells - viewCells : 0; }
// The tile strips show ten tiles; their scroll bars reach five tiles past the last one.
constexpr int kStripScrollPage = 10;
constexpr int stripScrollMaximum(int tileCount) { return tileCount + 4; }
constexpr int stripScrollReach(int tileCount) {
  return stripScrollMaximum(tileCount) >= kStripScrollPage ? stripScrollMaximum(tileCount) - kStripScrollPage + 1 : 0;
}

// Creates the panel, both pages with every gadget, and the menu bar, in the order of the layout.
void createMainGadgets(gui::Toolkit& toolkit, gui::WindowId window);

// The menu bar: titles, items, separators, check items and the items disabled at start-up.
std::vector<gui::Menu> mainMenus();

// Makes every key a menu item shows a shortcut of `window`, sending that item's menu event.
void addMenuKeys(gui::Toolkit& toolkit, gui::WindowId window);

}  // namespace editor
