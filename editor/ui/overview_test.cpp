// The "Map Overview" picture on the fake toolkit: the colours of the characters, how it follows
// the document, and how a large map is reduced.
#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "editor/data/palette.h"
#include "editor/data/project_file.h"
#include "editor/data/renderers.h"
#include "editor/ui/testing/overview_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using namespace testing;
using Overview = OverviewFixture;

TEST_F(Overview, ShowsEveryCharacterInTheAverageColourOfItsPixels) {
  buildSmallMap();
  EXPECT_FALSE(ui.isMenuChecked(window, id::kMapOverview));
  EXPECT_EQ(ui.lastWindow(), window) << "no window before the menu item is chosen";
  open();
  EXPECT_TRUE(ui.isMenuChecked(window, id::kMapOverview));
  EXPECT_EQ(ui.window(overview()).spec.title, "Map Overview");
  // 12 x 8 characters are enlarged to a character's own size, 8 x 8 pixels.
  EXPECT_EQ(scale().zoom, 8);
  EXPECT_EQ(character(0, 0), kBlack);
  EXPECT_EQ(character(4, 0), kGreen);
  EXPECT_EQ(character(5, 0), kHalfRed);
  EXPECT_EQ(character(6, 0), kMulticolourMix);
  EXPECT_EQ(character(7, 0), kUndefinedFill) << "undefined character";
  EXPECT_EQ(character(4, 1), kBlack);
  for (int column = 8; column < 12; ++column)
    for (int row = 4; row < 8; ++row) EXPECT_EQ(character(column, row), kUndefinedFill) << "undefined tile";
  EXPECT_EQ(character(12, 2), kOutside) << "beyond the map";
  EXPECT_EQ(character(2, 8), kOutside);
  // The view's 10 x 6 cells reach beyond the 3 x 2 map: so does the rectangle.
  EXPECT_EQ(picture().pixel(0, 30), kCellFrame);
  EXPECT_EQ(picture().pixel(1, 30), kBlack);
  EXPECT_EQ(picture().pixel(319, 30), kCellFrame);
  EXPECT_EQ(picture().pixel(200, 191), kCellFrame);
  EXPECT_EQ(picture().pixel(200, 192), kOutside);
}

TEST_F(Overview, FollowsAPaintAnUndoAMapSizeChangeAndALoad) {
  buildSmallMap();
  open();
  // A paint shows in the overview at once.
  editor.state().selectedTile = 1;
  const int before = shows();
  pointAtMap(10, 64 + 10);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(character(0, 4), kGreen);
  EXPECT_EQ(character(1, 4), kHalfRed);
  EXPECT_GT(shows(), before);
  // A trigger byte shows nowhere in the overview: nothing is drawn for it.
  menu(id::kUseTrigMap);
  const int withTrigs = shows();
  editor.state().currentTrig = 7;
  click(id::kEditTrigs);
  click(id::kMapImage, gui::Click::Left);
  ASSERT_EQ(editor.project().trigCell(0, 1), 7);
  EXPECT_EQ(shows(), withTrigs);
  click(id::kEditMap);
  // Undo takes it all back: the trigger byte, the trigger map, then the tile.
  for (int step = 0; step < 3; ++step) {
    ui.pressKey(window, "Ctrl+Z");
    pass();
  }
  ASSERT_EQ(editor.project().mapCell(0, 1), 0);
  EXPECT_EQ(character(0, 4), kBlack);
  // A character painted in the character editor shows wherever the map uses it.
  editor.state().selectedChar = 0;
  editor.views().redrawAll();
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  ui.setValue(window, id::kSourceCharColour, 1);
  editor.project().colourData[0] = 1;
  ui.movePointerTo(window, id::kCharEditorImage, {3, 3});
  pass();
  click(id::kCharEditorImage, gui::Click::Left);
  ASSERT_EQ(editor.project().charset[0], 0x80);
  const gfx::Rgb onePixelWhite = gfx::rgb(4, 4, 4);  // 255 / 64, rounded
  EXPECT_EQ(character(0, 0), onePixelWhite);
  EXPECT_EQ(character(11, 3), onePixelWhite);
  EXPECT_EQ(character(6, 0), kMulticolourMix) << "characters that did not change stay";

  // A larger map, 80 x 48 characters: the overview scales anew, to 6 pixels a character.
  for (const char* answer : {"20", "12"}) ui.answerInput(answer);
  menu(id::kSetMapSize);
  EXPECT_EQ(scale().zoom, 6);
  EXPECT_NE(picture().pixel(80 * 6 - 1, 10), kOutside) << "the map's last column";
  EXPECT_EQ(picture().pixel(80 * 6 + 1, 10), kOutside);

  // A loaded project is shown as a whole.
  files::testing::TempDir dir{"mosaiker_overview"};
  ProjectData other;
  other.mapWidth = 2;
  other.mapHeight = 1;
  other.charCount = 2;
  other.tileCount = 1;
  for (int r = 0; r < 8; ++r) other.charset[8 + r] = 0xFF;
  other.colourData[1] = 5;
  other.tileData[15] = 1;
  files::testing::TempDir::write(dir.path("other.msk"), encodeProject(other, false));
  ui.answerMessage(gui::Answer::Discard);
  ui.answerFile(dir.path("other.msk"));
  menu(id::kLoadProject);
  ASSERT_EQ(editor.project().mapWidth, 2);
  EXPECT_EQ(scale().zoom, 8);
  EXPECT_EQ(character(3, 3), kGreen);
  EXPECT_EQ(character(7, 3), kGreen);
  EXPECT_EQ(character(2, 3), kBlack);
  EXPECT_EQ(character(8, 3), kOutside);
}

