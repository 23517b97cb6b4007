/*
 * Pins down the state Editor::start() leaves behind: the main window, its gadgets, menus and
 * shortcuts, and a fresh document. The EditorStartup tests share a fixture with an editor already
 * started and just read what the fake toolkit recorded, without sending any input. The
 * EditorStartupFailure tests build their own toolkit and editor instead, because the fault has to
 * be in place before start() is called. Most expected values are written out as literals, so a
 * deliberate change to the layout, a menu text or an identifier has to be repeated here.
 */
#include <gtest/gtest.h>

#include "editor/ui/settings.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

using Kind = gui::FakeToolkit::Kind;
using testing::EditorFixture;

class EditorStartup : public EditorFixture {};

// start() passes the default client size and the size kept from an earlier run as separate fields
// of the window's spec, so the defaults are checked even though a kept size could take their
// place.
TEST_F(EditorStartup, OpensTheCentredResizableMainWindowAtItsDefaultSize) {
  const auto& spec = ui.window(window).spec;
  EXPECT_EQ(spec.title, "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix - New");
  EXPECT_EQ(spec.clientWidth, 710);
  EXPECT_EQ(spec.clientHeight, 660);
  // An empty position is how start() asks for a centred window.
  EXPECT_FALSE(spec.position) << "centred";
  EXPECT_TRUE(spec.resizable);
  EXPECT_FALSE(spec.openSize) << "no size kept from an earlier run";
  const auto& panel = gadget(id::kPanel);
  EXPECT_EQ(panel.entries, (std::vector<std::string>{"Map Editor", "Tile Editor"}));
  EXPECT_EQ(panel.value, 0);
}

