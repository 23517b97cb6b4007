// The views and the pointer at tile sizes other than 4 x 4, and the "Set Tile Size.." command.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/data/palette.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

constexpr gfx::Rgb kGrid = gfx::rgb(80, 80, 80);
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kAround = gfx::rgb(240, 240, 240);
constexpr gfx::Rgb kHoverFrame = gfx::rgb(240, 192, 240);
constexpr gfx::Rgb kFrame = gfx::rgb(255, 192, 255);

// One tile size and what it makes of the views.
struct Size {
  int width, height;
  int columns, rows;  // map cells the map view shows
  gui::Point mapCellAt630x380;  // the view cell under pixel (630, 380) of the map view
  int tileZoom;  // the tile editor's
  gui::Point tileCellAt70x70;  // the tile cell under pixel (70, 70) of the tile editor
  int stripZoom;
};
// 5 x 5: the last row is cut at the image's edge, and (630, 380) lies in it; 3 x 5: the last
// column and row are cut.
constexpr Size kSizes[] = {{1, 1, 40, 24, {39, 23}, 16, {0, 0}, 8},
                           {2, 3, 20, 8, {19, 7}, 5, {1, 1}, 2},
                           {8, 8, 5, 3, {4, 2}, 2, {4, 4}, 1},
                           {5, 5, 8, 5, {7, 4}, 3, {2, 2}, 1},
                           {3, 5, 14, 5, {13, 4}, 3, {1, 2}, 1}};

std::string name(const Size& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class TileSizes : public testing::EditorFixture {
 protected:
  // A new project: a 10 x 6 map of empty characters, at the tile size set last.
  void newProject() {
    if (editor.document().modified()) ui.answerMessage(gui::Answer::Discard);
    ui.answerInput("New");
    menu(id::kNewProject);
  }
  void setTileSize(int width, int height) {
    ui.answerInput(std::to_string(width));
    ui.answerInput(std::to_string(height));
    menu(id::kSetTileSize);
  }
  void setMapSize(int width, int height) {
    ui.answerInput(std::to_string(width));
    ui.answerInput(std::to_string(height));
    menu(id::kSetMapSize);
  }
  // Character 1 with a white top row, placed in tile 0's top-left cell: wherever tile 0 shows,
  // its first row of pixels tells the zoom and where the tile's corner is.
  void markTileZero() {
    ProjectData& p = editor.project();
    p.charCount = 2;
    p.charset[8] = 0xFF;
    p.colourData[1] = 1;
    p.tileData[p.tileIndex(0, 0, 0)] = 1;
    editor.views().redrawAll();
  }
  const gfx::Image& image(int id) const { return *gadget(id).image; }
};

TEST_F(TileSizes, MapViewCellsFollowTheTileSize) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(name(s));
    newProject();
    setTileSize(s.width, s.height);
    ASSERT_EQ(editor.project().tileWidth, s.width);
    setMapSize(100, 100);
    markTileZero();
    editor.project().tileCount = 2;
    editor.state().selectedTile = 1;
    const int w = 16 * s.width, h = 16 * s.height;

    // The grid and tile 0 at double size in cell (1, 1), while the pointer is elsewhere.
    ui.movePointerOff();
    pass();
    const gfx::Image& view = image(id::kMapImage);
    EXPECT_EQ(view.pixel(w, h + 1), kGrid);
    EXPECT_EQ(view.pixel(w + 8, h), kGrid);
    EXPECT_EQ(view.pixel(w + 15, h + 1), c64Palette[1]) << "the character's top row, two pixels high";
    EXPECT_EQ(view.pixel(w + 15, h + 2), c64Palette[0]);
    EXPECT_EQ(view.pixel(w + 16, h + 1), s.width == 1 ? kGrid : c64Palette[0]);

    // A click at a pixel paints the cell under it, and the readout names it.
    pointAtMap(630, 380);
    const gui::Point cell = s.mapCellAt630x380;
    EXPECT_EQ(gadget(id::kMousePosition).text,
              "Mouse position: " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    EXPECT_EQ(image(id::kMapImage).pixel(cell.x * w + 1, cell.y * h + 1), kHoverFrame);
    click(id::kMapImage, gui::Click::Left);
    ui.releaseLeft();
    pass();
    int painted = 0;
    for (int i = 0; i < 100 * 100; ++i) painted += editor.project().mapData[i] == 1;
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(editor.project().mapCell(cell.x, cell.y), 1);

    // The scroll bars reach the position that shows the map's last cell at the view's edge.
    ui.userMoves(window, id::kMapScrollX, 100000);
    ui.userMoves(window, id::kMapScrollY, 100000);
    EXPECT_EQ(gadget(id::kMapScrollX).value, 100 - s.columns);
    EXPECT_EQ(gadget(id::kMapScrollY).value, 100 - s.rows);
    pass();
    pass();
    menu(id::kScrollRight);
    menu(id::kScrollDown);
    EXPECT_EQ(gadget(id::kMapCoords).text,
              "Map coords:" + std::to_string(100 - s.columns) + "," + std::to_string(100 - s.rows));
    ui.userMoves(window, id::kMapScrollX, 0);
    ui.userMoves(window, id::kMapScrollY, 0);
    pass();
    pass();
  }
}