TEST_F(Overview, ShowsTheColoursWhereTheyLiveAsTheMapViewDoes) {
  // Character 1 is full and green on its own; the map shows it in red through the tile cell's or
  // the screen cell's attribute, and so must the overview.
  buildSmallMap();
  const gfx::Rgb red = paletteColour(2);
  for (const AttributeSource source : {AttributeSource::TileCell, AttributeSource::ScreenCell}) {
    SCOPED_TRACE(static_cast<int>(source));
    ProjectData& p = editor.project();
    p.attributeSource = source;
    p.tileColours[p.tileIndex(1, 0, 0)] = 2;
    p.screenColours[p.screenIndex(1, 0, 0, 0)] = 2;
    editor.views().redrawAll();
    if (overview() == 0) open();
    editor.views().overview().redraw();
    ASSERT_EQ(editor.views().map().image().pixel(16 * 4 + 8, 8), red) << "the map view";
    EXPECT_EQ(character(4, 0), red) << "the overview";
  }
}

TEST_F(Overview, EachCellShowsItsOwnAttributeAtEveryTileSizeAndTheSharedColours) {
  buildSmallMap();
  ProjectData& p = editor.project();
  // Per tile cell: character 1 in red at the tile's first cell and in green further in.
  p.attributeSource = AttributeSource::TileCell;
  p.tileColours[p.tileIndex(1, 0, 0)] = 2;
  p.tileCell(1, 2, 1) = 1;
  p.tileColours[p.tileIndex(1, 2, 1)] = 5;
  open();
  EXPECT_EQ(character(4, 0), paletteColour(2));
  EXPECT_EQ(character(5, 2), kGreen) << "the same character in another cell's colour";

  // Tiles of 2 x 3: character (0, 2) is row 2 of tile 1's first column.
  p.attributeSource = AttributeSource::Character;
  p.tileWidth = 2;
  p.tileHeight = 3;
  for (int k = 0; k < 6; ++k) p.tileData[6 + k] = 0;
  p.tileCell(1, 2, 0) = 1;
  p.mapCell(0, 0) = 1;
  editor.views().redrawAll();
  EXPECT_EQ(character(0, 2), kGreen);
  EXPECT_EQ(character(0, 0), kBlack);
  EXPECT_EQ(character(1, 2), kBlack);
  // Character 1 drawn anew in its own colour: the overview follows.
  editor.document().begin("test", {});
  std::ranges::fill(editor.document().bytes(Buffer::Charset, 8, 4), 0);
  editor.document().commit();
  EXPECT_EQ(character(0, 2), gfx::rgb(45, 70, 33)) << "half green";

  // A new background colour shows in the multicolour character at once.
  p.tileCell(1, 0, 0) = 3;
  editor.views().overview().redraw();  // changed unrecorded: nothing told the overview
  ASSERT_EQ(character(0, 0), kMulticolourMix);
  ui.switchPage(window, id::kPanel, kTilePage);  // where the shared colours are set
  pass();
  ui.userSets(window, id::kBackgroundSpin, 6);
  click(id::kBackgroundSpin);
  ASSERT_EQ(editor.project().background, 6);
  // Cyan, blue, white and red in equal parts.
  const auto average = [](std::initializer_list<int> colours, int (*part)(gfx::Rgb)) {
    int sum = 0;
    for (const int c : colours) sum += part(paletteColour(c));
    return (2 * sum + 4) / 8;
  };
  const std::initializer_list<int> shown = {3, 6, 1, 2};
  EXPECT_EQ(character(0, 0), gfx::rgb(average(shown, gfx::red), average(shown, gfx::green), average(shown, gfx::blue)));
}