TEST_F(EditorStartup, CreatesEveryGadgetInLayoutOrderWithItsStartState) {
  const std::vector<int> order = {0,  1,  3,  4,  10, 6,  7,  73, 9,  8,  84, 89, 90, 86, 87, 88, 2,  5,  38, 39, 40,
                                  12, 11, 68, 67, 20, 21, 24, 25, 26, 17, 16, 70, 69, 41, 42, 43, 44, 45, 46, 47, 34,
                                  22, 23, 18, 15, 30, 31, 32, 27, 28, 29, 33, 35, 36, 37, 94, 95, 96, 97, 98, 99, 100,
                                  101, 102, 103, 13, 14, 183, 184, 182, 181};
  // Compared as a whole list, so a gadget added, dropped or created in another place fails here
  // even when the table below has no row for it.
  EXPECT_EQ(ui.window(window).creationOrder, order);

  // A selection of gadgets, not the full set. The page is the panel's entry, 0 for "Map Editor"
  // and 1 for "Tile Editor", and for check boxes and options a value of 1 means ticked.
  struct Expect {
    int id;
    Kind kind;
    int page, x, y;
    const char* text;
    int value;
    bool enabled;
  } rows[] = {
      {id::kMapScrollX, Kind::ScrollBar, 0, 14, 400, "", 0, true},
      {id::kMapSize, Kind::Text, 0, 24, 430, "Map size: 10 x 6", 0, true},
      {id::kMapCoords, Kind::Text, 0, 24, 450, "Map coords:0,0", 0, true},
      {id::kMousePosition, Kind::Text, 0, 24, 470, "Mouse position:0,0 ", 0, true},
      {id::kUseBrush, Kind::CheckBox, 0, 200, 430, "Use Brush", 0, false},
      {id::kShowGrid, Kind::CheckBox, 0, 200, 450, "Show Grid", 1, true},
      {id::kSelectedTileSpin, Kind::Spin, 0, 335, 450, "0", 0, true},
      {id::kEditMap, Kind::Option, 0, 450, 425, "Edit Map", 1, true},
      {id::kEditTrigs, Kind::Option, 0, 450, 445, "Edit Trigs", 0, false},
      {id::kHideTrigs, Kind::CheckBox, 0, 450, 465, "Hide Trigs", 0, false},
      {id::kCurrentTrigLabel, Kind::Text, 0, 570, 430, "Current Trig Byte:", 0, true},
      {id::kCurrentTrigSpin, Kind::Spin, 0, 580, 450, "0", 0, false},
      {id::kMapStripScroll, Kind::ScrollBar, 0, 14, 564, "", 0, true},
      {id::kTileFrame, Kind::Frame, 1, 10, 16, "", 0, true},
      {id::kCopyTileTarget, Kind::Spin, 1, 100, 318, "1", 1, true},
      {id::kCopyCharTarget, Kind::Spin, 1, 280, 348, "1", 1, true},
      {id::kSourceCharColour, Kind::Option, 1, 200, 278, "Character Colour", 1, true},
      {id::kSourceBackground, Kind::Option, 1, 200, 212, "Background", 0, true},
      {id::kMulticolour1Swatch, Kind::Image, 1, 310, 258, "", 0, true},
      {id::kBackgroundSpin, Kind::Spin, 1, 400, 333, "0", 0, true},
      {id::kMulticolour0Spin, Kind::Spin, 1, 490, 333, "1", 1, true},
      {id::kMulticolour1Spin, Kind::Spin, 1, 580, 333, "2", 2, true},
      {id::kHiResOnly, Kind::CheckBox, 1, 380, 358, "Hi-Res Only", 0, true},
      {id::kCharCount, Kind::Button, 1, 510, 358, "Char Count:1", 0, true},
      {id::kCharsetLabel, Kind::Text, 1, 380, 28, "Charset:", 0, true},
      {103, Kind::Text, 1, 25 + 64 * 9, 400, " ", 0, true},
      {98, Kind::Text, 1, 25 + 64 * 4, 400, " ", 0, true},
      {99, Kind::Text, 1, 25 + 64 * 5, 400, "Tile 0:", 0, true},
      {id::kTileStripScroll, Kind::ScrollBar, 1, 14, 490, "", 0, true},
  };
  // The rows with bare numbers are labels 64 pixels apart, at x = 25 + 64 * (identifier - 94): 99
  // gives 25 + 64 * 5 = 345. With the strip unscrolled that label names tile 0, while 98 and 103
  // hold a single space. Each check prints the identifier, as all rows fail on the same lines.
  for (const auto& e : rows) {
    const auto& g = gadget(e.id);
    EXPECT_EQ(g.kind, e.kind) << e.id;
    EXPECT_EQ(g.page, e.page) << e.id;
    EXPECT_EQ(g.rect.x, e.x) << e.id;
    EXPECT_EQ(g.rect.y, e.y) << e.id;
    EXPECT_EQ(g.text, e.text) << e.id;
    EXPECT_EQ(g.value, e.value) << e.id;
    EXPECT_EQ(g.enabled, e.enabled) << e.id;
  }
  EXPECT_EQ(gadget(id::kMapImage).rect.w, 640 + 4) << "image gadgets fit their image plus the border";
  // The spin's maximum is the last tile's number, one less than the tile count.
  EXPECT_EQ(gadget(id::kSelectedTileSpin).maximum, 0) << "one tile";
  // A trigger value is one byte, 0 to 255.
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).maximum, 255);
  EXPECT_EQ(gadget(id::kMapStripScroll).maximum, 5) << "tile count + 4";
  EXPECT_EQ(gadget(id::kMapStripScroll).pageSize, 10);
  // The scroll maximums are the last column and row of the 10 x 6 map: 9 here and 5 below.
  EXPECT_EQ(gadget(id::kMapScrollX).maximum, 9);
  EXPECT_EQ(gadget(id::kMapScrollY).maximum, 5);
  // Options of one group exclude each other. The two editing modes must share a group, and the
  // colour sources need another, or choosing a colour source would untick the editing mode.
  EXPECT_EQ(gadget(id::kEditMap).group, gadget(id::kEditTrigs).group);
  EXPECT_NE(gadget(id::kEditMap).group, gadget(id::kSourceBackground).group);
}

