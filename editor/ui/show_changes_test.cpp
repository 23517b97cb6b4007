#include <functional>

#include <gtest/gtest.h>

#include "editor/ui/area_selection.h"
#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Paint steps redraw only what they changed; what the views show must still be exactly what a
// full redraw shows.
class ShowChanges : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 200;
    p.tileCount = 100;
    for (int i = 0; i < 1600; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37);
    for (int c = 0; c < 200; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 16);
    for (int i = 0; i < 1600; ++i) p.tileData[i] = static_cast<std::uint8_t>(i * 7 % 200);
    for (int i = 0; i < 60; ++i) {
      p.mapData[i] = static_cast<std::uint8_t>(i * 3 % 100);
      p.trigData[i] = static_cast<std::uint8_t>(i);
    }
    editor.runCommand(id::kUseTrigMap);
    editor.views().redrawAll();
  }
  std::vector<std::vector<gfx::Rgb>> views() {
    Views& v = editor.views();
    std::vector<std::vector<gfx::Rgb>> all;
    for (const gfx::Image* image : {&v.map().image(), &v.strip().image(), &v.tileEditor().image(), &v.charset().image(),
                                    &v.charEditor().image(), &v.colourStrip().image()})
      all.push_back(image->pixels());
    return all;
  }
  // The readouts that show the editor's state.
  std::vector<std::string> captions() const {
    std::vector<std::string> all;
    for (int id : {id::kSelectedTileCaption, id::kSelectedCharCaption, id::kMapCoords, id::kSelectedTileSpin,
                   id::kCharUses, id::kTileUses, id::kMapTileUses})
      all.push_back(gadget(id).text + "|" + std::to_string(gadget(id).value));
    for (int slot = 0; slot < id::kSlotCount; ++slot) all.push_back(gadget(id::kFirstSlotCaption + slot).text);
    return all;
  }
  // Selects a character and a tile without drawing, as the selection commands do: the next step
  // is shown on views drawn for another selection.
  void select(int character, int tile) {
    editor.state().selectedChar = character;
    editor.state().selectedTile = tile;
  }
  void expectAsFullRedraw(const char* what) {
    const auto shown = views();
    const auto shownCaptions = captions();
    editor.views().redrawAll();
    EXPECT_EQ(shownCaptions, captions()) << what;
    const auto full = views();
    for (std::size_t v = 0; v < shown.size(); ++v)
      for (std::size_t i = 0; i < shown[v].size(); ++i)
        if (shown[v][i] != full[v][i]) {
          ADD_FAILURE() << what << ": view " << v << " differs first at pixel " << i;
          break;
        }
  }
};

TEST_F(ShowChanges, PaintStepsShowWhatAFullRedrawShows) {
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"map cell", [&] { editor.mapEditing().paintCell(3, 2); }},
      {"character pixel", [&] { editor.painter().paintCharPixel({3, 4}); }},
      {"pixel of a character used on the map", [&] { select(21, 7), editor.painter().paintCharPixel({0, 0}); }},
      {"tile cell", [&] { select(5, 7), editor.painter().placeCharInTile({1, 2}); }},
      {"cell of a tile on the map", [&] { select(5, 6), editor.painter().placeCharInTile({2, 1}); }},
      // Character 136 sits in tile 3's first cell; the views are already drawn for this selection.
      {"pixel of a character in the selected tile",
       [&] { select(136, 3), editor.views().redrawAll(), editor.painter().paintCharPixel({0, 0}); }},
      {"colour of the selected character",
       [&] {
         ui.movePointerTo(window, id::kColourStrip, {16 * 5 + 3, 16 + 3});
         click(id::kColourStrip, gui::Click::Left);
       }},
      {"undo", [&] { editor.undo(); }},
      {"redo", [&] { editor.redo(); }},
  };
  pointAtMap(64 * 3 + 5, 64 * 2 + 5);  // the hover frame sits on the painted cell
  for (const auto& [what, step] : steps) {
    step();
    expectAsFullRedraw(what);
  }
  editor.state().editTrigs = true;
  // A longer number, a shorter one over it, and none.
  for (const int trig : {99, 7, 0}) {
    editor.state().currentTrig = trig;
    editor.mapEditing().paintCell(4, 2);
    expectAsFullRedraw(("trigger byte " + std::to_string(trig)).c_str());
  }
}