TEST_F(Overview, LargeMapsAreReducedByAWholeFactorAndAveraged) {
  struct Case {
    int width, height;
    int zoom, shrink, across, down;
  } cases[] = {
      {10, 6, 8, 1, 40, 24},        // a character's own size at most
      {32, 32, 4, 1, 128, 128},
      {128, 128, 1, 1, 512, 512},   // exactly the picture
      {129, 20, 1, 2, 258, 40},     // one character too wide: halved
      {256, 256, 1, 2, 512, 512},
      {384, 170, 1, 3, 512, 227},
      {65535, 1, 1, 512, 512, 1},   // the longest map there can be
  };
  open();
  for (const Case& c : cases) {
    resize(c.width, c.height);
    EXPECT_EQ(scale().zoom, c.zoom) << c.width;
    EXPECT_EQ(scale().shrink, c.shrink) << c.width;
    EXPECT_EQ(scale().blocksAcross(), c.across) << c.width;
    EXPECT_EQ(scale().blocksDown(), c.down) << c.width;
    if (c.shrink == 3) {
      // The view's last character column, 39, lies in pixel 13 (characters 39..41): so does the frame.
      EXPECT_EQ(picture().pixel(13, 5), kCellFrame);
      EXPECT_NE(picture().pixel(14, 5), kCellFrame);
    }
  }

  // On a 256 x 256 map each pixel averages 2 x 2 characters: a tile of green and black
  // characters like a chessboard gives half green, and the rectangle spans 20 x 12 pixels.
  ProjectData& p = editor.project();
  p.charCount = 2;
  p.tileCount = 2;
  for (int r = 0; r < 8; ++r) p.charset[8 + r] = 0xFF;
  p.colourData[1] = 5;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) p.tileCell(1, row, col) = static_cast<std::uint8_t>((row + col) % 2);
  resize(256, 256);
  p.mapCell(100, 50) = 1;
  editor.views().overview().redraw();  // changed unrecorded: nothing told the overview
  const gfx::Rgb halfGreen = gfx::rgb(45, 70, 33);
  for (int x = 200; x < 202; ++x)
    for (int y = 100; y < 102; ++y) EXPECT_EQ(picture().pixel(x, y), halfGreen) << x << "," << y;
  EXPECT_EQ(picture().pixel(199, 100), kBlack);
  EXPECT_EQ(picture().pixel(202, 101), kBlack);
  EXPECT_EQ(picture().pixel(19, 5), kCellFrame);
  EXPECT_EQ(picture().pixel(20, 5), kBlack);
  EXPECT_EQ(picture().pixel(5, 11), kCellFrame);

  // A click finds the cell under the reduced pixel: (100, 50), centred.
  clickOverviewAt(200, 101);
  EXPECT_EQ(editor.state().scrollX, 95);
  EXPECT_EQ(editor.state().scrollY, 47);
  // A paint on the reduced map redraws the pixels of its cell.
  editor.state().selectedTile = 1;
  editor.mapEditing().paintCell(101, 50);
  for (int x = 202; x < 204; ++x) EXPECT_EQ(picture().pixel(x, 100), halfGreen) << x;
}

