// The main window resized and the map view zoomed: what the view shows, where clicks land, and
// what is kept between runs.
#include <gtest/gtest.h>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

class WindowSize : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    editor.project().mapWidth = 100;
    editor.project().mapHeight = 100;
    editor.project().tileCount = 2;
    editor.mapEditing().resetMapView();
    editor.views().redrawAll();
  }
  void zoomTo(int zoom) {
    while (editor.state().mapZoom < zoom) menu(id::kZoomIn);
    while (editor.state().mapZoom > zoom) menu(id::kZoomOut);
  }
  const gfx::Image& view() const { return *gadget(id::kMapImage).image; }
};

TEST_F(WindowSize, AFullHdWindowAtZoomOneShowsAtLeast150By80Characters) {
  ui.userResizes(window, {1920, 1080});
  zoomTo(1);
  pass();
  EXPECT_EQ(gadget(id::kPanel).rect.w, 690 + 1210);
  // The map view's gadget and picture take what the window gained; 8 pixels a character.
  const gui::Rect map = gadget(id::kMapImage).rect;
  EXPECT_EQ(map.w, 644 + 1210);
  EXPECT_EQ(map.h, 388 + 420);
  ASSERT_EQ(view().width(), 640 + 1210);
  ASSERT_EQ(view().height(), 384 + 420);
  EXPECT_GE(view().width() / 8, 150);
  EXPECT_GE(view().height() / 8, 80);
  // Map cell (37, 19) of 4 x 4 tiles covers characters 148..151 x 76..79: drawn from the map,
  // not the grey of beyond its edge.
  editor.state().selectedTile = 1;
  editor.project().tileData[1 * 16] = 1;
  editor.project().charset[1 * 8] = 0xff;
  pointAtMap(37 * 32 + 1, 19 * 32 + 1);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(editor.project().mapData[19 * 100 + 37], 1);
  EXPECT_NE(view().pixel(37 * 32 + 5, 19 * 32 + 2), gfx::rgb(240, 240, 240));
  // The scroll bar reaches as far as the wider view still shows the map's last column:
  // 1850 pixels of 32 show 58 cells, reached from 42.
  EXPECT_EQ(gadget(id::kMapScrollX).maximum, 42 + 10 - 1);
  // Right of and below the map, the gadgets keep to their edges.
  EXPECT_EQ(gadget(id::kMapScrollY).rect.x, 655 + 1210);
  EXPECT_EQ(gadget(id::kMapScrollX).rect.y, 400 + 420);
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).rect.y, 450 + 420);
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).rect.x, 580);
}

TEST_F(WindowSize, AClickPaintsTheCellUnderThePointerAtEveryZoom) {
  editor.state().selectedTile = 1;
  for (int zoom : {1, 2, 3, 4}) {
    zoomTo(zoom);
    ASSERT_EQ(editor.state().mapZoom, zoom);
    const int cell = 8 * zoom * 4;
    const EditorState& s = editor.state();
    // Zooming keeps the middle of the view, so it may scroll; the cell is counted from there.
    const int x = s.scrollX + 3, y = s.scrollY + 2;
    editor.project().mapData[y * 100 + x] = 0;
    pointAtMap(3 * cell + cell - 1, 2 * cell + cell - 1);
    click(id::kMapImage, gui::Click::Left);
    EXPECT_EQ(editor.project().mapData[y * 100 + x], 1) << zoom;
    EXPECT_EQ(editor.project().mapData[y * 100 + x + 1], 0) << zoom;
    EXPECT_EQ(gadget(id::kMousePosition).text, "Mouse position: " + std::to_string(x) + "," + std::to_string(y))
        << zoom;
  }
}

TEST_F(WindowSize, TheZoomKeysStepBetweenOneAndFour) {
  EXPECT_EQ(editor.state().mapZoom, 2) << "today's double size by default";
  for (int expected : {3, 4, 4}) {
    ui.pressKey(window, "Ctrl++");
    pass();
    EXPECT_EQ(editor.state().mapZoom, expected);
  }
  EXPECT_EQ(view().width(), 640) << "the picture keeps the window's size";
  for (int expected : {3, 2, 1, 1}) {
    ui.pressKey(window, "Ctrl+-");
    pass();
    EXPECT_EQ(editor.state().mapZoom, expected);
  }
  ui.pressKey(window, "Ctrl+=");
  pass();
  EXPECT_EQ(editor.state().mapZoom, 2);
}