// The marks over the map view are drawn again only where the changed cells cross them, or a
// mark drawn again crosses them; the hover sits on cell (3, 2), the pasted brush is 2 x 2.
TEST_F(ShowChanges, MarksOverChangedCellsShowWhatAFullRedrawShows) {
  struct Case {
    const char* what;
    BrushState brushState;
    std::optional<MapArea> selected;
    gui::Point painted;
  };
  const Case cases[] = {
      {"the caption above the hovered cell", BrushState::Stamping, std::nullopt, {3, 0}},
      {"the brush's far cell", BrushState::Stamping, std::nullopt, {4, 3}},
      {"the selected area's frame", BrushState::Stamping, MapArea{6, 1, 2, 2}, {7, 1}},
      {"the frame over the far cell's marks", BrushState::Stamping, MapArea{4, 3, 1, 1}, {3, 0}},
      {"the hover frame's outer line right of its cell", BrushState::Painting, std::nullopt, {4, 2}},
      {"the hover frame's outer line below its cell", BrushState::Painting, std::nullopt, {3, 3}},
      {"the frame over the hover frame's outer line", BrushState::Painting, MapArea{4, 2, 2, 2}, {3, 2}},
  };
  editor.state().selectedTile = 1;  // on none of the cells painted
  editor.state().selectedArea = MapArea{0, 0, 2, 2};
  editor.areaSelection().copy();
  pointAtMap(64 * 3 + 5, 64 * 2 + 5);
  for (const Case& c : cases) {
    editor.areaSelection().paste();
    editor.state().brushState = c.brushState;
    editor.state().selectedArea = c.selected;
    editor.views().redrawAll();
    const auto before = editor.views().map().image();
    editor.mapEditing().paintCell(c.painted.x, c.painted.y);
    EXPECT_NE(editor.views().map().image(), before) << c.what << ": the step shows";
    expectAsFullRedraw(c.what);
    editor.undo();
  }
}

// Commands change the editor's state and draw nothing; after the loop's pass every view shows
// what a full redraw shows.
TEST_F(ShowChanges, ViewsFollowTheEditorsStateAfterEveryCommand) {
  ProjectData& p = editor.project();
  p.mapWidth = 40;
  p.mapHeight = 20;
  std::fill_n(p.trigData.begin(), 40 * 20, 5);
  editor.mapEditing().resetMapView();
  pass();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"next tile", [&] { menu(id::kNextTileKey); }},
      {"strip click",
       [&] { ui.movePointerTo(window, id::kMapStrip, {64 * 7 + 5, 5}), click(id::kMapStrip, gui::Click::Left); }},
      {"strip scrolled", [&] { ui.userMoves(window, id::kMapStripScroll, 30), pass(); }},
      {"scroll key", [&] { menu(id::kScrollRight); }},
      {"scroll bar", [&] { ui.userMoves(window, id::kMapScrollY, 1), pass(); }},
      // The rest of the map's commands with the pointer on the view, whose frame they change.
      {"grid off", [&] { pointAtMap(64 * 3 + 5, 5), ui.userSets(window, id::kShowGrid, 0), click(id::kShowGrid); }},
      {"triggers hidden", [&] { ui.userSets(window, id::kHideTrigs, 1), click(id::kHideTrigs); }},
      {"edit trigs", [&] { ui.userSets(window, id::kEditTrigs, 1), click(id::kEditTrigs); }},
      {"edit map", [&] { ui.userSets(window, id::kEditMap, 1), click(id::kEditMap); }},
      {"make brush", [&] { menu(id::kMakeBrush); }},
      {"pick on the map", [&] { pointAtMap(64 * 2 + 5, 5), click(id::kMapImage, gui::Click::Right); }},
      {"map shifted", [&] { menu(id::kShiftMapLeft); }},
      {"row inserted at the pointer", [&] { menu(id::kInsertMapRow); }},
      {"tile replaced", [&] { ui.answerInput("0"), ui.answerInput("99"), menu(id::kReplaceTile); }},
      {"unused tiles removed", [&] { menu(id::kRemoveUnusedTiles); }},
      {"next character", [&] { click(id::kNextChar); }},
      {"colour source", [&] { ui.userSets(window, id::kSourceBackground, 1), click(id::kSourceBackground); }},
      {"character picked in the tile",
       [&] { ui.movePointerTo(window, id::kTileEditorImage, {40, 70}), click(id::kTileEditorImage, gui::Click::Right); }},
      {"paint, then undo from elsewhere",
       [&] {
         pointAtMap(5, 5), click(id::kMapImage, gui::Click::Left);
         menu(id::kScrollDown), click(id::kPreviousChar), click(id::kPreviousTile);
         menu(id::kUndo);
       }},
  };
  for (const auto& [what, command] : commands) {
    const auto before = views();
    command();
    EXPECT_TRUE(views() != before) << what << ": the command shows";
    expectAsFullRedraw(what);
  }
}

}  // namespace
}  // namespace editor
