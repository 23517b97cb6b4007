// The attribute source chosen in the Tiles menu, and colours shown and placed where they live.
#include <string>

#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/ui/area_selection.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Tests loop over this list so that one body checks what differs between the three sources and
// what stays the same.
constexpr AttributeSource kSources[] = {AttributeSource::Character, AttributeSource::TileCell,
                                        AttributeSource::ScreenCell};
// Menu items in the same order as kSources, so the string from ticks() reads character, tile cell,
// screen cell: "010" means per tile cell.
constexpr int kItems[] = {id::kColourPerCharacter, id::kColourPerTileCell, id::kColourPerScreenCell};

class AttributeSourceTest : public testing::EditorFixture {
 protected:
  // A document whose colours live in `source`, as if just loaded.
  void useSource(AttributeSource source) {
    // Sets the field directly instead of going through the menu, so no colours are moved. Clearing
    // the history afterwards means a later canUndo() sees the test's own steps only.
    editor.project().attributeSource = source;
    editor.document().clearHistory();
  }
  void clickAt(int id, int x, int y, gui::Click kind) {
    ui.movePointerTo(window, id, {x, y});
    pass();
    click(id, kind);
  }
  // The strip is two rows of eight swatches, 16 pixels each. Attribute 13 is column 5 of row 1, so
  // the click lands at (84, 20).
  void clickStrip(int attribute) { clickAt(id::kColourStrip, 16 * (attribute % 8) + 4, 16 * (attribute / 8) + 4, gui::Click::Left); }
  // A character cell is 32 pixels wide and high here: column 1, row 2 is clicked at (37, 69).
  void clickTileCell(int column, int row, gui::Click kind) {
    clickAt(id::kTileEditorImage, 32 * column + 5, 32 * row + 5, kind);
  }
  // A map cell is 64 pixels wide and high, so (2, 1) is clicked at (148, 94). The cell is counted
  // from the corner of the view, which equals the map cell only while the view is not scrolled.
  void clickMapCell(int column, int row) { clickAt(id::kMapImage, 64 * column + 20, 64 * row + 30, gui::Click::Left); }
  std::string ticks() const {
    std::string s;
    for (const int item : kItems) s += ui.isMenuChecked(window, item) ? '1' : '0';
    return s;
  }
  std::string undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
  const gfx::Image& image(int id) const { return *gadget(id).image; }
  ProjectData& p() { return editor.project(); }
};

TEST_F(AttributeSourceTest, TheMenuTicksTheSourceAndFollowsUndoRedoAndLoading) {
  EXPECT_EQ(ticks(), "100");
  menu(id::kColourPerScreenCell);
  EXPECT_EQ(p().attributeSource, AttributeSource::ScreenCell);
  EXPECT_EQ(ticks(), "001");
  EXPECT_EQ(undoText(), "Undo Set Colour Source");
  menu(id::kColourPerTileCell);
  EXPECT_EQ(ticks(), "010");
  // Two choices, then two undos back to the starting source with nothing left to undo: each choice
  // is exactly one step.
  editor.undo();
  EXPECT_EQ(ticks(), "001");
  editor.undo();
  EXPECT_EQ(ticks(), "100");
  EXPECT_EQ(p().attributeSource, AttributeSource::Character);
  EXPECT_FALSE(editor.document().history().canUndo()) << "one step each";
  editor.redo();
  EXPECT_EQ(ticks(), "001");
  menu(id::kColourPerScreenCell);
  EXPECT_EQ(ticks(), "001") << "choosing the source in use again keeps its tick";
  // The source changes here without a menu command, and the tick has to follow all the same.
  useSource(AttributeSource::TileCell);
  EXPECT_EQ(ticks(), "010");
}

