// The editor on the real Qt toolkit, headless, driven as a user would: keys, clicks and what the
// window shows.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include <gtest/gtest.h>

#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"

namespace editor {
namespace {

// Starts a whole editor in a real window for each test. Input goes in as Qt events, and the tests
// read back the widgets as well as the editor's state.
class EditorOnQtBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor.start());
    window = editor.window();
    QWidget* top = qt.windowWidget(window);
    top->activateWindow();
    // Keyboard focus and shortcuts need an active window, so no test may send keys before this
    // holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }

  QWidget* widget(int id) { return qt.gadgetWidget(window, id); }
  // Keys, clicks and resizes take effect only as events are handled, so the tests wait for a
  // condition instead of checking at once. The result tells whether it was met.
  bool settleUntil(const std::function<bool()>& done) { return app.settleUntil(done); }
  // Every pass reads the pointer, so one pass sees where it went.
  void pointAtMapCell(int column, int row) {
    // The 2 is the image's border, 64 the size of a cell, and 30 lands near its middle: cell 1,1
    // is pointed at by pixel 96,96.
    QCursor::setPos(widget(id::kMapImage)->mapToGlobal(QPoint(2 + 64 * column + 30, 2 + 64 * row + 30)));
    editor.loopPass();
  }
  // Whether a text or button shows its whole caption.
  ::testing::AssertionResult showsInFull(int id) {
    QWidget* w = widget(id);
    // Only labels and push buttons are measured. For another kind of widget this stays 0 and the
    // check succeeds.
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(w)) needed = label->sizeHint().width();
    if (auto* button = qobject_cast<QPushButton*>(w))
      needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;  // the button's frame
    if (needed <= w->width()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qt.text(window, id) << " needs " << needed << " of " << w->width();
  }

  // Must stay ahead of the two references, which are bound to its members: fields are initialised
  // in the order they are declared.
  testing::QtEditor app;
  gui::QtToolkit& qt = app.qt;
  Editor& editor = app.editor;
  gui::WindowId window = 0;
};

TEST_F(EditorOnQtBehaviour, ArrowsAndFunctionKeysWorkAfterARightClickFocusedTheTileSpin) {
  editor.project().mapWidth = 40;
  editor.project().mapHeight = 20;
  // More than one tile, so that F2 has a next one to select.
  editor.project().tileCount = 4;
  editor.mapEditing().resetMapView();
  pointAtMapCell(1, 1);
  // The click moves the focus to the tile's spin box, which by itself would use the arrow keys to
  // step its value or move its cursor.
  QTest::mouseClick(widget(id::kMapImage), Qt::RightButton, {}, QPoint(2 + 64 + 30, 2 + 64 + 30));
  ASSERT_TRUE(settleUntil([&] { return QApplication::focusWidget() == widget(id::kSelectedTileSpin); }));

  // Each row gives the state after its key, building on the rows before: the four arrows go round
  // and end at 0,0, and F1 takes back what F2 did.
  const struct {
    Qt::Key key;
    int scrollX, scrollY, selectedTile;
  } steps[] = {{Qt::Key_Right, 1, 0, 0}, {Qt::Key_Down, 1, 1, 0}, {Qt::Key_Left, 0, 1, 0},
               {Qt::Key_Up, 0, 0, 0},    {Qt::Key_F2, 0, 0, 1},   {Qt::Key_F1, 0, 0, 0}};
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    // The result is not checked here, because the comparisons below tell which of the three values
    // is wrong.
    settleUntil([&] {
      const auto& state = editor.state();
      return state.scrollX == step.scrollX && state.scrollY == step.scrollY && state.selectedTile == step.selectedTile;
    });
    EXPECT_EQ(editor.state().scrollX, step.scrollX) << step.key;
    EXPECT_EQ(editor.state().scrollY, step.scrollY) << step.key;
    EXPECT_EQ(editor.state().selectedTile, step.selectedTile) << step.key;
  }
}

