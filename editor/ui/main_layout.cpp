/*
 * Builds the main window's gadgets from constant tables and moves the map page's ones as the
 * window grows. createMainGadgets walks the tables in a fixed order and hands each row to create,
 * which picks the toolkit call for its kind. layoutMainGadgets walks the map page's tables again
 * and puts the same rows through placed, so a row is both the starting position and the base of
 * each later one. Placing addresses gadgets by the ids they were created with, so creation has to
 * come first. The menus are made from the command table by mainMenus, which feeds both the menu
 * bar and the shortcuts of addMenuKeys.
 */
#include "editor/ui/main_layout.h"

#include <algorithm>
#include <string>

#include "editor/ui/ids.h"
#include "editor/commands/command_table.h"

namespace editor {
namespace {

// The two scroll bar kinds stand for the orientation, so a row needs no field for it.
enum class Kind { Image, HScroll, VScroll, Spin, Check, Option, Button, Text, Frame };

// One gadget of the layout: position on its page, size, text, and for scroll bars and spins
// their range (for options `minimum` is the group).
struct GadgetRow {
  // The tables fill rows by position, so a field put in between would shift the values of the
  // existing rows; add new ones at the end. Fields a row leaves out keep their defaults.
  Kind kind;
  int id;
  int x, y, w, h;
  const char* text = "";
  // Scroll bar rows give all three, but create passes on only `maximum` and `pageSize`: a
  // `minimum` other than 0 in such a row would have no effect.
  int minimum = 0, maximum = 0, pageSize = 0;
};

// Option groups, handed to addOption through `minimum`. The numbers differ so that choosing
// between Edit Map and Edit Trigs stays apart from choosing one of the four colour sources.
constexpr int kMapOptions = 1;
constexpr int kColourOptions = 2;

// Ctrl+Y redoes too, as on most desktops; the menu shows only Ctrl+Shift+Z.
constexpr const char* kRedoAlsoKeys = "Ctrl+Y";
// Ctrl+= zooms in too: on many keyboards plus is Shift+=.
constexpr const char* kZoomInAlsoKeys = "Ctrl+=";

// Positions at the default client size. A gadget added here also moves down with the bottom edge
// without further code, because placed treats ids it does not name as lying below the map view.
const GadgetRow kMapPageRows[] = {
    {Kind::Image, id::kMapImage, 10, 10, kMapImageSize.width, kMapImageSize.height},
    {Kind::HScroll, id::kMapScrollX, 14, 400, 640, 20, "", 0, 100, kMapScrollPageX},
    {Kind::VScroll, id::kMapScrollY, 655, 14, 20, 384, "", 0, 100, kMapScrollPageY},
    // The readouts take the free room up to the check boxes, so that the largest values fit.
    {Kind::Text, id::kMapSize, 24, 430, 170, 20, "Map Size"},
    {Kind::Text, id::kMapCoords, 24, 450, 170, 20, "Map coords"},
    {Kind::Text, id::kMousePosition, 24, 470, 170, 20, "Mouse position:0,0 "},
    {Kind::Check, id::kUseBrush, 200, 430, 100, 20, "Use Brush"},
    {Kind::Check, id::kShowGrid, 200, 450, 100, 20, "Show Grid"},
    {Kind::Text, id::kSelectedTileLabel, 330, 430, 100, 20, "Selected Tile:"},
    {Kind::Spin, id::kSelectedTileSpin, 335, 450, 50, 20, "", 0, 1},
    {Kind::Option, id::kEditMap, 450, 425, 80, 20, "Edit Map", kMapOptions},
    {Kind::Option, id::kEditTrigs, 450, 445, 80, 20, "Edit Trigs", kMapOptions},
    {Kind::Check, id::kHideTrigs, 450, 465, 120, 20, "Hide Trigs"},
    {Kind::Text, id::kCurrentTrigLabel, 570, 430, 100, 20, "Current Trig Byte:"},
    {Kind::Spin, id::kCurrentTrigSpin, 580, 450, 50, 20, "", 0, 255},
    {Kind::Image, id::kMapStrip, 10, 490, kStripImageSize.width, kStripImageSize.height},
    {Kind::HScroll, id::kMapStripScroll, 14, 564, 640, 20, "", 0, 15, 10},
};

// layoutMainGadgets does not walk this table, so the tile page keeps these positions at any window
// size. The frames come before the gadgets that lie inside them.
const GadgetRow kTilePageRows[] = {
    {Kind::Frame, id::kTileFrame, 10, 16, 150, 370},
    {Kind::Frame, id::kCharFrame, 190, 16, 150, 370},
    {Kind::Frame, id::kCharsetFrame, 370, 16, 280, 370},
    {Kind::Text, id::kSelectedTileCaption, 40, 28, 100, 20, "Selected Tile:0"},
    {Kind::Image, id::kTileEditorImage, 20, 48, kTileEditorImageSize.width, kTileEditorImageSize.height},
    {Kind::Button, id::kPreviousTile, 20, 186, 50, 20, "<<"},
    {Kind::Button, id::kNextTile, 100, 186, 50, 20, ">>"},
    {Kind::Button, id::kCopyTile, 20, 318, 70, 20, "Copy tile to:"},
    {Kind::Spin, id::kCopyTileTarget, 100, 318, 50, 20, "", 0, 255},
    {Kind::Button, id::kTileCount, 20, 350, 80, 20, "Tile Count"},
    {Kind::Button, id::kTileCountMinus, 110, 350, 20, 20, "-"},
    {Kind::Button, id::kTileCountPlus, 130, 350, 20, 20, "+"},
    {Kind::Text, id::kSelectedCharCaption, 210, 28, 120, 20, "Selected Character:0"},
    {Kind::Image, id::kCharEditorImage, 200, 48, kCharEditorImageSize.width, kCharEditorImageSize.height},
    {Kind::Button, id::kPreviousChar, 200, 186, 50, 20, "<<"},
    {Kind::Button, id::kNextChar, 280, 186, 50, 20, ">>"},
    {Kind::Option, id::kSourceBackground, 200, 212, 80, 20, "Background", kColourOptions},
    {Kind::Option, id::kSourceMulticolour0, 200, 234, 80, 20, "Multicolour 0", kColourOptions},
    {Kind::Option, id::kSourceMulticolour1, 200, 256, 80, 20, "Multicolour 1", kColourOptions},
    {Kind::Option, id::kSourceCharColour, 200, 278, 120, 20, "Character Colour", kColourOptions},
    {Kind::Image, id::kBackgroundSwatch, 310, 212, kSwatchImageSize.width, kSwatchImageSize.height},
    {Kind::Image, id::kMulticolour0Swatch, 310, 234, kSwatchImageSize.width, kSwatchImageSize.height},
    {Kind::Image, id::kMulticolour1Swatch, 310, 258, kSwatchImageSize.width, kSwatchImageSize.height},
    {Kind::Image, id::kColourStrip, 200, 303, kColourStripImageSize.width, kColourStripImageSize.height},
    {Kind::Button, id::kCopyChar, 200, 348, 70, 20, "Copy char to:"},
    {Kind::Spin, id::kCopyCharTarget, 280, 348, 50, 20, "", 0, 255},
    {Kind::Text, id::kCharsetLabel, 380, 28, 60, 16, "Charset:"},
    {Kind::Image, id::kCharsetImage, 380, 48, kCharsetImageSize.width, kCharsetImageSize.height},
    {Kind::Text, id::kBackgroundLabel, 390, 313, 80, 20, "Background:"},
    {Kind::Text, id::kMulticolour0Label, 480, 313, 80, 20, "Multicolour 0:"},
    {Kind::Text, id::kMulticolour1Label, 570, 313, 80, 20, "Multicolour 1:"},
    {Kind::Spin, id::kBackgroundSpin, 400, 333, 40, 20, "", 0, 15},
    {Kind::Spin, id::kMulticolour0Spin, 490, 333, 40, 20, "", 0, 15},
    {Kind::Spin, id::kMulticolour1Spin, 580, 333, 40, 20, "", 0, 15},
    {Kind::Check, id::kHiResOnly, 380, 358, 80, 20, "Hi-Res Only"},
    {Kind::Button, id::kCharCount, 510, 358, 90, 20, "Char Count"},
    {Kind::Button, id::kCharCountMinus, 600, 358, 20, 20, "-"},
    {Kind::Button, id::kCharCountPlus, 620, 358, 20, 20, "+"},
};

// The strip slot captions (10, one per slot) come between the character set and the strip.
const GadgetRow kTilePageStripRows[] = {
    {Kind::Image, id::kTileStrip, 10, 420, kStripImageSize.width, kStripImageSize.height},
    {Kind::HScroll, id::kTileStripScroll, 14, 490, 640, 20, "", 0, 15, 10},
};

// The usage readouts, in room the layout left free: beside the map's selected tile, in the tile
// editor's frame and above the character set.
const GadgetRow kMapPageUsageRows[] = {
    {Kind::Text, id::kMapTileUses, 330, 470, 115, 18, "Used on map: 0"},
    // In the room left under the trigger byte, above the tile strip.
    {Kind::Image, id::kMapColourStrip, 582, 470, kMapColourStripImageSize.width, kMapColourStripImageSize.height},
};
const GadgetRow kTilePageUsageRows[] = {
    {Kind::Text, id::kTileUses, 20, 214, 130, 20, "Used on map: 0"},
    {Kind::Text, id::kCharUses, 450, 28, 190, 16, "Used in tiles: 0"},
};

// The switch has no default: a new Kind without a case here would create no gadget, and a compiler
// that warns of unhandled enumerators can point to it.
void create(gui::Toolkit& ui, gui::WindowId window, int page, const GadgetRow& row) {
  const gui::Rect rect{row.x, row.y, row.w, row.h};
  switch (row.kind) {
    case Kind::Image: ui.addImage(window, row.id, page, {row.x, row.y}, row.w, row.h); break;
    case Kind::HScroll:
    case Kind::VScroll:
      ui.addScrollBar(window, row.id, page, rect,
                      row.kind == Kind::HScroll ? gui::Orientation::Horizontal : gui::Orientation::Vertical,
                      row.maximum, row.pageSize);
      break;
    case Kind::Spin: ui.addSpin(window, row.id, page, rect, row.minimum, row.maximum); break;
    case Kind::Check: ui.addCheckBox(window, row.id, page, rect, row.text); break;
    case Kind::Option: ui.addOption(window, row.id, page, rect, row.text, row.minimum); break;
    case Kind::Button: ui.addButton(window, row.id, page, rect, row.text); break;
    case Kind::Text: ui.addText(window, row.id, page, rect, row.text); break;
    case Kind::Frame: ui.addFrame(window, row.id, page, rect, row.text); break;
  }
}

// Where a map page gadget lies when the window is `dw` x `dh` pixels larger than its default:
// the map view takes the room, its scroll bars follow its edges, the rest lies below it.
gui::Rect placed(const GadgetRow& row, int dw, int dh) {
  // With the window 100 pixels wider and 50 higher, the image grows from 640 x 384 to 740 x 434,
  // the horizontal bar moves from y 400 to 450 and widens to 740, and the vertical bar moves from
  // x 655 to 755 and grows to 434 high.
  switch (row.id) {
    case id::kMapImage: return {row.x, row.y, row.w + dw, row.h + dh};
    case id::kMapScrollX: return {row.x, row.y + dh, row.w + dw, row.h};
    case id::kMapScrollY: return {row.x + dw, row.y, row.w, row.h + dh};
    // One shift for all of them keeps their distances: the readouts at y 430 and 450 stay 20
    // pixels apart.
    default: return {row.x, row.y + dh, row.w, row.h};
  }
}

// Fits the default client area of 710 x 660: 10 pixels stay free on the left, on the right and
// above, and 30 below. layoutMainGadgets keeps these margins by adding the gain to the size alone.
constexpr gui::Rect kPanelRect{10, 10, 690, 620};

}  // namespace

// Works from the tables and not from where the gadgets lie now, so repeated calls do not add up
// and going back to the default size restores the first layout.
ImageSize layoutMainGadgets(gui::Toolkit& ui, gui::WindowId window, gui::Point client) {
  // A client area smaller than the default counts as the default: a width of 810 gives dw 100, a
  // width of 700 gives 0. No gadget gets smaller than its row says.
  const int dw = std::max(0, client.x - kMainClientWidth), dh = std::max(0, client.y - kMainClientHeight);
  ui.setGadgetRect(window, id::kPanel, {kPanelRect.x, kPanelRect.y, kPanelRect.w + dw, kPanelRect.h + dh});
  for (const auto& row : kMapPageRows) ui.setGadgetRect(window, row.id, placed(row, dw, dh));
  for (const auto& row : kMapPageUsageRows) ui.setGadgetRect(window, row.id, placed(row, dw, dh));
  // The same sum that placed uses for the map image, so the size returned matches the gadget: a
  // client area of 810 x 660 gives 740 x 384.
  return {kMapImageSize.width + dw, kMapImageSize.height + dh};
}

void createMainGadgets(gui::Toolkit& ui, gui::WindowId window) {
  // The panel comes first because the gadgets after it are put on its pages by index. The order of
  // the titles has to agree with kMapPage (0) and kTilePage (1).
  ui.addPanel(window, id::kPanel, kPanelRect, {"Map Editor", "Tile Editor"});
  for (const auto& row : kMapPageRows) create(ui, window, kMapPage, row);
  for (const auto& row : kTilePageRows) create(ui, window, kTilePage, row);
  // One caption per strip slot, with ids 94 to 103. The step of 64 pixels is the strip's width of
  // 640 shared by ten slots, so slot 0 starts at x 25 and slot 9 at 601.
  for (int i = 0; i < id::kSlotCount; ++i)
    ui.addText(window, id::kFirstSlotCaption + i, kTilePage, {25 + 64 * i, 400, 100, 20}, "Tile:");
  for (const auto& row : kTilePageStripRows) create(ui, window, kTilePage, row);
  for (const auto& row : kMapPageUsageRows) create(ui, window, kMapPage, row);
  for (const auto& row : kTilePageUsageRows) create(ui, window, kTilePage, row);
  ui.setMenuBar(window, mainMenus());
  // The status bar is there from the start, so the window does not grow under the pointer.
  ui.setStatusText(window, "");
}

std::vector<gui::Menu> mainMenus() {
  std::vector<gui::Menu> menus;
  for (const CommandMenu& menu : commandTable()) {
    // Commands under an empty title appear in no menu, and addMenuKeys, which reads this result,
    // does not see their keys either.
    if (!*menu.title) continue;
    // The reference stays valid while the items are added, since `menus` grows again only in the
    // next turn of the outer loop.
    gui::Menu& shown = menus.emplace_back(gui::Menu{menu.title, {}});
    // Id 0 marks a separator, so no command in the table can use it as its own.
    for (const CommandRow& row : menu.rows)
      shown.items.push_back(row.id == 0 ? gui::MenuItem::separator()
                                        : gui::MenuItem{row.id, row.text, row.checkable, row.enabledAtStart, row.keys});
  }
  return menus;
}

void addMenuKeys(gui::Toolkit& ui, gui::WindowId window) {
  // Reads the same list as the menu bar, so a key changed in the command table changes both what
  // the menu shows and what the window reacts to.
  for (const gui::Menu& menu : mainMenus())
    for (const gui::MenuItem& item : menu.items)
      if (!item.keys.empty()) ui.addShortcut(window, item.keys, item.id);
  // No menu item carries these two keys, so the loop cannot find them. They send the ids of the
  // ordinary items.
  ui.addShortcut(window, kRedoAlsoKeys, id::kRedo);
  ui.addShortcut(window, kZoomInAlsoKeys, id::kZoomIn);
}

}  // namespace editor