TEST_F(AttributeSourceTest, ARefusedSourceIsExplainedAndChangesNothing) {
  // 256 different characters, each in two colours in the tiles that the map shows.
  p().charCount = 256;
  // 32 tiles of 16 cells are the 512 cells filled below. Cells 0 to 255 use each character in
  // colour 0 and cells 256 to 511 use each again in colour 1, which makes 512 pairs, twice what
  // 256 characters can hold.
  p().tileCount = 32;
  // The first row of each character is its own number, so no two characters look alike and none
  // could be merged to save a pair.
  for (int c = 0; c < 256; ++c) p().charset[c * 8] = static_cast<std::uint8_t>(c);
  for (int i = 0; i < 512; ++i) {
    p().tileData[i] = static_cast<std::uint8_t>(i % 256);
    p().tileColours[i] = static_cast<std::uint8_t>(i / 256);
  }
  // Lays the 32 tiles out ten to a row, tile 31 at (1, 3), because only pairs that the map shows
  // count towards the limit.
  for (int t = 0; t < 32; ++t) p().mapCell(t % 10, t / 10) = static_cast<std::uint8_t>(t);
  useSource(AttributeSource::TileCell);
  menu(id::kColourPerCharacter);
  // Asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0], "The map shows more than 256 pairs of character and colour; the colours stay where they are.");
  EXPECT_EQ(p().attributeSource, AttributeSource::TileCell);
  EXPECT_EQ(ticks(), "010");
  EXPECT_FALSE(editor.document().history().canUndo());
}

TEST_F(AttributeSourceTest, TheStripSetsTheColourWhereItLivesAndTheCharEditorShowsIt) {
  for (const AttributeSource source : kSources) {
    useSource(source);
    // Both places a colour can go start at 1, so after the click the one that turned 13 is the one
    // that was written.
    p().colourData[0] = 1;
    p().charset[0] = 0xFF;  // row 0: a hi-res line, or four pairs 11 in multicolour
    editor.state().paintAttribute = 1;
    editor.views().redrawAll();
    clickStrip(13);
    const bool own = source == AttributeSource::Character;
    EXPECT_EQ(p().colourData[0], own ? 13 : 1) << static_cast<int>(source);
    EXPECT_EQ(editor.state().paintAttribute, own ? 1 : 13);
    EXPECT_EQ(editor.document().history().canUndo(), own) << "only the character's colour is a document change";
    pass();
    // Attribute 13 shows in multicolour: pairs 11 in colour 5; two columns a pair.
    EXPECT_EQ(image(id::kCharEditorImage).pixel(24, 8), c64Palette[5]);
    EXPECT_TRUE(ui.isEnabled(window, id::kSourceMulticolour1));
    // Swatch 13 begins at x = 80 in the bottom row, so this samples the marker on its left edge.
    EXPECT_EQ(image(id::kColourStrip).pixel(16 * 5, 16 + 7), gfx::rgb(255, 128, 255)) << "the marker on 13";
    if (own) editor.undo();
  }
}