TEST_F(EditorOnQtBehaviour, TransformKeysReachTheirCommandsAlsoWithASpinBoxFocused) {
  ProjectData& p = editor.project();
  p.charCount = 2;
  // A character takes 8 bytes, so byte 8 is the top row of character 1, and 0x80 is its leftmost
  // pixel.
  p.charset[8] = 0x80;  // character 1: its top-left pixel
  p.tileData[0] = 1;
  editor.state().selectedChar = 1;
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Tells from the project's data that the command has run.
    std::function<bool()> done;
  };
  const Press presses[] = {
      // Shift+H: the tile's corner cell moves right, and its character is mirrored into a new one.
      {Qt::Key_H, Qt::ShiftModifier, [&] { return p.tileData[3] == 2 && p.charset[16] == 0x01; }},
      // Ctrl+R: the top-left pixel turns to the top-right.
      {Qt::Key_R, Qt::ControlModifier, [&] { return p.charset[8] == 0x01; }},
  };
  for (const bool spinFocused : {false, true}) {
    SCOPED_TRACE(spinFocused ? "spin box focused" : "nothing focused");
    if (spinFocused) {
      widget(id::kSelectedTileSpin)->setFocus();
      ASSERT_TRUE(settleUntil([&] { return QApplication::focusWidget() == widget(id::kSelectedTileSpin); }));
    }
    for (const Press& press : presses) {
      // With nothing focused the key goes to the window itself.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : qt.windowWidget(window);
      QTest::keyClick(target, press.key, press.modifiers);
      EXPECT_TRUE(settleUntil(press.done)) << press.key;
    }
    // Back as they were, for the next round.
    for (int i = 0; i < 2; ++i) editor.undo();
    ASSERT_EQ(p.charset[8], 0x80);
    ASSERT_EQ(p.tileData[0], 1);
    ASSERT_EQ(p.charCount, 2);
  }
}

TEST_F(EditorOnQtBehaviour, TheClientAreaIsWholeAndGrowsWithTheWindowOnly) {
  QWidget* top = qt.windowWidget(window);
  QWidget* client = widget(id::kPanel)->parentWidget();
  auto* status = top->findChild<QStatusBar*>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(client->size(), QSize(710, 660));
  // The status bar must begin right where the client's 660 pixels end; an earlier start would hide
  // its last rows.
  EXPECT_EQ(client->mapTo(top, QPoint(0, 0)).y() + 660, status->mapTo(top, QPoint(0, 0)).y())
      << "the whole client shows between the menus and the status bar";
  EXPECT_EQ(status->mapTo(top, QPoint(0, 0)).y() + status->height(), top->height());
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // A small distance is allowed, since halving odd sizes can put either centre off by a pixel.
  EXPECT_LE((top->geometry().center() - centre).manhattanLength(), 2) << "centred with its menu bar";
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  const QSize size = top->size();
  top->resize(size + QSize(100, 60));
  ASSERT_TRUE(settleUntil([&] { return widget(id::kMapImage)->width() == 644 + 100; }));
  EXPECT_EQ(qt.clientSize(window), (gui::Point{810, 720}));
  EXPECT_EQ(widget(id::kMapImage)->height(), 388 + 60);
  // The gadget is now 744 wide, and its border takes 2 pixels on each side.
  EXPECT_EQ(editor.views().map().image().width(), 740) << "the view draws into a picture of the gadget's size";
  EXPECT_EQ(widget(id::kMapScrollY)->x(), 655 + 100) << "the bar right of the map keeps to the right edge";
  EXPECT_EQ(widget(id::kUseBrush)->y(), 430 + 60) << "what lies below the map keeps to the bottom edge";
  // Never smaller than it opened.
  top->resize(size - QSize(100, 100));
  // The map was 744 wide until now, so its return to 644 shows that the smaller size has been
  // handled. The request was for less, but the window stops at its opening size.
  ASSERT_TRUE(settleUntil([&] { return widget(id::kMapImage)->width() == 644; }));
  EXPECT_EQ(client->size(), QSize(710, 660));
}