TEST_F(TileSizes, TileEditorZoomsTheTileToFitAndPlacesWhereThePointerIs) {
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  for (const Size& s : kSizes) {
    SCOPED_TRACE(name(s));
    newProject();
    setTileSize(s.width, s.height);
    markTileZero();
    const int cell = 8 * s.tileZoom;
    const gui::Point origin{(128 - cell * s.width) / 2, (128 - cell * s.height) / 2};
    ui.movePointerOff();
    pass();
    const gfx::Image& view = image(id::kTileEditorImage);
    EXPECT_EQ(view.pixel(origin.x + cell - 1, origin.y + s.tileZoom - 1), c64Palette[1]);
    EXPECT_EQ(view.pixel(origin.x + cell - 1, origin.y + s.tileZoom), c64Palette[0]);
    EXPECT_EQ(view.pixel(origin.x, origin.y + cell - 1), kEditorGrid);
    if (origin.x > 0) { EXPECT_EQ(view.pixel(origin.x - 1, 64), kAround); }
    if (origin.y > 0) { EXPECT_EQ(view.pixel(64, origin.y - 1), kAround); }

    editor.state().selectedChar = 1;
    ui.movePointerTo(window, id::kTileEditorImage, {70, 70});
    click(id::kTileEditorImage, gui::Click::Left);
    ui.releaseLeft();
    pass();
    const gui::Point at = s.tileCellAt70x70;
    EXPECT_EQ(editor.project().tileCell(0, at.y, at.x), 1);
    EXPECT_EQ(image(id::kTileEditorImage).pixel(origin.x + cell * at.x, origin.y + cell * at.y), kFrame);

    // Beside a tile that leaves room around it nothing is placed.
    if (origin.x > 0 || origin.y > 0) {
      const auto before = editor.project().tileData;
      editor.state().selectedChar = 0;
      ui.movePointerTo(window, id::kTileEditorImage, {origin.x - 1, origin.y - 1});
      click(id::kTileEditorImage, gui::Click::Left);
      ui.releaseLeft();
      pass();
      EXPECT_EQ(editor.project().tileData, before);
      EXPECT_FALSE(editor.views().tileEditor().hover().shown);
    }
  }
}

TEST_F(TileSizes, StripSlotShowsTheTileAsLargeAsItFits) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(name(s));
    newProject();
    setTileSize(s.width, s.height);
    // Tile 0 in slot 5, unframed: tile 1 is the selected one.
    editor.project().tileCount = 2;
    editor.state().selectedTile = 1;
    markTileZero();
    const int width = 8 * s.stripZoom * s.width, height = 8 * s.stripZoom * s.height;
    const gui::Point origin{5 * 64 + (64 - width) / 2, (64 - height) / 2};
    const gfx::Image& strip = *gadget(id::kTileStrip).image;
    EXPECT_EQ(strip.pixel(origin.x + 8 * s.stripZoom - 1, origin.y + s.stripZoom - 1), c64Palette[1]);
    EXPECT_EQ(strip.pixel(origin.x + 8 * s.stripZoom - 1, origin.y + s.stripZoom), c64Palette[0]);
    EXPECT_EQ(strip.pixel(origin.x + width - 3, origin.y + height - 3), c64Palette[0]);
    if (width < 64) { EXPECT_EQ(strip.pixel(origin.x + width, 32), kAround); }
    if (height < 64) { EXPECT_EQ(strip.pixel(5 * 64 + 32, origin.y + height), kAround); }
  }
}

