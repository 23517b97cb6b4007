// The dispatch of the main window's events: gadget events by the identifiers of the layout, menu
// events to the command table or to the window's own actions.
#include <functional>

#include "editor/ui/window_dispatch.h"

#include "editor/commands/command_table.h"
#include "editor/ui/about_window.h"
#include "editor/ui/area_selection.h"
#include "editor/ui/history_moves.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/paint_picker.h"
#include "editor/ui/selection.h"
#include "editor/ui/stroke_painter.h"

namespace editor {

// Tests one gadget event against the whole table below. Alt is stored first because `recolours`
// reads it from the member, while the click and Shift are handed to each condition. For example, a
// left click on the map with Alt held, while the map is edited and its colours belong to the
// screen cells, is refused by the paint, select and fill rows and reaches `recolourClick`.
void WindowDispatch::control(int id, gui::Click click, bool shift, bool alt) {
  alt_ = alt;
  // A condition sees the click and whether Shift was held.
  using Condition = std::function<bool(WindowDispatch&, gui::Click, bool)>;
  // One way a gadget can act: its identifier, the test the event must pass and what then runs. A
  // gadget may have several rows, as the map image has for its paint, select, fill, recolour and
  // right clicks.
  struct Row {
    int id;
    Condition when;
    std::function<void(WindowDispatch&)> action;
  };
  const Condition any = [](WindowDispatch&, gui::Click, bool) { return true; };
  const Condition leftClick = [](WindowDispatch&, gui::Click c, bool) { return c == gui::Click::Left; };
  const Condition rightClick = [](WindowDispatch&, gui::Click c, bool) { return c == gui::Click::Right; };
  // A left click on the map view and the two editors paints, or fills with the fill tool or Shift;
  // on the map view the selection tool takes every left click, Shift or not.
  const Condition paintClick = [](WindowDispatch& e, gui::Click c, bool shift) {
    // The opposite of `fillClick` for a left click: both ask the filler the same question with the
    // same Shift, so one click does not both paint and fill as long as painting leaves the
    // filler's answer alone.
    return c == gui::Click::Left && !e.f_.filler.fills(shift);
  };
  const Condition fillClick = [](WindowDispatch& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && e.f_.filler.fills(shift);
  };
  // Alt and a left click on the map recolour cells where colours belong to the screen, whatever
  // the tool.
  const Condition mapPaintClick = [](WindowDispatch& e, gui::Click c, bool shift) {
    // Recolouring is ruled out first, then the selection tool, and only then is the filler asked.
    // With the selection tool chosen and no recolouring, a left click with Shift goes to
    // `mapSelectClick` even where `fills` would say yes.
    return c == gui::Click::Left && !e.recolours() && e.c_.state.tool != Tool::Select && !e.f_.filler.fills(shift);
  };
  const Condition mapFillClick = [](WindowDispatch& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && !e.recolours() && e.c_.state.tool != Tool::Select && e.f_.filler.fills(shift);
  };
  const Condition mapSelectClick = [](WindowDispatch& e, gui::Click c, bool) {
    return c == gui::Click::Left && !e.recolours() && e.c_.state.tool == Tool::Select;
  };
  const Condition mapRecolourClick = [](WindowDispatch& e, gui::Click c, bool) {
    // Looks at neither the tool nor Shift, so the other map conditions for a left click have to
    // refuse when `recolours` holds; without that, two rows would run for one click.
    return c == gui::Click::Left && e.recolours();
  };

  // Every row whose identifier and condition match runs, top to bottom.
  const Condition rightDoubleClick = [](WindowDispatch&, gui::Click c, bool) { return c == gui::Click::RightDouble; };
  // The page is read when the event arrives, so the colour spins with this condition change the
  // document only while the tile page is shown.
  const Condition onTilePage = [](WindowDispatch& e, gui::Click, bool) { return e.onPage(kTilePage); };
  const Condition onMapPage = [](WindowDispatch& e, gui::Click, bool) { return e.onPage(kMapPage); };
  // Commands whose question "value" the gadget answers: its text (a spin's as typed, so that a
  // number outside the range is refused) or its value.
  auto gadgetText = [](int command, int gadget) {
    // The two identifiers are captured by value because the helper has returned before the action
    // runs. The text is read at the time of the event, so the command gets what the gadget says
    // then.
    return [command, gadget](WindowDispatch& e) { e.runWith(command, e.c_.ui.text(e.c_.window, gadget)); };
  };
  auto gadgetValue = [](int command, int gadget) {
    return [command, gadget](WindowDispatch& e) {
      e.runWith(command, std::to_string(e.c_.ui.value(e.c_.window, gadget)));
    };
  };

  // Built once, at the first gadget event, and kept for every later one and for every
  // `WindowDispatch`. The rows hold copies of the conditions above, and what they need of the
  // window comes in as `e`. A row must therefore not capture `this`, `id`, `click` or `shift`: it
  // would keep the first call's value, or a reference to something gone.
  static const Row rows[] = {
      {id::kCharsetImage, rightDoubleClick,
       [](WindowDispatch& e) { e.runWith(id::kCopyCharCommand, std::to_string(e.f_.views.charset().hoveredChar())); }},
      // Copies the selected tile onto the one under the pointer in the tile editor's strip.
      {id::kTileStrip, rightDoubleClick,
       [](WindowDispatch& e) {
         // The tile is asked for only with the pointer inside the strip; elsewhere the double
         // click copies nothing.
         if (e.c_.ui.pointerIn(e.c_.window, id::kTileStrip))
           e.runWith(id::kCopyTileCommand, std::to_string(e.f_.views.strip().tileUnderPointer(id::kTileStrip)));
       }},
      {id::kMapImage, mapPaintClick, [](WindowDispatch& e) { e.f_.map.leftClick(); }},
      {id::kMapImage, mapSelectClick, [](WindowDispatch& e) { e.f_.area.press(); }},
      {id::kMapImage, mapFillClick, [](WindowDispatch& e) { e.f_.filler.fillMap(); }},
      {id::kMapImage, mapRecolourClick, [](WindowDispatch& e) { e.f_.map.recolourClick(); }},
      {id::kTileEditorImage, paintClick, [](WindowDispatch& e) { e.f_.painter.tileEditorLeftClick(); }},
      {id::kTileEditorImage, fillClick, [](WindowDispatch& e) { e.f_.filler.fillTile(); }},
      {id::kCharsetImage, leftClick, [](WindowDispatch& e) { e.f_.selection.selectHoveredChar(); }},
      {id::kCharEditorImage, paintClick, [](WindowDispatch& e) { e.f_.painter.charEditorLeftClick(); }},
      {id::kCharEditorImage, fillClick, [](WindowDispatch& e) { e.f_.filler.fillChar(); }},
      {id::kColourStrip, leftClick, [](WindowDispatch& e) { e.f_.paint.colourStripClick(id::kColourStrip); }},
      {id::kMapColourStrip, leftClick, [](WindowDispatch& e) { e.f_.paint.colourStripClick(id::kMapColourStrip); }},
      {id::kBackgroundSwatch, leftClick, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceBackground); }},
      {id::kMulticolour0Swatch, leftClick, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceMulticolour0); }},
      {id::kMulticolour1Swatch, leftClick, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceMulticolour1); }},
      {id::kMapImage, rightClick, [](WindowDispatch& e) { e.f_.map.rightClick(); }},
      {id::kTileEditorImage, rightClick, [](WindowDispatch& e) { e.f_.selection.tileEditorRightClick(); }},
      {id::kCharEditorImage, rightClick, [](WindowDispatch& e) { e.f_.paint.charEditorRightClick(); }},
      {id::kHiResOnly, any, gadgetValue(id::kSetHiResOnly, id::kHiResOnly)},
      {id::kCopyTile, any, gadgetText(id::kCopyTileCommand, id::kCopyTileTarget)},
      {id::kCopyChar, any, gadgetText(id::kCopyCharCommand, id::kCopyCharTarget)},
      {id::kTileCount, any, [](WindowDispatch& e) { e.run(id::kSetTileCount); }},
      {id::kCharCount, any, [](WindowDispatch& e) { e.run(id::kSetCharCount); }},
      {id::kNextTile, any, [](WindowDispatch& e) { e.f_.selection.nextTile(); }},
      {id::kPreviousTile, any, [](WindowDispatch& e) { e.f_.selection.previousTile(); }},
      {id::kNextChar, any, [](WindowDispatch& e) { e.f_.selection.nextChar(); }},
      {id::kPreviousChar, any, [](WindowDispatch& e) { e.f_.selection.previousChar(); }},
      {id::kHideTrigs, any, [](WindowDispatch& e) { e.c_.state.hideTrigs = e.c_.ui.value(e.c_.window, id::kHideTrigs) != 0; }},
      {id::kCurrentTrigSpin, any,
       [](WindowDispatch& e) { e.c_.state.currentTrig = e.c_.ui.value(e.c_.window, id::kCurrentTrigSpin); }},
      {id::kEditMap, any, [](WindowDispatch& e) { e.f_.map.selectEditMap(); }},
      {id::kEditTrigs, any, [](WindowDispatch& e) { e.f_.map.selectEditTrigs(); }},
      {id::kUseBrush, any, [](WindowDispatch& e) { e.f_.map.setUseBrush(e.c_.ui.value(e.c_.window, id::kUseBrush) != 0); }},
      {id::kMapStrip, leftClick, [](WindowDispatch& e) { e.f_.selection.stripLeftClick(id::kMapStrip); }},
      {id::kTileStrip, leftClick, [](WindowDispatch& e) { e.f_.selection.stripLeftClick(id::kTileStrip); }},
      {id::kShowGrid, any, [](WindowDispatch& e) { e.c_.state.showGrid = e.c_.ui.value(e.c_.window, id::kShowGrid) != 0; }},
      {id::kTileCountMinus, [](WindowDispatch& e, gui::Click, bool) { return e.c_.doc().tileCount > 1; },
       [](WindowDispatch& e) { e.run(id::kRemoveLastTile); }},
      {id::kTileCountPlus, [](WindowDispatch& e, gui::Click, bool) { return e.c_.doc().tileCount < 256; },
       [](WindowDispatch& e) { e.run(id::kAddTile); }},
      {id::kBackgroundSpin, onTilePage, gadgetValue(id::kSetBackground, id::kBackgroundSpin)},
      {id::kMulticolour0Spin, onTilePage, gadgetValue(id::kSetMulticolour0, id::kMulticolour0Spin)},
      {id::kMulticolour1Spin, onTilePage, gadgetValue(id::kSetMulticolour1, id::kMulticolour1Spin)},
      {id::kSelectedTileSpin, onMapPage, [](WindowDispatch& e) { e.f_.selection.selectSpunTile(); }},
      {id::kCharCountMinus, [](WindowDispatch& e, gui::Click, bool) { return e.c_.doc().charCount > 1; },
       [](WindowDispatch& e) { e.run(id::kRemoveLastChar); }},
      {id::kCharCountPlus, [](WindowDispatch& e, gui::Click, bool) { return e.c_.doc().charCount < 256; },
       [](WindowDispatch& e) { e.run(id::kAddChar); }},
      {id::kSourceBackground, any, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceBackground); }},
      {id::kSourceMulticolour0, any, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceMulticolour0); }},
      {id::kSourceMulticolour1, any, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceMulticolour1); }},
      {id::kSourceCharColour, any, [](WindowDispatch& e) { e.f_.paint.choose(id::kSourceCharColour); }},
      // The scroll bars and the spins the user sets: what they say now is the state.
      {id::kMapScrollX, any, [](WindowDispatch& e) { e.c_.state.scrollX = e.c_.ui.value(e.c_.window, id::kMapScrollX); }},
      {id::kMapScrollY, any, [](WindowDispatch& e) { e.c_.state.scrollY = e.c_.ui.value(e.c_.window, id::kMapScrollY); }},
      {id::kMapStripScroll, any,
       [](WindowDispatch& e) { e.c_.state.stripScroll = e.c_.ui.value(e.c_.window, id::kMapStripScroll); }},
      {id::kTileStripScroll, any,
       [](WindowDispatch& e) { e.c_.state.stripScroll = e.c_.ui.value(e.c_.window, id::kTileStripScroll); }},
      {id::kCopyCharTarget, any,
       [](WindowDispatch& e) { e.c_.state.copyCharTarget = e.c_.ui.value(e.c_.window, id::kCopyCharTarget); }},
      {id::kCopyTileTarget, any,
       [](WindowDispatch& e) { e.c_.state.copyTileTarget = e.c_.ui.value(e.c_.window, id::kCopyTileTarget); }},
  };
  // The loop does not stop at a match, and each condition is asked just before its own action, so
  // it sees the state that earlier rows left. Rows of one gadget need conditions that exclude each
  // other unless both are meant to run. The count buttons show a condition used as a limit: with
  // 255 tiles the plus row still runs, with 256 it refuses, and the minus row refuses at 1.
  for (const Row& row : rows)
    if (row.id == id && row.when(*this, click, shift)) row.action(*this);
}