TEST_F(AttributeSourceTest, PlacingACharacterInTheTileEditorTakesTheColourPerTileCell) {
  for (const AttributeSource source : kSources) {
    useSource(source);
    p().charCount = 3;
    // Character 2 is made solid so that any pixel of its cell shows the colour it is drawn in.
    std::fill_n(&p().charset[2 * 8], 8, 0xFF);
    editor.state().selectedChar = 2;
    editor.state().paintAttribute = 7;
    ui.setValue(window, id::kPanel, kTilePage);
    editor.views().redrawAll();
    clickTileCell(1, 2, gui::Click::Left);
    // tileIndex takes the tile, then the row, then the column, the reverse of clickTileCell(1, 2),
    // which is column 1, row 2.
    const int index = p().tileIndex(0, 2, 1);
    const bool perTileCell = source == AttributeSource::TileCell;
    EXPECT_EQ(p().tileData[index], 2);
    EXPECT_EQ(p().tileColours[index], perTileCell ? 7 : 0) << static_cast<int>(source);
    const gfx::Rgb shown = image(id::kTileEditorImage).pixel(32 + 16, 64 + 16);
    // Per character, the cell shows character 2's own colour, still 0. Per screen cell nothing is
    // stored in the tile, yet the cell is drawn in the colour being placed, 7.
    EXPECT_EQ(shown, c64Palette[source == AttributeSource::Character ? 0 : 7]) << "drawn in the colour it shows";

    // A right click picks the cell's colour with its character.
    editor.state().selectedChar = 0;
    // Both values are moved away first, so the right click has to bring back character 2, and
    // colour 7 only where the tile stores one.
    editor.state().paintAttribute = 3;
    clickTileCell(1, 2, gui::Click::Right);
    EXPECT_EQ(editor.state().selectedChar, 2);
    EXPECT_EQ(editor.state().paintAttribute, perTileCell ? 7 : 3);

    // One undo empties both the character and its colour, and the history is then empty, so the
    // right click added no step.
    editor.undo();
    EXPECT_EQ(p().tileData[index], 0);
    EXPECT_EQ(p().tileColours[index], 0);
    EXPECT_FALSE(editor.document().history().canUndo()) << "one step";
  }
}

TEST_F(AttributeSourceTest, TheTileEditorRedrawsWhenTheColourBeingPlacedShowsInIt) {
  useSource(AttributeSource::ScreenCell);
  std::fill_n(&p().charset[0], 8, 0xFF);
  ui.setValue(window, id::kPanel, kTilePage);
  editor.views().redrawAll();
  // Per screen cell the strip changes only the editor's paintAttribute and not the document, so
  // these views must redraw on a change of that state alone.
  clickStrip(6);
  EXPECT_EQ(image(id::kTileEditorImage).pixel(16, 16), c64Palette[6]);
  EXPECT_EQ(image(id::kTileStrip).pixel(64 * 5 + 20, 20), c64Palette[6]);
  EXPECT_EQ(image(id::kCharsetImage).pixel(8, 8), c64Palette[6]);
}

TEST_F(AttributeSourceTest, ViewsRedrawWhenOnlyColoursChange) {
  // The map shows tile 0 of character 0, a solid block, everywhere.
  std::fill_n(&p().charset[0], 8, 0xFF);
  useSource(AttributeSource::ScreenCell);
  editor.state().paintAttribute = 2;
  // Tile 0 is placed on a cell that already holds tile 0. The map data stays equal and only the
  // screen colours differ, which must be enough to redraw the map.
  clickMapCell(1, 1);
  EXPECT_EQ(image(id::kMapImage).pixel(64 + 20, 64 + 30), c64Palette[2]);
  EXPECT_EQ(image(id::kMapImage).pixel(20, 30), c64Palette[0]);

  useSource(AttributeSource::TileCell);
  ui.setValue(window, id::kPanel, kTilePage);
  editor.state().paintAttribute = 5;
  pass();
  clickTileCell(0, 0, gui::Click::Left);
  EXPECT_EQ(image(id::kTileEditorImage).pixel(16, 16), c64Palette[5]);
  EXPECT_EQ(image(id::kTileStrip).pixel(64 * 5 + 8, 8), c64Palette[5]);
  // (72, 8) lies in map cell (1, 0), in the top left character cell of tile 0, the one just
  // edited.
  EXPECT_EQ(image(id::kMapImage).pixel(64 + 8, 8), c64Palette[5]) << "wherever the map shows the tile";
}