TEST_F(EditorOnQtBehaviour, CtrlPlusAndTheWheelZoomAndScrollTheMap) {
  editor.project().mapWidth = 100;
  editor.project().mapHeight = 100;
  editor.mapEditing().resetMapView();
  // Plus with Ctrl, and Ctrl+= for keyboards where plus needs Shift.
  QTest::keyClick(qt.windowWidget(window), Qt::Key_Plus, Qt::ControlModifier);
  // One step up gives 3, so the zoom starts at 2; two steps down from 4 return to it.
  ASSERT_TRUE(settleUntil([&] { return editor.state().mapZoom == 3; }));
  QTest::keyClick(qt.windowWidget(window), Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().mapZoom == 4; }));
  QTest::keyClick(qt.windowWidget(window), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(qt.windowWidget(window), Qt::Key_Minus, Qt::ControlModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().mapZoom == 2; }));
  // Away from the edges, so that the wheel can scroll both ways without being stopped.
  editor.mapEditing().scrollTo(10, 10);
  // Turns the wheel over the map. Qt counts 120 units to a notch, with negative values towards the
  // user; the pixel distance is left empty, so only the angle counts.
  const auto turn = [&](QPoint angle, Qt::KeyboardModifiers keys) {
    QWidget* map = widget(id::kMapImage);
    const QPointF at(100, 100);
    QCursor::setPos(map->mapToGlobal(at.toPoint()));
    QWheelEvent wheel(at, map->mapToGlobal(at), QPoint(), angle, Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
  };
  // Two notches towards the user scroll two cells down; half notches add up to one.
  turn({0, -240}, Qt::NoModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().scrollY == 12; }));
  // 60 is half a notch and must be remembered until the second half completes it. Shift turns the
  // scroll sideways: 10 - 1 = 9.
  turn({0, 60}, Qt::ShiftModifier);
  turn({0, 60}, Qt::ShiftModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().scrollX == 9; }));
  turn({0, 120}, Qt::ControlModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().mapZoom == 3; }));
  // Zooming with the wheel must not scroll the map as well.
  EXPECT_EQ(editor.state().scrollY, 12);
}

TEST_F(EditorOnQtBehaviour, TheStatusBarReadsOutTheMapCellUnderThePointer) {
  editor.project().mapCell(2, 1) = 0;
  pointAtMapCell(2, 1);
  // The pair in brackets is the character's place within the tile: the pointer is 30 pixels into a
  // tile of 4 x 4 characters, each 16 pixels wide here, and 30 / 16 = 1.
  EXPECT_EQ(qt.statusText(window), "Map 2,1  tile 0  char 0 (1,1)  colour 0");
  QLabel* line = nullptr;
  // The bar may hold more than one label, so the one with the readout is found by its text.
  for (auto* label : qt.windowWidget(window)->findChild<QStatusBar*>()->findChildren<QLabel*>())
    if (label->text() == "Map 2,1  tile 0  char 0 (1,1)  colour 0") line = label;
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_GE(line->width(), line->sizeHint().width()) << "the line shows in full";
}

TEST_F(EditorOnQtBehaviour, ReadoutsShowInFullAtTheirLargestValues) {
  // The widest map: the size, the scroll position at its right end and the pointer over the
  // last view column.
  editor.project().mapWidth = 65535;
  editor.project().mapHeight = 1;
  editor.mapEditing().resetMapView();
  // Dragged to the right end: the bar tells the editor where it stands.
  static_cast<QScrollBar*>(qt.gadgetWidget(window, id::kMapScrollX))->setValue(65535);
  editor.loopPass();
  pointAtMapCell(9, 0);
  EXPECT_EQ(qt.text(window, id::kMapSize), "Map size: 65535 x 1");
  // The bar was set past its end and stops where the last 10 columns are in view: 65535 - 10 =
  // 65525. The pointer over view column 9 then reads 65534.
  EXPECT_EQ(qt.text(window, id::kMapCoords), "Map coords:65525,0");
  EXPECT_EQ(qt.text(window, id::kMousePosition), "Mouse position: 65534,0");
  for (int id : {id::kMapSize, id::kMapCoords, id::kMousePosition}) EXPECT_TRUE(showsInFull(id));

  // As many digits as the widest map, but spread over both sides. In a proportional font either
  // text can be the longer one.
  editor.project().mapWidth = 255;
  editor.project().mapHeight = 257;
  editor.mapEditing().resetMapView();
  EXPECT_TRUE(showsInFull(id::kMapSize));

  // Counts and selections at their largest.
  editor.project().charCount = 256;
  editor.project().tileCount = 256;
  // The highest index is one below the count of 256.
  editor.state().selectedChar = 255;
  editor.state().selectedTile = 255;
  // The values were written past the commands, so the captions have to be brought up to date
  // before they are measured.
  editor.views().redrawAll();
  for (int id : {id::kCharCount, id::kTileCount, id::kSelectedTileCaption, id::kSelectedCharCaption})
    EXPECT_TRUE(showsInFull(id));
  EXPECT_EQ(qt.text(window, id::kCharCount), "Char Count:256");
}

}  // namespace
}  // namespace editor
