#include <gtest/gtest.h>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

class BrushTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    auto& p = editor.project();
    p.mapWidth = 40;
    p.mapHeight = 20;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        p.mapCell(x, y) = static_cast<std::uint8_t>(y * 10 + x % 10);
        p.trigCell(x, y) = static_cast<std::uint8_t>(200 + x % 10);
      }
    editor.resetMapView();
  }
  void clickCell(int column, int row) {
    pointAtMap(64 * column + 20, 64 * row + 30);
    click(id::kMapImage, gui::Click::Left);
  }
  void capture(int x0, int y0, int x1, int y1) {
    menu(id::kMakeBrush);
    clickCell(x0, y0);
    clickCell(x1, y1);
  }
  const gfx::Image& view() const { return *gadget(id::kMapImage).image; }
};

TEST_F(BrushTest, CapturesTheRectangleAndStampsItClippedToTheMap) {
  capture(2, 1, 4, 3);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);
  EXPECT_EQ(gadget(id::kUseBrush).value, 1);
  EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  EXPECT_TRUE(editor.state().brushCaptured);

  // Stamp at map cell (38, 0): only two of the three columns fit.
  for (int i = 0; i < 29; ++i) menu(id::kScrollRight);
  ASSERT_EQ(editor.state().scrollX, 29);
  clickCell(9, 0);
  auto& p = editor.project();
  EXPECT_EQ(p.mapCell(38, 0), 12);  // brush cell (0, 0) = map cell (2, 1)
  EXPECT_EQ(p.mapCell(39, 2), 33);  // brush cell (1, 2) = map cell (3, 3)
  EXPECT_EQ(p.mapCell(38, 3), 38) << "below the brush: untouched";
  EXPECT_EQ(p.trigCell(38, 0), 208) << "trigger bytes stay without Include Trigs";

  editor.toggleIncludeTrigsInBrush();
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);
  clickCell(0, 5);  // map cell (29, 5)
  EXPECT_EQ(p.mapCell(29, 5), 12);
  EXPECT_EQ(p.trigCell(29, 5), 202) << "captured trigger bytes are stamped now";
}

TEST_F(BrushTest, BackwardsCornersEndBrushModeWithoutABrush) {
  capture(4, 3, 2, 1);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  EXPECT_EQ(gadget(id::kUseBrush).value, 0);
  EXPECT_FALSE(gadget(id::kUseBrush).enabled);
  EXPECT_FALSE(editor.state().brushCaptured);
  capture(5, 5, 5, 5);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping) << "one cell is a brush";
}

TEST_F(BrushTest, SecondCornerAfterScrollingSpansTheColumnsBetween) {
  menu(id::kMakeBrush);
  clickCell(1, 0);  // map (1, 0)
  for (int i = 0; i < 20; ++i) menu(id::kScrollRight);
  clickCell(2, 0);  // map (22, 0)
  EXPECT_EQ(editor.state().scrollX, 0) << "the view goes back to the first corner's position";
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
  clickCell(0, 2);
  EXPECT_EQ(editor.project().mapCell(21, 2), editor.project().mapData[22]) << "22 columns wide";
}

TEST_F(BrushTest, MarksFollowTheStateAndLeaveOutAFarCornerBeyondTheView) {
  menu(id::kMakeBrush);
  pointAtMap(64 * 3 + 5, 64 * 2 + 5);
  EXPECT_EQ(view().pixel(64 * 3 + 30, 64 * 2 + 1), gfx::rgb(255, 0, 0));
  clickCell(3, 2);
  pointAtMap(64 * 6 + 5, 64 * 5 + 5);
  EXPECT_EQ(view().pixel(64 * 6 + 62, 64 * 5 + 30), gfx::rgb(0, 255, 0));
  clickCell(6, 5);  // a 4 x 4 brush
  pointAtMap(64 * 8 + 5, 64 * 4 + 5);
  EXPECT_EQ(view().pixel(64 * 8 + 1, 64 * 4 + 30), gfx::rgb(0, 0, 255));
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 64 * 8 || y < 64 * 4 - 20) {
        ASSERT_NE(view().pixel(x, y), gfx::rgb(0, 0, 255)) << x << "," << y;
      }
}

TEST_F(BrushTest, CellsBeyondTheMapEdgeAreCapturedAsZero) {
  auto& p = editor.project();
  p.mapWidth = 3;
  p.mapHeight = 2;
  editor.resetMapView();
  capture(1, 0, 4, 0);  // columns 3 and 4 lie beyond the map
  menu(id::kUseTrigMap);
  menu(id::kIncludeTrigsInBrush);
  // Stamp on a larger map: the size change ends brush mode, "Use Brush" brings it back.
  p.mapWidth = 40;
  p.mapHeight = 20;
  editor.resetMapView();
  click(id::kEditMap);  // enables "Use Brush" again for the captured brush
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  clickCell(0, 5);
  const int stamped[4][2] = {{1, 201}, {2, 202}, {0, 0}, {0, 0}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(p.mapCell(c, 5), stamped[c][0]) << c;
    EXPECT_EQ(p.trigCell(c, 5), stamped[c][1]) << c;
  }
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// The state saved as "Edit Trigs" was chosen is used once, and only while "Use Brush" agrees.
TEST_F(BrushTest, AStaleSavedStateNeverRevivesStamping) {
  editor.setTrigMap(true);
  capture(2, 1, 3, 1);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  const auto choose = [&](int option) {
    ui.setValue(window, option, 1);
    click(option);
  };
  choose(id::kEditTrigs);
  choose(id::kEditMap);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  click(id::kMapImage, gui::Click::Right);  // ends stamping and unticks "Use Brush"
  choose(id::kEditMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  clickCell(5, 5);
  EXPECT_EQ(editor.project().mapCell(6, 5), 56) << "no stamp: the brush is two cells wide";

  // Choosing "Edit Trigs" twice keeps what the first choice saved.
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  choose(id::kEditTrigs);
  choose(id::kEditTrigs);
  choose(id::kEditMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);

  // A saved stamping state does not outlive an unticked "Use Brush".
  choose(id::kEditTrigs);
  ui.gadget(window, id::kUseBrush).value = 0;
  menu(id::kUseTrigMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
}

}  // namespace
}  // namespace editor
