#pragma once

#include "editor/ui/overview_window.h"
#include "editor/ui/testing/editor_fixture.h"
#include "editor/ui/views/view_colours.h"

namespace editor::testing {

inline constexpr gfx::Rgb kOutside = gfx::rgb(240, 240, 240);
inline constexpr gfx::Rgb kBlack = gfx::rgb(0, 0, 0);
inline constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);
inline constexpr gfx::Rgb kGreen = gfx::rgb(90, 140, 66);
// Half red pixels, half black: (107, 49, 41) / 2, rounded.
inline constexpr gfx::Rgb kHalfRed = gfx::rgb(54, 25, 21);
// A multicolour row 0xC6 on every row: cyan, black, white and red in equal parts.
inline constexpr gfx::Rgb kMulticolourMix = gfx::rgb(119, 117, 119);

// A started editor with the overview at hand: its picture, its scale, clicks on it, and a small
// map built in code.
class OverviewFixture : public EditorFixture {
 protected:
  gui::WindowId overview() { return editor.overview().window(); }
  void open() {
    ui.pressKey(window, "Ctrl+M");
    pass();
    ASSERT_NE(overview(), 0);
  }
  const gfx::Image& picture() { return *ui.gadget(overview(), id::kOverviewImage).image; }
  int shows() { return ui.gadget(overview(), id::kOverviewImage).showCount; }
  const OverviewScale& scale() { return editor.views().overview().scale(); }
  // The middle pixel of map character (column, row).
  gfx::Rgb character(int column, int row) {
    const int zoom = scale().zoom;
    return picture().pixel(column * zoom + zoom / 2, row * zoom + zoom / 2);
  }
  void resize(int width, int height) {
    editor.project().mapWidth = static_cast<std::uint16_t>(width);
    editor.project().mapHeight = static_cast<std::uint16_t>(height);
    editor.mapEditing().resetMapView();
    editor.views().redrawAll();
  }
  void clickOverviewAt(int x, int y) {
    ui.movePointerTo(overview(), id::kOverviewImage, {x, y});
    ui.click(overview(), id::kOverviewImage, gui::Click::Left);
    pass();
  }

  // A 3 x 2 map: tile 1 at cell (1, 0) shows, left to right, a full green character, a half red
  // one, a multicolour one and an undefined one; cell (2, 1) holds an undefined tile.
  void buildSmallMap() {
    ProjectData& p = editor.project();
    p.charCount = 4;
    for (int r = 0; r < 8; ++r) {
      p.charset[8 + r] = 0xFF;
      p.charset[16 + r] = r < 4 ? 0xFF : 0;
      p.charset[24 + r] = 0xC6;
    }
    p.colourData[1] = 5;
    p.colourData[2] = 2;
    p.colourData[3] = 8 + 3;
    p.tileCount = 2;
    for (int c = 0; c < 4; ++c) p.tileCell(1, 0, c) = static_cast<std::uint8_t>(c == 3 ? 5 : c + 1);
    resize(3, 2);
    p.mapCell(1, 0) = 1;
    p.mapCell(2, 1) = 9;
    editor.views().redrawAll();
  }
};

}  // namespace editor::testing
