#pragma once

#include <vector>

#include "platform/gui/gui.h"

namespace editor {

constexpr int kMainClientWidth = 710;
constexpr int kMainClientHeight = 660;
constexpr const char* kProgramName = "Mosaiker";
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
constexpr ImageSize kSwatchImageSize{16, 16};

// One map cell on the map view: a tile at double size.
constexpr int kMapCellSize = 64;
constexpr int kMapViewColumns = 10;
constexpr int kMapViewRows = 6;

// Creates the panel, both pages with every gadget, and the menu bar, in the order of the layout.
void createMainGadgets(gui::Toolkit& toolkit, gui::WindowId window);

// The menu bar: titles, items, separators, check items and the items disabled at start-up.
std::vector<gui::Menu> mainMenus();

// Makes every key a menu item shows a shortcut of `window`, sending that item's menu event.
void addMenuKeys(gui::Toolkit& toolkit, gui::WindowId window);

}  // namespace editor