TEST_F(WindowSize, TheWheelScrollsTheMapAndWithCtrlZoomsAroundThePointer) {
  editor.mapEditing().scrollTo(10, 10);
  pointAtMap(5, 5);
  ui.turnWheel(window, id::kMapImage, -2);
  pass();
  EXPECT_EQ((gui::Point{editor.state().scrollX, editor.state().scrollY}), (gui::Point{10, 12})) << "down";
  ui.turnWheel(window, id::kMapImage, 3, true);
  pass();
  EXPECT_EQ((gui::Point{editor.state().scrollX, editor.state().scrollY}), (gui::Point{7, 12})) << "left";
  ui.turnWheel(window, id::kMapImage, 100);
  pass();
  EXPECT_EQ(editor.state().scrollY, 0) << "kept to the map";
  // Map cell (10, 3) lies under pixel (200, 200) at 2x (cells of 64) and stays under it at
  // 4x (cells of 128) and at 1x (cells of 32).
  editor.mapEditing().scrollTo(7, 0);
  pointAtMap(200, 200);
  ui.turnWheel(window, id::kMapImage, 2, false, true);
  pass();
  EXPECT_EQ(editor.state().mapZoom, 4);
  EXPECT_EQ((gui::Point{editor.state().scrollX, editor.state().scrollY}), (gui::Point{9, 2}));
  ui.turnWheel(window, id::kMapImage, -3, false, true);
  pass();
  EXPECT_EQ(editor.state().mapZoom, 1);
  EXPECT_EQ((gui::Point{editor.state().scrollX, editor.state().scrollY}), (gui::Point{4, 0}));
  // Over another gadget the wheel does nothing to the map.
  ui.turnWheel(window, id::kMapStrip, 1, false, true);
  pass();
  EXPECT_EQ(editor.state().mapZoom, 1);
}

TEST_F(WindowSize, ZoomingOutAtTheMapsEndKeepsTheViewOnTheMap) {
  editor.mapEditing().scrollTo(1000, 1000);
  zoomTo(1);
  // 20 x 12 cells of 32 pixels at 1x: the view still ends at the map's last cell.
  EXPECT_EQ(editor.state().scrollX, 100 - 20);
  EXPECT_EQ(editor.state().scrollY, 100 - 12);
  EXPECT_EQ(gadget(id::kMapScrollX).maximum, 80 + 10 - 1);
}

TEST(WindowSettings, TheSizeAndZoomAreKeptBetweenRuns) {
  gui::FakeToolkit ui;
  {
    Editor editor{ui};
    ASSERT_TRUE(editor.start());
    ui.userResizes(editor.window(), {1000, 800});
    ui.pressKey(editor.window(), "Ctrl+-");
    ui.queueEvent({gui::EventKind::Close, editor.window()});
    ui.answerMessage(gui::Answer::Yes);
    editor.run();
  }
  EXPECT_EQ(ui.setting("window/width"), "1000");
  EXPECT_EQ(ui.setting("window/height"), "800");
  EXPECT_EQ(ui.setting("map/zoom"), "1");
  Editor again{ui};
  ASSERT_TRUE(again.start());
  EXPECT_EQ(ui.window(again.window()).spec.openSize, (gui::Point{1000, 800}));
  EXPECT_EQ(ui.gadget(again.window(), id::kMapImage).rect.w, 644 + 290);
  EXPECT_EQ(again.state().mapZoom, 1);
}

TEST(WindowSettings, SettingsThatWeCouldNotHaveWrittenAreIgnored) {
  const struct {
    const char *width, *height, *zoom;
  } cases[] = {{"abc", "800", "5"}, {"700", "800", "0"}, {"1000", "", "2x"}, {"99999", "800", "-1"}};
  for (const auto& c : cases) {
    gui::FakeToolkit ui;
    ui.setSetting("window/width", c.width);
    ui.setSetting("window/height", c.height);
    ui.setSetting("map/zoom", c.zoom);
    Editor editor{ui};
    ASSERT_TRUE(editor.start());
    EXPECT_FALSE(ui.window(editor.window()).spec.openSize) << c.width;
    EXPECT_EQ(ui.clientSize(editor.window()), (gui::Point{710, 660})) << c.width;
    EXPECT_EQ(editor.state().mapZoom, 2) << c.zoom;
  }
}

}  // namespace
}  // namespace editor