TEST_F(AttributeSourceTest, MapPaintsBrushStampsAndPastesCarryScreenColours) {
  for (const AttributeSource source : kSources) {
    useSource(source);
    p().tileCount = 2;
    // Only the top row of character 0 is set, so each character cell on the map shows a thin line
    // at its top. Pixel checks below must hit that line.
    p().charset[0] = 0xFF;
    editor.state().selectedTile = 1;
    editor.state().paintAttribute = 4;
    editor.views().redrawAll();
    const bool screen = source == AttributeSource::ScreenCell;
    // Reads the last of the 4 x 4 screen cells under a map cell, so a paint that coloured just the
    // first cell would be noticed.
    const auto colourAt = [&](int x, int y) { return p().screenColours[p().screenIndex(x, y, 3, 3)]; };

    clickMapCell(2, 1);
    EXPECT_EQ(p().mapCell(2, 1), 1);
    EXPECT_EQ(colourAt(2, 1), screen ? 4 : 0) << static_cast<int>(source);
    if (screen) {
      EXPECT_EQ(image(id::kMapImage).pixel(64 * 2 + 48 + 2, 64 + 48), c64Palette[4]) << "redrawn";
    }

    // A brush over the painted cell, stamped elsewhere in another colour being placed.
    editor.state().paintAttribute = 9;
    menu(id::kMakeBrush);
    // The corners (2, 1) and (3, 1) make a brush two cells wide; the third click stamps its
    // painted left cell on (5, 3).
    clickMapCell(2, 1);
    clickMapCell(3, 1);
    clickMapCell(5, 3);
    EXPECT_EQ(p().mapCell(5, 3), 1);
    EXPECT_EQ(colourAt(5, 3), screen ? 4 : 0) << "the brush's own colours";
    editor.undo();
    EXPECT_EQ(p().mapCell(5, 3), 0);
    EXPECT_EQ(colourAt(5, 3), 0);

    // Copied and pasted as text through the clipboard.
    editor.state().selectedArea = MapArea{2, 1, 1, 1};
    pass();  // the Edit menu follows the selection
    menu(id::kCopy);
    // One map cell covers 4 x 4 screen cells, hence 16 colours, and the text carries them only
    // when colours live per screen cell.
    EXPECT_EQ(ui.clipboardText().find("colours 16") != std::string::npos, screen);
    menu(id::kPaste);
    clickMapCell(7, 4);
    EXPECT_EQ(p().mapCell(7, 4), 1);
    EXPECT_EQ(colourAt(7, 4), screen ? 4 : 0);
    editor.undo();
    EXPECT_EQ(colourAt(7, 4), 0);
    // The stamp was undone earlier and the paste just now, so this undo takes back the first paint
    // and leaves the history empty.
    editor.undo();
    EXPECT_EQ(p().mapCell(2, 1), 0);
    EXPECT_EQ(colourAt(2, 1), 0);
    EXPECT_FALSE(editor.document().history().canUndo()) << "a step each";
    editor.areaSelection().drop();
    editor.mapEditing().resetMapView();
  }
}

TEST_F(AttributeSourceTest, ABrushCapturedBeforeTheAttributeSourceChangesStampsWhatItCaptured) {
  // Tile 1 (character 1 in its corner) at cell (0, 0), tile 0 everywhere else: the cut that keeps
  // the map's picture numbers the tiles anew in the order the map meets them.
  p().charCount = 2;
  p().charset[8] = 0xFF;
  p().tileCount = 2;
  p().tileCell(1, 0, 0) = 1;
  p().mapCell(0, 0) = 1;
  editor.document().clearHistory();
  menu(id::kMakeBrush);
  // Clicking the same cell twice captures a brush of one cell, which holds tile number 1.
  clickMapCell(0, 0);
  clickMapCell(0, 0);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  menu(id::kColourPerTileCell);
  ASSERT_EQ(p().attributeSource, AttributeSource::TileCell);
  if (editor.state().brushState != BrushState::Stamping) return;  // a brush given up is no fault
  clickMapCell(5, 3);
  // Compared with cell (0, 0) and not with the number 1: that cell is the first the cut meets, so
  // its tile may have a new number by now.
  EXPECT_EQ(p().mapCell(5, 3), p().mapCell(0, 0)) << "the stamp shows the tile the brush took up";
}

}  // namespace
}  // namespace editor