// A block at the map's right edge that covers fewer characters than the others averages just
// those.
TEST_F(Overview, TheLastBlockOfARowAveragesTheCharactersItCovers) {
  ProjectData& p = editor.project();
  p.tileWidth = 3;
  p.tileHeight = 2;
  p.charCount = 2;
  p.tileCount = 2;
  for (int r = 0; r < 8; ++r) p.charset[8 + r] = 0xFF;
  p.colourData[1] = 5;
  for (int i = 6; i < 12; ++i) p.tileData[i] = 1;
  resize(201, 2);  // 603 characters across: 2 a pixel, the last one alone
  std::fill_n(p.mapData.begin(), 201 * 2, 1);
  open();
  ASSERT_EQ(scale().shrink, 2);
  for (const int x : {150, 300, 301}) EXPECT_EQ(picture().pixel(x, 1), kGreen) << x;
}

// The overview keeps its picture and redraws only what a change touches: after every kind of
// change, on a reduced map of 3 x 2 tiles with colours per screen cell, it must show exactly
// what a picture drawn afresh shows.
TEST_F(Overview, AfterEveryKindOfChangeShowsWhatAFreshPictureShows) {
  ProjectData& p = editor.project();
  p.tileWidth = 3;
  p.tileHeight = 2;
  p.attributeSource = AttributeSource::ScreenCell;
  p.charCount = 4;
  p.tileCount = 3;
  for (int i = 0; i < 32; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37 + 5);
  for (int i = 0; i < 18; ++i) p.tileData[i] = static_cast<std::uint8_t>(i % 5);  // 4 is undefined
  resize(201, 300);  // 603 x 600 characters: 2 x 2 characters a pixel, the last column alone
  for (int i = 0; i < 201 * 300; ++i) p.mapData[i] = static_cast<std::uint8_t>(i % 4);  // 3 is undefined
  for (int i = 0; i < 201 * 300 * 6; ++i) p.screenColours[i] = static_cast<std::uint8_t>(i * 7 % 16);
  open();
  ASSERT_EQ(scale().shrink, 2);

  Document& d = editor.document();
  auto fill = [&](Buffer buffer, int from, int count, std::uint8_t value) {
    Edit edit(d, "Test", {});
    std::span<std::uint8_t> bytes = d.bytes(buffer, static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    std::fill(bytes.begin(), bytes.end(), value);
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"one map cell", [&] { fill(Buffer::Map, 201, 1, 1); }},
      {"most of the map", [&] { fill(Buffer::Map, 0, 201 * 290, 2); }},
      {"the last cell of a row after that", [&] { fill(Buffer::Map, 200, 1, 0); }},
      {"a character", [&] { fill(Buffer::Charset, 8, 3, 0xF0); }},
      {"a tile cell", [&] { fill(Buffer::Tiles, 7, 1, 0); }},
      {"screen colours of a run of cells", [&] { fill(Buffer::ScreenColours, 600, 900, 10); }},
      {"undo", [&] { d.undo(); }},
      {"undo again", [&] { d.undo(); }},
      {"redo", [&] { d.redo(); }},
      {"the trigger map switched on", [&] {
         Edit edit(d, "Test", {});
         d.setTrigMapOn(true);
       }},
      {"the background", [&] {
         Edit edit(d, "Test", {});
         d.setSharedColours(6, 1, 2);
       }},
      {"a character more", [&] {
         Edit edit(d, "Test", {});
         d.setCharCount(5);
       }},
  };
  // A second view of the same document draws each picture afresh, leaving the first one's
  // record of what it drew alone.
  const gui::WindowId mainWindow = window;
  const ViewContext context{ui, mainWindow, d, editor.state()};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    OverviewView fresh(context);
    fresh.showIn(overview());
    EXPECT_TRUE(editor.views().overview().image().pixels() == fresh.image().pixels());
  }
}

}  // namespace
}  // namespace editor
