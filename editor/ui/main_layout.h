#pragma once

#include <vector>

#include "editor/commands/command.h"
#include "editor/ui/editor_state.h"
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

// At its default size and zoom the map view shows 40 x 24 characters at double size from its
// scroll position: as many map cells as cover them at the tile size, the last ones cut at the
// image's edge. A larger window gives the view more pixels; the zoom gives a character 8 x 8
// pixels per step.
constexpr int kDefaultMapZoom = 2;
constexpr int kMostMapZoom = 4;
constexpr int kMapCharSize = 8 * kDefaultMapZoom;
struct MapViewCells {
  int width, height;  // one cell's pixels: its tile at the zoom
  int columns, rows;  // the cells shown
};
constexpr MapViewCells mapViewCells(const EditorState& s, int tileWidth, int tileHeight) {
  const int w = 8 * s.mapZoom * tileWidth, h = 8 * s.mapZoom * tileHeight;
  return {w, h, (s.mapViewWidth + w - 1) / w, (s.mapViewHeight + h - 1) / h};
}
// The characters the map view shows, the last ones cut at the image's edge.
constexpr gui::Point mapViewChars(const EditorState& s) {
  return {mapViewCells(s, 1, 1).columns, mapViewCells(s, 1, 1).rows};
}
static_assert(EditorState{}.mapViewWidth == kMapImageSize.width &&
              EditorState{}.mapViewHeight == kMapImageSize.height && EditorState{}.mapZoom == kDefaultMapZoom);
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
// Places the gadgets for a client area of `client` (not below the default size): the panel,
// the map view and the strips take the room gained, what lies right of or below the map view
// moves with the right or bottom edge. Gives the map view's new size.
ImageSize layoutMainGadgets(gui::Toolkit& toolkit, gui::WindowId window, gui::Point client);

// The menu bar: titles, items, separators, check items and the items disabled at start-up.
std::vector<gui::Menu> mainMenus();

// Makes every key a menu item shows a shortcut of `window`, sending that item's menu event.
void addMenuKeys(gui::Toolkit& toolkit, gui::WindowId window);

}  // namespace editor