// An identifier whose row in the command table has a function is a command; one that is not in the
// table, or whose row has no function, is left to the window.
void WindowDispatch::menu(int id, bool byKey) {
  const CommandRow* row = findCommand(id);
  // The row's function is only tested for, not called here: the runner gets the identifier and the
  // window's own questions, so commands from menus and from gadgets go the same way.
  if (row && row->run) run_(id, c_.ask, byKey);
  else windowAction(id);
}

bool WindowDispatch::onPage(int page) const { return c_.ui.value(c_.window, id::kPanel) == page; }

bool WindowDispatch::recolours() const {
  // All three must hold. While trigs are edited, or with another attribute source, Alt changes
  // nothing and the click goes to the tool in use. `alt_` is that of the latest gadget event,
  // since `menu` does not touch it, so the answer has a meaning only while `control` handles an
  // event.
  return alt_ && !c_.state.editTrigs && c_.doc().attributeSource == AttributeSource::ScreenCell;
}

void WindowDispatch::runWith(int command, const std::string& value) {
  // The answers live on the stack until `run_` returns, so the runner has to be done with them by
  // then.
  GadgetQuestions ask(c_.ui, c_.window, value);
  run_(command, ask, false);
}

// Handles what does not go through the command runner. An identifier without a row here has no
// effect, so a new menu entry needs either a row in this table or a function in the command table.
void WindowDispatch::windowAction(int id) {
  struct Row {
    int id;
    std::function<void(WindowDispatch&)> action;
  };
  // Shared by all calls like the table in `control`, so here too the actions reach the window only
  // through `e`.
  static const Row rows[] = {
      {id::kQuit, [](WindowDispatch& e) { e.c_.state.quitRequested = true; }},
      {id::kUndo, [](WindowDispatch& e) { e.f_.history.undo(); }},
      {id::kRedo, [](WindowDispatch& e) { e.f_.history.redo(); }},
      {id::kAbout, [](WindowDispatch& e) { showAboutWindow(e.c_.ui); }},
      {id::kMakeBrush, [](WindowDispatch& e) { e.f_.map.makeBrush(); }},
      {id::kIncludeTrigsInBrush, [](WindowDispatch& e) { e.f_.map.toggleIncludeTrigsInBrush(); }},
      {id::kFloodFill, [](WindowDispatch& e) { e.f_.filler.toggle(); }},
      {id::kScrollRight, [](WindowDispatch& e) { e.f_.map.scroll(1, 0); }},
      {id::kScrollLeft, [](WindowDispatch& e) { e.f_.map.scroll(-1, 0); }},
      {id::kScrollUp, [](WindowDispatch& e) { e.f_.map.scroll(0, -1); }},
      {id::kScrollDown, [](WindowDispatch& e) { e.f_.map.scroll(0, 1); }},
      {id::kSelectArea, [](WindowDispatch& e) { e.f_.area.toggleTool(); }},
      {id::kCut, [](WindowDispatch& e) { e.f_.area.cut(); }},
      {id::kCopy, [](WindowDispatch& e) { e.f_.area.copy(); }},
      {id::kPaste, [](WindowDispatch& e) { e.f_.area.paste(); }},
      {id::kDelete, [](WindowDispatch& e) { e.f_.area.deleteCells(); }},
      // Esc: whatever is half done on the map stops.
      {id::kDropSelection,
       [](WindowDispatch& e) {
         e.f_.map.cancelBrush();
         e.f_.area.drop();
       }},
      {id::kMapOverview, [](WindowDispatch& e) { e.f_.overview.toggle(); }},
      {id::kZoomIn, [](WindowDispatch& e) { e.f_.map.zoomBy(1); }},
      {id::kZoomOut, [](WindowDispatch& e) { e.f_.map.zoomBy(-1); }},
      {id::kNextTileKey, [](WindowDispatch& e) { e.f_.selection.nextTile(); }},
      {id::kPreviousTileKey, [](WindowDispatch& e) { e.f_.selection.previousTile(); }},
      {id::kCharacterGrid, [](WindowDispatch& e) { e.c_.state.charGrid = !e.c_.state.charGrid; }},
  };
  // The identifier alone decides, whatever the page shown.
  for (const Row& row : rows)
    if (row.id == id) row.action(*this);
}

}  // namespace editor
