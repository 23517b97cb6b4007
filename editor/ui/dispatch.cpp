// The two dispatch tables of the main window: gadget events and menu events, keyed by the
// identifiers of the layout.
#include <functional>

#include "editor/ui/area_selection.h"
#include "editor/ui/commands.h"
#include "editor/ui/editor.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_edit_commands.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/paint_picker.h"
#include "editor/ui/selection.h"
#include "editor/ui/stroke_painter.h"
#include "platform/gui/typed_number.h"

namespace editor {

void Editor::dispatchControl(int id, gui::Click click, bool shift) {
  // A condition sees the click and whether Shift was held.
  using Condition = std::function<bool(Editor&, gui::Click, bool)>;
  struct Row {
    int id;
    Condition when;
    std::function<void(Editor&)> action;
  };
  const Condition any = [](Editor&, gui::Click, bool) { return true; };
  const Condition leftClick = [](Editor&, gui::Click c, bool) { return c == gui::Click::Left; };
  const Condition rightClick = [](Editor&, gui::Click c, bool) { return c == gui::Click::Right; };
  // A left click on the map view and the two editors paints, or fills with the fill tool or Shift;
  // on the map view the selection tool takes every left click, Shift or not.
  const Condition paintClick = [](Editor& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && !e.filler_->fills(shift);
  };
  const Condition fillClick = [](Editor& e, gui::Click c, bool shift) {
    return c == gui::Click::Left && e.filler_->fills(shift);
  };
  const Condition mapPaintClick = [](Editor& e, gui::Click c, bool shift) {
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
  const Condition onTilePage = [](Editor& e, gui::Click, bool) { return e.onPage(kTilePage); };
  const Condition onMapPage = [](Editor& e, gui::Click, bool) { return e.onPage(kMapPage); };
  // The copy buttons take the spin's text as typed, so that a number outside 0..255 is refused.
  auto typed = [](Editor& e, int id) { return gui::parseTypedNumber(e.ui_.text(e.window_, id)); };

  static const Row rows[] = {
      {id::kCharsetImage, rightDoubleClick,
       [](Editor& e) { e.commands_->charsAndTiles.copyChar(e.views_->charset().hoveredChar()); }},
      {id::kTileStrip, rightDoubleClick, [](Editor& e) { e.selection_->stripRightDoubleClick(); }},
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
      {id::kHiResOnly, any, [](Editor& e) { e.commands_->wholeDocument.setHiResOnly(); }},
      {id::kCopyTile, any, [typed](Editor& e) { e.commands_->charsAndTiles.copyTile(typed(e, id::kCopyTileTarget)); }},
      {id::kCopyChar, any, [typed](Editor& e) { e.commands_->charsAndTiles.copyChar(typed(e, id::kCopyCharTarget)); }},
      {id::kTileCount, any, [](Editor& e) { e.commands_->charsAndTiles.setTileCount(); }},
      {id::kCharCount, any, [](Editor& e) { e.commands_->charsAndTiles.setCharCount(); }},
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
       [](Editor& e) { e.commands_->charsAndTiles.removeLastTile(); }},
      {id::kTileCountPlus, [](Editor& e, gui::Click, bool) { return e.doc().tileCount < 256; },
       [](Editor& e) { e.commands_->charsAndTiles.addTile(); }},
      {id::kBackgroundSpin, onTilePage, [](Editor& e) { e.commands_->wholeDocument.setSharedColours(); }},
      {id::kMulticolour0Spin, onTilePage, [](Editor& e) { e.commands_->wholeDocument.setSharedColours(); }},
      {id::kMulticolour1Spin, onTilePage, [](Editor& e) { e.commands_->wholeDocument.setSharedColours(); }},
      {id::kSelectedTileSpin, onMapPage, [](Editor& e) { e.selection_->selectSpunTile(); }},
      {id::kCharCountMinus, [](Editor& e, gui::Click, bool) { return e.doc().charCount > 1; },
       [](Editor& e) { e.commands_->charsAndTiles.removeLastChar(); }},
      {id::kCharCountPlus, [](Editor& e, gui::Click, bool) { return e.doc().charCount < 256; },
       [](Editor& e) { e.commands_->charsAndTiles.addChar(); }},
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
  for (const Row& row : rows)
    if (row.id == id && row.when(*this, click, shift)) row.action(*this);
}

void Editor::dispatchMenu(int id, bool byKey) {
  menuByKey_ = byKey;
  struct Row {
    int id;
    std::function<void(Editor&)> action;
  };
  static const Row rows[] = {
      {id::kNewProject, [](Editor& e) { e.commands_->files.newProject(); }},
      {id::kLoadProject, [](Editor& e) { e.commands_->files.loadProject(); }},
      {id::kSave, [](Editor& e) { e.commands_->files.save(); }},
      {id::kSaveProject, [](Editor& e) { e.commands_->files.saveProject(); }},
      {id::kQuit, [](Editor& e) { e.state_.quitRequested = true; }},
      {id::kUndo, [](Editor& e) { e.undo(); }},
      {id::kRedo, [](Editor& e) { e.redo(); }},
      {id::kLoadCharset, [](Editor& e) { e.commands_->files.loadComponent(Component::Charset); }},
      {id::kLoadColourData, [](Editor& e) { e.commands_->files.loadComponent(Component::Colours); }},
      {id::kLoadTileData, [](Editor& e) { e.commands_->files.loadComponent(Component::Tiles); }},
      {id::kLoadMapData, [](Editor& e) { e.commands_->files.loadComponent(Component::Map); }},
      {id::kLoadTrigmapData, [](Editor& e) { e.commands_->files.loadComponent(Component::Trigs); }},
      {id::kSaveCharset, [](Editor& e) { e.commands_->files.saveComponent(Component::Charset); }},
      {id::kSaveColourData, [](Editor& e) { e.commands_->files.saveComponent(Component::Colours); }},
      {id::kLoadTileColours, [](Editor& e) { e.commands_->files.loadComponent(Component::TileColours); }},
      {id::kSaveTileColours, [](Editor& e) { e.commands_->files.saveComponent(Component::TileColours); }},
      {id::kLoadScreenColours, [](Editor& e) { e.commands_->files.loadComponent(Component::ScreenColours); }},
      {id::kSaveScreenColours, [](Editor& e) { e.commands_->files.saveComponent(Component::ScreenColours); }},
      {id::kSaveTileData, [](Editor& e) { e.commands_->files.saveComponent(Component::Tiles); }},
      {id::kSaveMapData, [](Editor& e) { e.commands_->files.saveComponent(Component::Map); }},
      {id::kSaveTrigmapData, [](Editor& e) { e.commands_->files.saveComponent(Component::Trigs); }},
      {id::kAbout, [](Editor& e) { e.showAbout(); }},
      {id::kClearCharset,
       [](Editor& e) { e.commands_->wholeDocument.clearAfterConfirmation("Clear character set - sure?", &DocumentCommands::resetCharset); }},
      {id::kClearColourData,
       [](Editor& e) { e.commands_->wholeDocument.clearAfterConfirmation("Clear colour list - sure?", &DocumentCommands::resetColourData); }},
      {id::kClearTileData, [](Editor& e) { e.commands_->wholeDocument.clearAfterConfirmation("Clear tile set - sure?", &DocumentCommands::resetTileData); }},
      {id::kClearMapData, [](Editor& e) { e.commands_->wholeDocument.clearAfterConfirmation("Clear map data - sure?", &DocumentCommands::resetMapData); }},
      {id::kClearTrigmapData,
       [](Editor& e) { e.commands_->wholeDocument.clearAfterConfirmation("Clear Trigger Map Data - sure?", &DocumentCommands::resetTrigData); }},
      {id::kSetMapSize, [](Editor& e) { e.commands_->wholeDocument.setMapSize(); }},
      {id::kSetTileSize, [](Editor& e) { e.commands_->wholeDocument.setTileSize(); }},
      {id::kImportPicture, [](Editor& e) { e.commands_->pictures.importPicture(); }},
      {id::kExportMapPicture, [](Editor& e) { e.commands_->exports.exportMapPicture(); }},
      {id::kExportCharMap, [](Editor& e) { e.commands_->exports.exportCharMap(); }},
      {id::kExportColourMap, [](Editor& e) { e.commands_->exports.exportColourMap(); }},
      {id::kRemoveDuplicateChars, [](Editor& e) { e.commands_->charsAndTiles.removeDuplicateChars(); }},
      {id::kRemoveDuplicateTiles, [](Editor& e) { e.commands_->charsAndTiles.removeDuplicateTiles(); }},
      {id::kRemoveUnusedChars, [](Editor& e) { e.commands_->charsAndTiles.removeUnusedChars(); }},
      {id::kRemoveUnusedTiles, [](Editor& e) { e.commands_->charsAndTiles.removeUnusedTiles(); }},
      {id::kReplaceTile, [](Editor& e) { e.mapEdits_->replaceTile(); }},
      {id::kInsertMapRow, [](Editor& e) { e.mapEdits_->insertRow(e.menuByKey_); }},
      {id::kDeleteMapRow, [](Editor& e) { e.mapEdits_->deleteRow(e.menuByKey_); }},
      {id::kInsertMapColumn, [](Editor& e) { e.mapEdits_->insertColumn(e.menuByKey_); }},
      {id::kDeleteMapColumn, [](Editor& e) { e.mapEdits_->deleteColumn(e.menuByKey_); }},
      {id::kShiftMapLeft, [](Editor& e) { e.mapEdits_->shift(-1, 0); }},
      {id::kShiftMapRight, [](Editor& e) { e.mapEdits_->shift(1, 0); }},
      {id::kShiftMapUp, [](Editor& e) { e.mapEdits_->shift(0, -1); }},
      {id::kShiftMapDown, [](Editor& e) { e.mapEdits_->shift(0, 1); }},
      {id::kMakeBrush, [](Editor& e) { e.map_->makeBrush(); }},
      {id::kIncludeTrigsInBrush, [](Editor& e) { e.map_->toggleIncludeTrigsInBrush(); }},
      {id::kFloodFill, [](Editor& e) { e.filler_->toggle(); }},
      {id::kUseTrigMap, [](Editor& e) { e.commands_->wholeDocument.setTrigMap(!e.trigMapOn()); }},
      {id::kScrollRight, [](Editor& e) { e.map_->scroll(1, 0); }},
      {id::kScrollLeft, [](Editor& e) { e.map_->scroll(-1, 0); }},
      {id::kScrollUp, [](Editor& e) { e.map_->scroll(0, -1); }},
      {id::kScrollDown, [](Editor& e) { e.map_->scroll(0, 1); }},
      {id::kImportPicturePart, [](Editor& e) { e.commands_->pictures.importPicturePart(); }},
      {id::kChooseColoursForPicture, [](Editor& e) { e.commands_->pictures.chooseColoursForPicture(); }},
      {id::kExportAssembler, [](Editor& e) { e.commands_->exports.exportAssembler(); }},
      {id::kExportCHeader, [](Editor& e) { e.commands_->exports.exportCHeader(); }},
      {id::kSaveCharsetPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::Charset); }},
      {id::kSaveColourDataPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::Colours); }},
      {id::kSaveTileDataPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::Tiles); }},
      {id::kSaveMapDataPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::Map); }},
      {id::kSaveTrigmapDataPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::Trigs); }},
      {id::kExportCharMapPrg, [](Editor& e) { e.commands_->exports.exportCharMapPrg(); }},
      {id::kSaveTileColoursPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::TileColours); }},
      {id::kSaveScreenColoursPrg, [](Editor& e) { e.commands_->exports.saveComponentPrg(Component::ScreenColours); }},
      {id::kExportColourMapPrg, [](Editor& e) { e.commands_->exports.exportColourMapPrg(); }},
      {id::kSelectArea, [](Editor& e) { e.area_->toggleTool(); }},
      {id::kCut, [](Editor& e) { e.area_->cut(); }},
      {id::kCopy, [](Editor& e) { e.area_->copy(); }},
      {id::kPaste, [](Editor& e) { e.area_->paste(); }},
      {id::kDelete, [](Editor& e) { e.area_->deleteCells(); }},
      {id::kDropSelection, [](Editor& e) { e.area_->drop(); }},
      {id::kMapOverview, [](Editor& e) { e.overview_->toggle(); }},
      {id::kNextTileKey, [](Editor& e) { e.selection_->nextTile(); }},
      {id::kPreviousTileKey, [](Editor& e) { e.selection_->previousTile(); }},
      {id::kCopyCharacter, [](Editor& e) { e.commands_->transforms.copyChar(); }},
      {id::kPasteCharacter, [](Editor& e) { e.commands_->transforms.pasteChar(); }},
      {id::kFlipTileHorizontally, [](Editor& e) { e.commands_->transforms.flipTile(TileFlip::Horizontally); }},
      {id::kFlipTileVertically, [](Editor& e) { e.commands_->transforms.flipTile(TileFlip::Vertically); }},
      {id::kColourPerCharacter, [](Editor& e) { e.commands_->charsAndTiles.setAttributeSource(AttributeSource::Character); }},
      {id::kColourPerTileCell, [](Editor& e) { e.commands_->charsAndTiles.setAttributeSource(AttributeSource::TileCell); }},
      {id::kColourPerScreenCell,
       [](Editor& e) { e.commands_->charsAndTiles.setAttributeSource(AttributeSource::ScreenCell); }},
  };
  for (const Row& row : rows)
    if (row.id == id) row.action(*this);
  for (const CharTransformItem& item : kCharTransformItems)
    if (item.id == id) commands_->transforms.transformChar(item);
}

}  // namespace editor
