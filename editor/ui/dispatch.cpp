// The dispatch of the main window's events: gadget events by the identifiers of the layout, menu
// events to the command table or to the window's own actions.
#include <functional>

#include "editor/ui/area_selection.h"
#include "editor/commands/command_table.h"
#include "editor/ui/editor.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/paint_picker.h"
#include "editor/ui/selection.h"
#include "editor/ui/stroke_painter.h"

namespace editor {

// Finds what a gadget event should do by walking a table of identifiers, conditions and actions,
// and what a menu event should do by trying the shared command table before a smaller table of
// window actions. Gadget rows either change the editor's state directly, call one of its helpers,
// or run a command. For a command that needs a value, the gadget's content is wrapped as the
// answer to its question, so the same command serves the menu, where it asks, and the gadget,
// where it does not. Identifiers without a matching row are ignored.
void Editor::dispatchControl(int id, gui::Click click, bool shift) {
  // A condition sees the click and whether Shift was held.
  using Condition = std::function<bool(Editor&, gui::Click, bool)>;
  // One identifier may have several rows, told apart by their conditions. The condition is called
  // only after the identifier matched, and the action only after the condition held.
  struct Row {
    int id;
    Condition when;
    std::function<void(Editor&)> action;
  };
  // Used for gadgets where the kind of click makes no difference, such as buttons, spins and
  // scroll bars.
  const Condition any = [](Editor&, gui::Click, bool) { return true; };
  const Condition leftClick = [](Editor&, gui::Click c, bool) { return c == gui::Click::Left; };
  const Condition rightClick = [](Editor&, gui::Click c, bool) { return c == gui::Click::Right; };
  // A left click on the map view and the two editors paints, or fills with the fill tool or Shift;
  // on the map view the selection tool takes every left click, Shift or not.
  const Condition paintClick = [](Editor& e, gui::Click c, bool shift) {
    // The exact opposite of the fill condition below for a left click, so that one click on an
    // editor image either paints or fills. Both must go on asking the filler with the same Shift
    // state, or a click could do both or neither.
    return c == gui::Click::Left && !e.filler_->fills(shift);
  };
  const Condition fillClick = [](Editor& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && e.filler_->fills(shift);
  };
  const Condition mapPaintClick = [](Editor& e, gui::Click c, bool shift) {
    // Together with the next two, this splits the left clicks on the map into three cases without
    // overlap. The selection tool is tested first in meaning: with it active, a Shift click still
    // selects, because both the paint and the fill condition fail.
    return c == gui::Click::Left && e.state_.tool != Tool::Select && !e.filler_->fills(shift);
  };
  const Condition mapFillClick = [](Editor& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && e.state_.tool != Tool::Select && e.filler_->fills(shift);
  };
  const Condition mapSelectClick = [](Editor& e, gui::Click c, bool) {
    return c == gui::Click::Left && e.state_.tool == Tool::Select;
  };

  // Every row whose identifier and condition match runs, top to bottom.
  const Condition rightDoubleClick = [](Editor&, gui::Click c, bool) { return c == gui::Click::RightDouble; };
  // The page conditions make a spin act only while its page is showing, so an event for it that
  // arrives on another page changes nothing.
  const Condition onTilePage = [](Editor& e, gui::Click, bool) { return e.onPage(kTilePage); };
  const Condition onMapPage = [](Editor& e, gui::Click, bool) { return e.onPage(kMapPage); };
  // Commands whose question "value" the gadget answers: its text (a spin's as typed, so that a
  // number outside the range is refused) or what was clicked.
  auto with = [](Editor& e, int command, const std::string& value) {
    // The answer object lives on the stack until the command returns. Only the question keyed
    // "value" is answered from it; if the command asks anything else, the user still gets a
    // dialog.
    GadgetQuestions ask(e.ui_, e.window_, value);
    e.runCommand(command, ask);
  };
  // Returns an action that reads the gadget when it runs, not when the table is built. It captures
  // by value because the table is static and outlives this call's local variables; a captured
  // reference would dangle from the second event on.
  auto gadgetText = [with](int command, int gadget) {
    return [with, command, gadget](Editor& e) { with(e, command, e.ui_.text(e.window_, gadget)); };
  };
  // The same for gadgets whose number counts rather than their text: a spin standing at 11 answers
  // "11", a cleared check box "0".
  auto gadgetValue = [with](int command, int gadget) {
    return [with, command, gadget](Editor& e) { with(e, command, std::to_string(e.ui_.value(e.window_, gadget))); };
  };

  // Built once, on the first call, and kept for later ones. Rows therefore receive the editor as
  // an argument and must not capture this or a local by reference. The count buttons keep their
  // limits in their conditions: with 256 tiles the plus button does nothing, and with 1 tile
  // neither does the minus button.
  static const Row rows[] = {
      {id::kCharsetImage, rightDoubleClick,
       [with](Editor& e) { with(e, id::kCopyCharCommand, std::to_string(e.views_->charset().hoveredChar())); }},
      // Copies the selected tile onto the one under the pointer in the tile editor's strip.
      {id::kTileStrip, rightDoubleClick,
       [with](Editor& e) {
         // The tile is looked up from where the pointer is now, so the copy is made only if the
         // pointer is inside the strip at this moment.
         if (e.ui_.pointerIn(e.window_, id::kTileStrip))
           with(e, id::kCopyTileCommand, std::to_string(e.views_->strip().tileUnderPointer(id::kTileStrip)));
       }},
      {id::kMapImage, mapPaintClick, [](Editor& e) { e.map_->leftClick(); }},
      {id::kMapImage, mapSelectClick, [](Editor& e) { e.area_->press(); }},
      {id::kMapImage, mapFillClick, [](Editor& e) { e.filler_->fillMap(); }},
      {id::kTileEditorImage, paintClick, [](Editor& e) { e.painter_->tileEditorLeftClick(); }},
      {id::kTileEditorImage, fillClick, [](Editor& e) { e.filler_->fillTile(); }},
      {id::kCharsetImage, leftClick, [](Editor& e) { e.selection_->selectHoveredChar(); }},
      {id::kCharEditorImage, paintClick, [](Editor& e) { e.painter_->charEditorLeftClick(); }},
      {id::kCharEditorImage, fillClick, [](Editor& e) { e.filler_->fillChar(); }},
      {id::kColourStrip, leftClick, [](Editor& e) { e.paint_->colourStripClick(); }},
      {id::kBackgroundSwatch, leftClick, [](Editor& e) { e.paint_->choose(id::kSourceBackground); }},
      {id::kMulticolour0Swatch, leftClick, [](Editor& e) { e.paint_->choose(id::kSourceMulticolour0); }},
      {id::kMulticolour1Swatch, leftClick, [](Editor& e) { e.paint_->choose(id::kSourceMulticolour1); }},
      {id::kMapImage, rightClick, [](Editor& e) { e.map_->rightClick(); }},
      {id::kTileEditorImage, rightClick, [](Editor& e) { e.selection_->tileEditorRightClick(); }},
      {id::kCharEditorImage, rightClick, [](Editor& e) { e.paint_->charEditorRightClick(); }},
      {id::kHiResOnly, any, gadgetValue(id::kSetHiResOnly, id::kHiResOnly)},
      {id::kCopyTile, any, gadgetText(id::kCopyTileCommand, id::kCopyTileTarget)},
      {id::kCopyChar, any, gadgetText(id::kCopyCharCommand, id::kCopyCharTarget)},
      {id::kTileCount, any, [](Editor& e) { e.runCommand(id::kSetTileCount); }},
      {id::kCharCount, any, [](Editor& e) { e.runCommand(id::kSetCharCount); }},
      {id::kNextTile, any, [](Editor& e) { e.selection_->nextTile(); }},
      {id::kPreviousTile, any, [](Editor& e) { e.selection_->previousTile(); }},
      {id::kNextChar, any, [](Editor& e) { e.selection_->nextChar(); }},
      {id::kPreviousChar, any, [](Editor& e) { e.selection_->previousChar(); }},
      {id::kHideTrigs, any, [](Editor& e) { e.state_.hideTrigs = e.ui_.value(e.window_, id::kHideTrigs) != 0; }},
      {id::kCurrentTrigSpin, any,
       [](Editor& e) { e.state_.currentTrig = e.ui_.value(e.window_, id::kCurrentTrigSpin); }},
      {id::kEditMap, any, [](Editor& e) { e.map_->selectEditMap(); }},
      {id::kEditTrigs, any, [](Editor& e) { e.map_->selectEditTrigs(); }},
      {id::kUseBrush, any, [](Editor& e) { e.map_->setUseBrush(e.ui_.value(e.window_, id::kUseBrush) != 0); }},
      {id::kMapStrip, leftClick, [](Editor& e) { e.selection_->stripLeftClick(id::kMapStrip); }},
      {id::kTileStrip, leftClick, [](Editor& e) { e.selection_->stripLeftClick(id::kTileStrip); }},
      {id::kShowGrid, any, [](Editor& e) { e.state_.showGrid = e.ui_.value(e.window_, id::kShowGrid) != 0; }},
      {id::kTileCountMinus, [](Editor& e, gui::Click, bool) { return e.doc().tileCount > 1; },
       [](Editor& e) { e.runCommand(id::kRemoveLastTile); }},
      {id::kTileCountPlus, [](Editor& e, gui::Click, bool) { return e.doc().tileCount < 256; },
       [](Editor& e) { e.runCommand(id::kAddTile); }},
      {id::kBackgroundSpin, onTilePage, gadgetValue(id::kSetBackground, id::kBackgroundSpin)},
      {id::kMulticolour0Spin, onTilePage, gadgetValue(id::kSetMulticolour0, id::kMulticolour0Spin)},
      {id::kMulticolour1Spin, onTilePage, gadgetValue(id::kSetMulticolour1, id::kMulticolour1Spin)},
      {id::kSelectedTileSpin, onMapPage, [](Editor& e) { e.selection_->selectSpunTile(); }},
      {id::kCharCountMinus, [](Editor& e, gui::Click, bool) { return e.doc().charCount > 1; },
       [](Editor& e) { e.runCommand(id::kRemoveLastChar); }},
      {id::kCharCountPlus, [](Editor& e, gui::Click, bool) { return e.doc().charCount < 256; },
       [](Editor& e) { e.runCommand(id::kAddChar); }},
      {id::kSourceBackground, any, [](Editor& e) { e.paint_->choose(id::kSourceBackground); }},
      {id::kSourceMulticolour0, any, [](Editor& e) { e.paint_->choose(id::kSourceMulticolour0); }},
      {id::kSourceMulticolour1, any, [](Editor& e) { e.paint_->choose(id::kSourceMulticolour1); }},
      {id::kSourceCharColour, any, [](Editor& e) { e.paint_->choose(id::kSourceCharColour); }},
      // The scroll bars and the spins the user sets: what they say now is the state.
      {id::kMapScrollX, any, [](Editor& e) { e.state_.scrollX = e.ui_.value(e.window_, id::kMapScrollX); }},
      {id::kMapScrollY, any, [](Editor& e) { e.state_.scrollY = e.ui_.value(e.window_, id::kMapScrollY); }},
      {id::kMapStripScroll, any,
       [](Editor& e) { e.state_.stripScroll = e.ui_.value(e.window_, id::kMapStripScroll); }},
      {id::kTileStripScroll, any,
       [](Editor& e) { e.state_.stripScroll = e.ui_.value(e.window_, id::kTileStripScroll); }},
      {id::kCopyCharTarget, any,
       [](Editor& e) { e.state_.copyCharTarget = e.ui_.value(e.window_, id::kCopyCharTarget); }},
      {id::kCopyTileTarget, any,
       [](Editor& e) { e.state_.copyTileTarget = e.ui_.value(e.window_, id::kCopyTileTarget); }},
  };
  // The loop does not stop at a match, and a condition is evaluated only when its row is reached,
  // after the actions of earlier rows. An action that changes the tool or the page can thus decide
  // whether a later row for the same identifier runs. A left click on the map with the selection
  // tool passes the paint row, runs the selection row, and then fails the fill and right-click
  // rows.
  for (const Row& row : rows)
    if (row.id == id && row.when(*this, click, shift)) row.action(*this);
}

void Editor::dispatchMenu(int id, bool byKey) {
  // Stored before anything is dispatched, so that whatever runs below can tell a key press from a
  // menu choice.
  menuByKey_ = byKey;
  const CommandRow* row = findCommand(id);
  // The lookup may find no row, or a row that has nothing to run. Both cases fall through to the
  // window's actions, so the null test has to come first.
  if (row && row->run) runCommand(id);
  else windowAction(id);
}

// Handles the entries that work on the window, its selection or its history and need no question
// answered through the command table. Quitting only sets a flag, so this call still returns
// normally to its caller.
void Editor::windowAction(int id) {
  struct Row {
    int id;
    std::function<void(Editor&)> action;
  };
  // Static like the gadget table, and safe to keep because the lambdas capture nothing. Scroll
  // steps are given as x, then y, with right and down positive, so scrolling up is 0, -1.
  static const Row rows[] = {
      {id::kQuit, [](Editor& e) { e.state_.quitRequested = true; }},
      {id::kUndo, [](Editor& e) { e.undo(); }},
      {id::kRedo, [](Editor& e) { e.redo(); }},
      {id::kAbout, [](Editor& e) { e.showAbout(); }},
      {id::kMakeBrush, [](Editor& e) { e.map_->makeBrush(); }},
      {id::kIncludeTrigsInBrush, [](Editor& e) { e.map_->toggleIncludeTrigsInBrush(); }},
      {id::kFloodFill, [](Editor& e) { e.filler_->toggle(); }},
      {id::kScrollRight, [](Editor& e) { e.map_->scroll(1, 0); }},
      {id::kScrollLeft, [](Editor& e) { e.map_->scroll(-1, 0); }},
      {id::kScrollUp, [](Editor& e) { e.map_->scroll(0, -1); }},
      {id::kScrollDown, [](Editor& e) { e.map_->scroll(0, 1); }},
      {id::kSelectArea, [](Editor& e) { e.area_->toggleTool(); }},
      {id::kCut, [](Editor& e) { e.area_->cut(); }},
      {id::kCopy, [](Editor& e) { e.area_->copy(); }},
      {id::kPaste, [](Editor& e) { e.area_->paste(); }},
      {id::kDelete, [](Editor& e) { e.area_->deleteCells(); }},
      {id::kDropSelection, [](Editor& e) { e.area_->drop(); }},
      {id::kMapOverview, [](Editor& e) { e.overview_->toggle(); }},
      {id::kNextTileKey, [](Editor& e) { e.selection_->nextTile(); }},
      {id::kPreviousTileKey, [](Editor& e) { e.selection_->previousTile(); }},
  };
  for (const Row& row : rows)
    if (row.id == id) row.action(*this);
}

}  // namespace editor