TEST_F(EditorStartup, BuildsTheMenuBarWithItsSeparatorsAndDisabledItems) {
  const auto& menus = ui.window(window).menus;
  std::vector<std::string> titles;
  // The order matters beyond this comparison, since the checks below reach the menus by their
  // position in this list.
  for (const auto& m : menus) titles.push_back(m.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Project", "Edit", "Charset", "Colours", "Tiles", "Map", "Brush",
                                              "Trigger Map", "Tools", "Import/Export", "View", "Help"}));
  // Each menu as text: items with their identifiers and keys, "---" for separators.
  auto describe = [](const gui::Menu& m) {
    // An item with a key becomes "Undo(104 Ctrl+Z)|" and one without becomes "Load Charset(49)|".
    // An identifier of 0 marks a separator, so a whole menu can be compared as one string.
    std::string s;
    for (const auto& item : m.items)
      s += item.id == 0 ? "---|"
                        : item.text + "(" + std::to_string(item.id) + (item.keys.empty() ? "" : " " + item.keys) + ")|";
    return s;
  };
  EXPECT_EQ(describe(menus[0]),
            "New Project(58 Ctrl+N)|---|Load Project(48 Ctrl+O)|Import CTM Project..(332)|---|Save(106 Ctrl+S)|"
            "Save Project(53 Ctrl+Shift+S)|Export CTM Project..(333)|---|Quit(76 Ctrl+Q)|");
  EXPECT_EQ(describe(menus[1]),
            "Undo(104 Ctrl+Z)|Redo(105 Ctrl+Shift+Z)|---|Cut(141 Ctrl+X)|Copy(142 Ctrl+C)|Paste(143 Ctrl+V)|"
            "Delete(144 Delete)|Drop Selection(145 Esc)|");
  EXPECT_EQ(describe(menus[2]),
            "Load Charset(49)|---|Save Charset(54)|---|Remove Duplicate Characters(64)|Remove Unused Characters(170)|---|"
            "Clear Charset(59)|---|"
            "Flip Character Horizontally(150 H)|Flip Character Vertically(151 V)|"
            "Rotate Character Clockwise(152 Ctrl+R)|Rotate Character Anticlockwise(153 Ctrl+Shift+R)|"
            "Invert Character(154 I)|Shift Character Left(155 Shift+Left)|Shift Character Right(156 Shift+Right)|"
            "Shift Character Up(157 Shift+Up)|Shift Character Down(158 Shift+Down)|"
            "Roll Character Left(159 Ctrl+Left)|Roll Character Right(160 Ctrl+Right)|Roll Character Up(161 Ctrl+Up)|"
            "Roll Character Down(162 Ctrl+Down)|Clear Character(163 Ctrl+Delete)|---|"
            "Copy Character(164 Ctrl+Shift+C)|Paste Character(165 Ctrl+Shift+V)|");
  EXPECT_EQ(describe(menus[4]),
            "Load Tile Data(51)|---|Save Tile Data(56)|---|Set Tile Size..(168)|---|Remove Duplicate Tiles(65)|"
            "Remove Unused Tiles(171)|---|Clear Tile Data(61)|---|Next Tile(82 F2)|Previous Tile(83 F1)|---|"
            "Flip Tile Horizontally(166 Shift+H)|Flip Tile Vertically(167 Shift+V)|---|Colour Per Character(205)|"
            "Colour Per Tile Cell(206)|Colour Per Screen Cell(207)|");
  EXPECT_EQ(describe(menus[5]),
            "Load Map Data(52)|---|Save Map Data(57)|---|Set Map Size(77)|---|Replace Tile..(172 Ctrl+H)|---|"
            "Insert Row(173 Ctrl+Shift+Down)|Delete Row(174 Ctrl+Shift+Up)|Insert Column(175 Ctrl+Shift+Right)|"
            "Delete Column(176 Ctrl+Shift+Left)|---|Shift Map Left(177 Alt+Left)|Shift Map Right(178 Alt+Right)|"
            "Shift Map Up(179 Alt+Up)|Shift Map Down(180 Alt+Down)|---|Import/Convert .BMP Image(63)|"
            "Export Map As .BMP Image(71)|---|Export A Character Map(72)|---|Clear Map Data(62)|---|"
            "Scroll Right(78 Right)|Scroll Left(79 Left)|Scroll Up(80 Up)|Scroll Down(81 Down)|");
  EXPECT_EQ(describe(menus[7]),
            "Use Trigger Map(85)|---|Load Trigmap Data(91)|---|Save Trigmap Data(92)|---|Clear Trigmap Data(93)|");
  EXPECT_EQ(describe(menus[8]), "Flood Fill(130 F)|Select Area(140 R)|---|Map Overview(190 Ctrl+M)|");
  // Separators count as items: position 2 is the line between "Select Area" and "Map Overview",
  // which is why it is left out.
  for (int i : {0, 1, 3}) EXPECT_TRUE(menus[8].items[i].checkable) << i;
  EXPECT_EQ(describe(menus[10]), "Zoom In(334 Ctrl++)|Zoom Out(335 Ctrl+-)|---|Character Grid(336)|");
  // Position 3, because the separator after "Zoom Out" takes position 2.
  EXPECT_TRUE(menus[10].items[3].checkable);
  EXPECT_EQ(describe(menus[11]), "About(66)|");
  // A new editor gives these nothing to work on: the trigger map is off, the history is empty, no
  // character has been copied and no area is selected.
  for (int disabled : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                       id::kSaveTrigmapDataPrg, id::kUndo, id::kRedo, id::kPasteCharacter, id::kCut, id::kCopy,
                       id::kDelete, id::kDropSelection})
    EXPECT_FALSE(ui.isMenuEnabled(window, disabled)) << disabled;
  // Paste is offered from the start, unlike Cut and Copy above, although nothing has been copied
  // yet.
  for (int enabled : {id::kNewProject, id::kMakeBrush, id::kUseTrigMap, id::kAbout, id::kPaste, id::kSelectArea})
    EXPECT_TRUE(ui.isMenuEnabled(window, enabled)) << enabled;
  EXPECT_TRUE(menus[6].items[2].checkable);
  EXPECT_TRUE(menus[7].items[0].checkable);
  EXPECT_TRUE(menus[8].items[0].checkable);
  // Being checkable and being ticked are separate facts: the items above can carry a tick, and
  // these start without one.
  EXPECT_FALSE(ui.isMenuChecked(window, id::kFloodFill));
  EXPECT_FALSE(ui.isMenuChecked(window, id::kCharacterGrid));
  EXPECT_FALSE(ui.isMenuChecked(window, id::kUseTrigMap));

  // Maps each key to the command it runs. addMenuKeys() registers these for the whole window, so a
  // key shown in a menu's text has to lead to the same identifier here.
  const auto& keys = ui.window(window).shortcuts;
  EXPECT_EQ(keys.at("Right"), 78);
  EXPECT_EQ(keys.at("Left"), 79);
  EXPECT_EQ(keys.at("Up"), 80);
  EXPECT_EQ(keys.at("Down"), 81);
  EXPECT_EQ(keys.at("F2"), 82);
  EXPECT_EQ(keys.at("Ctrl+N"), id::kNewProject);
  EXPECT_EQ(keys.at("Ctrl+O"), id::kLoadProject);
  EXPECT_EQ(keys.at("Ctrl+S"), id::kSave);
  EXPECT_EQ(keys.at("Ctrl+Shift+S"), id::kSaveProject);
  EXPECT_EQ(keys.at("Ctrl+Q"), id::kQuit);
  EXPECT_EQ(keys.at("Ctrl+Z"), id::kUndo);
  EXPECT_EQ(keys.at("Ctrl+Shift+Z"), id::kRedo);
  // A second key for Redo. Its menu item shows just Ctrl+Shift+Z, so the comparison of the menu
  // texts would not notice if this one were lost.
  EXPECT_EQ(keys.at("Ctrl+Y"), id::kRedo);
  EXPECT_EQ(keys.at("F1"), 83);
}