TEST_F(TileSizes, SetTileSizeAsksAppliesRefusesAndUndoes) {
  for (const char* answer : {"9", "0", "x", "2", "3"}) ui.answerInput(answer);
  menu(id::kSetTileSize);
  ASSERT_EQ(ui.dialogs().size(), 5u) << "sides outside 1..8 are asked again";
  EXPECT_EQ(ui.dialogs()[0].text, "Enter New Tile Width (1-8)");
  EXPECT_EQ(ui.dialogs()[4].text, "Enter New Tile Height (1-8)");
  EXPECT_EQ(editor.project().tileWidth, 2);
  EXPECT_EQ(editor.project().tileHeight, 3);
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 20 x 8") << "the 40 x 24 characters in tiles of 2 x 3";
  EXPECT_TRUE(ui.isMenuEnabled(window, id::kUndo));

  // 255 x 255 cells of 4 x 4 would be far more than 65536 cells of 1 x 1.
  menu(id::kUndo);
  EXPECT_EQ(editor.project().tileWidth, 4);
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 10 x 6");
  setMapSize(255, 255);
  const auto map = editor.project().mapData;
  setTileSize(1, 1);
  EXPECT_EQ(ui.messages().back(), "Tiles of 1 x 1 make a map larger than 65536 cells; nothing was changed.");
  EXPECT_EQ(ui.dialogs().back().title, "ERROR");
  EXPECT_EQ(editor.project().tileWidth, 4);
  EXPECT_EQ(editor.project().mapData, map);
  menu(id::kUndo);
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 10 x 6") << "the refusal left no step of its own";
}

TEST_F(TileSizes, UndoAndRedoAcrossAChangeOfTheTileModelGiveUpTheBrush) {
  // A brush holds tiles cut in the model it was taken in: undo or redo into another tile size
  // or attribute source gives it up, whichever side of the model changed.
  const std::function<void()> changes[] = {[this] { setTileSize(4, 2); }, [this] { setTileSize(2, 4); },
                                           [this] { menu(id::kColourPerTileCell); }};
  const auto takeBrush = [this] {
    menu(id::kMakeBrush);
    pointAtMap(20, 20);
    click(id::kMapImage, gui::Click::Left);
    click(id::kMapImage, gui::Click::Left);
    ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    menu(id::kUndo);
    ASSERT_TRUE(editor.project().isClassicModel());
    takeBrush();
    menu(id::kRedo);
    ASSERT_FALSE(editor.project().isClassicModel());
    EXPECT_NE(editor.state().brushState, BrushState::Stamping) << "redo";
    takeBrush();
    menu(id::kUndo);
    EXPECT_NE(editor.state().brushState, BrushState::Stamping) << "undo";
  }
}

TEST_F(TileSizes, UndoOfSetTileSizeRedrawsTheViewsAtTheOldSize) {
  markTileZero();
  setTileSize(8, 8);
  menu(id::kUndo);
  const gfx::Image& view = image(id::kMapImage);
  // Cell (1, 1) at 4 x 4 again: its top row of character 1 starts at (64, 64).
  EXPECT_EQ(view.pixel(64 + 15, 64 + 1), c64Palette[1]);
  EXPECT_EQ(view.pixel(64, 64 + 8), kGrid);
}