TEST_F(EditorStartup, ResetsTheDocumentAndStartsUnchanged) {
  EXPECT_EQ(editor.project().charCount, 1);
  EXPECT_EQ(editor.project().tileCount, 1);
  // start() itself fills the document through startNewProject(). That must not count as a change,
  // or quitting at once would ask about unsaved work and Undo would have a step to take back.
  EXPECT_FALSE(editor.document().modified());
  EXPECT_FALSE(editor.document().history().canUndo());
  EXPECT_EQ(editor.state().colourSource, 3);
  EXPECT_TRUE(editor.state().showGrid);
  // The document's listener is attached after startNewProject(), so the first picture comes from
  // the redrawAll() at the end of start(). The check asks for at least one drawing and leaves the
  // exact number open.
  EXPECT_GE(mapShows(), 1) << "the map view was drawn";
}

TEST(EditorStartupFailure, AWindowThatCannotOpenIsReported) {
  gui::FakeToolkit ui;
  // Makes openWindow() return 0, which start() takes as failure. It has to be set before start(),
  // where the window is opened.
  ui.failNextWindow();
  Editor editor(ui);
  EXPECT_FALSE(editor.start());
  // Stops the test here if there is no dialog, since the lines below index the first one.
  ASSERT_EQ(ui.dialogs().size(), 1u);
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker");
  EXPECT_EQ(ui.dialogs()[0].text, "Cant open main window.");
}

TEST(EditorStartupFailure, MemoryThatCannotBeHadIsReportedBeforeAnyWindow) {
  gui::FakeToolkit ui;
  // The allocator is a plain function pointer, so the lambda captures nothing, and its return type
  // is spelled out because the body has no return to deduce it from. The exception passes through
  // allocateBuffers() and is caught in start().
  Editor editor(ui, []() -> std::unique_ptr<ProjectData> { throw std::bad_alloc(); });
  EXPECT_FALSE(editor.start());
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Not enough memory to start."}));
  // start() allocates the document before it opens the window, so a failed allocation leaves no
  // window behind to close.
  EXPECT_EQ(ui.lastWindow(), 0) << "no window was opened";
}

}  // namespace
}  // namespace editor