TEST_F(TileSizes, MapViewRedrawsChangedCharactersWhereTheTileHasThem) {
  setTileSize(2, 3);
  markTileZero();
  ProjectData& p = editor.project();
  p.tileData[p.tileIndex(0, 2, 1)] = 1;  // also in the tile's bottom-right cell
  editor.views().redrawAll();
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  editor.state().selectedChar = 1;
  ui.movePointerTo(window, id::kCharEditorImage, {16 * 0 + 3, 16 * 4 + 3});
  click(id::kCharEditorImage, gui::Click::Left);
  ui.releaseLeft();
  pass();
  ASSERT_EQ(p.charset[8 + 4] & 0x80, 0x80);
  // Map cell (1, 1) is 32 x 48 pixels at (32, 48); its character at row 2, column 1 at (48, 80).
  const gfx::Image shown = image(id::kMapImage);
  EXPECT_EQ(shown.pixel(48 + 1, 80 + 2 * 4 + 1), c64Palette[1]);
  EXPECT_EQ(shown.pixel(32 + 1, 48 + 2 * 4 + 1), c64Palette[1]) << "and at row 0, column 0";
  EXPECT_EQ(shown.pixel(48 + 1, 80 + 2 * 5 + 1), c64Palette[0]);
  editor.views().map().redraw();
  EXPECT_EQ(shown, image(id::kMapImage)) << "the same as drawn whole";
}

TEST_F(TileSizes, SelectionFrameAndBrushMarksCoverWholeCells) {
  setTileSize(2, 3);  // a 20 x 8 map of 32 x 48 pixel cells
  constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);
  constexpr gfx::Rgb kRed = gfx::rgb(255, 0, 0);
  constexpr gfx::Rgb kGreen = gfx::rgb(0, 255, 0);
  // Cells (1, 1) to (2, 2): pixels (32, 48) to (95, 143); the dashes down the right edge are white
  // at rows 52..55.
  ui.movePointerOff();
  editor.state().selectedArea = MapArea{1, 1, 2, 2};
  pass();
  EXPECT_EQ(image(id::kMapImage).pixel(94, 53), kWhite);
  EXPECT_EQ(image(id::kMapImage).pixel(97, 53), c64Palette[0]) << "nothing past the area's right edge";
  EXPECT_EQ(image(id::kMapImage).pixel(44, 142), kWhite) << "the bottom edge, two pixels thick, white at columns 44..47";
  EXPECT_EQ(image(id::kMapImage).pixel(44, 144), kGrid);
  menu(id::kDropSelection);

  // Making a brush: the corner marks edge the hovered cell, and the clicks take the cells.
  editor.project().tileCount = 3;
  editor.project().mapCell(3, 2) = 1;
  editor.project().mapCell(4, 4) = 2;
  menu(id::kMakeBrush);
  pointAtMap(3 * 32 + 10, 2 * 48 + 10);
  EXPECT_EQ(image(id::kMapImage).pixel(3 * 32 + 31, 2 * 48), kRed);
  EXPECT_EQ(image(id::kMapImage).pixel(3 * 32, 2 * 48 + 47), kRed);
  EXPECT_NE(image(id::kMapImage).pixel(3 * 32 + 32, 2 * 48 + 2), kRed);
  click(id::kMapImage, gui::Click::Left);
  pointAtMap(4 * 32 + 31, 4 * 48 + 47);
  EXPECT_EQ(image(id::kMapImage).pixel(4 * 32 + 31, 4 * 48 + 20), kGreen);
  click(id::kMapImage, gui::Click::Left);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  // Stamped at cell (10, 1): its far corner lands on (11, 3).
  pointAtMap(10 * 32 + 5, 1 * 48 + 5);
  click(id::kMapImage, gui::Click::Left);
  ui.releaseLeft();
  pass();
  EXPECT_EQ(editor.project().mapCell(10, 1), 1);
  EXPECT_EQ(editor.project().mapCell(11, 3), 2);
}

TEST_F(TileSizes, NewProjectKeepsTheTileSize) {
  setTileSize(2, 3);
  ui.answerMessage(gui::Answer::Discard);
  ui.answerInput("Fresh");
  menu(id::kNewProject);
  EXPECT_EQ(editor.project().tileWidth, 2);
  EXPECT_EQ(editor.project().tileHeight, 3);
  EXPECT_EQ(editor.project().name, "Fresh");
}

}  // namespace
}  // namespace editor
