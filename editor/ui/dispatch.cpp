// The two dispatch tables of the main window: gadget events and menu events, keyed by the
// identifiers of the layout.
#include <functional>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gui/typed_number.h"

namespace editor {

void Editor::dispatchControl(int id, gui::Click click) {
  using Condition = std::function<bool(Editor&, gui::Click)>;
  struct Row {
    int id;
    Condition when;
    std::function<void(Editor&)> action;
  };
  const Condition any = [](Editor&, gui::Click) { return true; };
  const Condition leftClick = [](Editor&, gui::Click c) { return c == gui::Click::Left; };
  const Condition rightClick = [](Editor&, gui::Click c) { return c == gui::Click::Right; };

  // Every row whose identifier and condition match runs, top to bottom.
  const Condition rightDoubleClick = [](Editor&, gui::Click c) { return c == gui::Click::RightDouble; };
  const Condition onTilePage = [](Editor& e, gui::Click) { return e.onPage(kTilePage); };
  const Condition onMapPage = [](Editor& e, gui::Click) { return e.onPage(kMapPage); };
  auto spin = [](Editor& e, int id) { return e.ui_.value(e.window_, id); };
  // The copy buttons take the spin's text as typed, so that a number outside 0..255 is refused.
  auto typed = [](Editor& e, int id) { return gui::parseTypedNumber(e.ui_.text(e.window_, id)); };

  static const Row rows[] = {
      {id::kCharsetImage, rightDoubleClick,
       [](Editor& e) { e.copyChar(e.views_->charset().hoveredChar()); }},
      {id::kTileStrip, rightDoubleClick, [](Editor& e) { e.stripRightDoubleClick(); }},
      {id::kMapImage, leftClick, [](Editor& e) { e.mapLeftClick(); }},
      {id::kTileEditorImage, leftClick, [](Editor& e) { e.tileEditorLeftClick(); }},
      {id::kCharsetImage, leftClick, [](Editor& e) { e.selectHoveredChar(); }},
      {id::kCharEditorImage, leftClick, [](Editor& e) { e.charEditorLeftClick(); }},
      {id::kColourStrip, leftClick, [](Editor& e) { e.colourStripClick(); }},
      {id::kBackgroundSwatch, leftClick, [](Editor& e) { e.pickSwatch(id::kSourceBackground); }},
      {id::kMulticolour0Swatch, leftClick, [](Editor& e) { e.pickSwatch(id::kSourceMulticolour0); }},
      {id::kMulticolour1Swatch, leftClick, [](Editor& e) { e.pickSwatch(id::kSourceMulticolour1); }},
      {id::kMapImage, rightClick, [](Editor& e) { e.mapRightClick(); }},
      {id::kTileEditorImage, rightClick, [](Editor& e) { e.tileEditorRightClick(); }},
      {id::kCharEditorImage, rightClick, [](Editor& e) { e.charEditorRightClick(); }},
      {id::kHiResOnly, any, [](Editor& e) { e.setHiResOnly(); }},
      {id::kCopyTile, any, [typed](Editor& e) { e.copyTile(typed(e, id::kCopyTileTarget)); }},
      {id::kCopyChar, any, [typed](Editor& e) { e.copyChar(typed(e, id::kCopyCharTarget)); }},
      {id::kTileCount, any, [](Editor& e) { e.setTileCount(); }},
      {id::kCharCount, any, [](Editor& e) { e.setCharCount(); }},
      {id::kNextTile, any, [](Editor& e) { e.nextTile(); }},
      {id::kPreviousTile, any, [](Editor& e) { e.previousTile(); }},
      {id::kNextChar, any, [](Editor& e) { e.nextChar(); }},
      {id::kPreviousChar, any, [](Editor& e) { e.previousChar(); }},
      {id::kHideTrigs, any, [](Editor& e) { e.state_.hideTrigs = e.ui_.value(e.window_, id::kHideTrigs) != 0; }},
      {id::kCurrentTrigSpin, any,
       [](Editor& e) { e.state_.currentTrig = e.ui_.value(e.window_, id::kCurrentTrigSpin); }},
      {id::kEditMap, any, [](Editor& e) { e.selectEditMap(); }},
      {id::kEditTrigs, any, [](Editor& e) { e.selectEditTrigs(); }},
      {id::kUseBrush, any, [](Editor& e) { e.setUseBrush(); }},
      {id::kMapStrip, leftClick, [](Editor& e) { e.stripLeftClick(id::kMapStrip); }},
      {id::kTileStrip, leftClick, [](Editor& e) { e.stripLeftClick(id::kTileStrip); }},
      {id::kShowGrid, any, [](Editor& e) { e.state_.showGrid = e.ui_.value(e.window_, id::kShowGrid) != 0; }},
      {id::kTileCountMinus, [](Editor& e, gui::Click) { return e.doc().tileCount > 1; },
       [](Editor& e) { e.removeLastTile(); }},
      {id::kTileCountPlus, [](Editor& e, gui::Click) { return e.doc().tileCount < 256; },
       [](Editor& e) { e.addTile(); }},
      {id::kBackgroundSpin, onTilePage, [](Editor& e) { e.setSharedColours(); }},
      {id::kMulticolour0Spin, onTilePage, [](Editor& e) { e.setSharedColours(); }},
      {id::kMulticolour1Spin, onTilePage, [](Editor& e) { e.setSharedColours(); }},
      {id::kSelectedTileSpin, onMapPage,
       [spin](Editor& e) {
         const int tile = spin(e, id::kSelectedTileSpin);
         if (!e.doc().isDefinedTile(tile)) return;  // no tile to select
         e.state_.selectedTile = tile;
         e.selectTile();
       }},
      {id::kCharCountMinus, [](Editor& e, gui::Click) { return e.doc().charCount > 1; },
       [](Editor& e) { e.removeLastChar(); }},
      {id::kCharCountPlus, [](Editor& e, gui::Click) { return e.doc().charCount < 256; },
       [](Editor& e) { e.addChar(); }},
      {id::kSourceBackground, any, [](Editor& e) { e.selectColourSource(); }},
      {id::kSourceMulticolour0, any, [](Editor& e) { e.selectColourSource(); }},
      {id::kSourceMulticolour1, any, [](Editor& e) { e.selectColourSource(); }},
      {id::kSourceCharColour, any, [](Editor& e) { e.selectColourSource(); }},
  };
  for (const Row& row : rows)
    if (row.id == id && row.when(*this, click)) row.action(*this);
}

void Editor::pickSwatch(int option) {
  ui_.setValue(window_, option, 1);
  selectColourSource();
}

void Editor::dispatchMenu(int id) {
  struct Row {
    int id;
    std::function<void(Editor&)> action;
  };
  static const Row rows[] = {
      {id::kNewProject, [](Editor& e) { e.newProject(); }},
      {id::kLoadProject, [](Editor& e) { e.loadProject(); }},
      {id::kSave, [](Editor& e) { e.save(); }},
      {id::kSaveProject, [](Editor& e) { e.saveProject(); }},
      {id::kQuit, [](Editor& e) { e.state_.quitRequested = true; }},
      {id::kUndo, [](Editor& e) { e.undo(); }},
      {id::kRedo, [](Editor& e) { e.redo(); }},
      {id::kLoadCharset, [](Editor& e) { e.loadComponent(Component::Charset); }},
      {id::kLoadColourData, [](Editor& e) { e.loadComponent(Component::Colours); }},
      {id::kLoadTileData, [](Editor& e) { e.loadComponent(Component::Tiles); }},
      {id::kLoadMapData, [](Editor& e) { e.loadComponent(Component::Map); }},
      {id::kLoadTrigmapData, [](Editor& e) { e.loadComponent(Component::Trigs); }},
      {id::kSaveCharset, [](Editor& e) { e.saveComponent(Component::Charset); }},
      {id::kSaveColourData, [](Editor& e) { e.saveComponent(Component::Colours); }},
      {id::kSaveTileData, [](Editor& e) { e.saveComponent(Component::Tiles); }},
      {id::kSaveMapData, [](Editor& e) { e.saveComponent(Component::Map); }},
      {id::kSaveTrigmapData, [](Editor& e) { e.saveComponent(Component::Trigs); }},
      {id::kAbout, [](Editor& e) { e.showAbout(); }},
      {id::kClearCharset,
       [](Editor& e) { e.clearAfterConfirmation("Clear character set - sure?", &Editor::resetCharset); }},
      {id::kClearColourData,
       [](Editor& e) { e.clearAfterConfirmation("Clear colour list - sure?", &Editor::resetColourData); }},
      {id::kClearTileData, [](Editor& e) { e.clearAfterConfirmation("Clear tile set - sure?", &Editor::resetTileData); }},
      {id::kClearMapData, [](Editor& e) { e.clearAfterConfirmation("Clear map data - sure?", &Editor::resetMapData); }},
      {id::kClearTrigmapData,
       [](Editor& e) { e.clearAfterConfirmation("Clear Trigger Map Data - sure?", &Editor::resetTrigData); }},
      {id::kSetMapSize, [](Editor& e) { e.setMapSize(); }},
      {id::kImportPicture, [](Editor& e) { e.importPicture(); }},
      {id::kExportMapPicture, [](Editor& e) { e.exportMapPicture(); }},
      {id::kExportCharMap, [](Editor& e) { e.exportCharMap(); }},
      {id::kRemoveDuplicateChars, [](Editor& e) { e.removeDuplicateChars(); }},
      {id::kRemoveDuplicateTiles, [](Editor& e) { e.removeDuplicateTiles(); }},
      {id::kMakeBrush, [](Editor& e) { e.makeBrush(); }},
      {id::kIncludeTrigsInBrush, [](Editor& e) { e.toggleIncludeTrigsInBrush(); }},
      {id::kUseTrigMap, [](Editor& e) { e.setTrigMap(!e.ui_.isMenuChecked(e.window_, id::kUseTrigMap)); }},
      {id::kScrollRight, [](Editor& e) { e.scrollMap(1, 0); }},
      {id::kScrollLeft, [](Editor& e) { e.scrollMap(-1, 0); }},
      {id::kScrollUp, [](Editor& e) { e.scrollMap(0, -1); }},
      {id::kScrollDown, [](Editor& e) { e.scrollMap(0, 1); }},
      {id::kImportPicturePart, [](Editor& e) { e.importPicturePart(); }},
      {id::kChooseColoursForPicture, [](Editor& e) { e.chooseColoursForPicture(); }},
      {id::kExportAssembler, [](Editor& e) { e.exportAssembler(); }},
      {id::kExportCHeader, [](Editor& e) { e.exportCHeader(); }},
      {id::kSaveCharsetPrg, [](Editor& e) { e.saveComponentPrg(Component::Charset); }},
      {id::kSaveColourDataPrg, [](Editor& e) { e.saveComponentPrg(Component::Colours); }},
      {id::kSaveTileDataPrg, [](Editor& e) { e.saveComponentPrg(Component::Tiles); }},
      {id::kSaveMapDataPrg, [](Editor& e) { e.saveComponentPrg(Component::Map); }},
      {id::kSaveTrigmapDataPrg, [](Editor& e) { e.saveComponentPrg(Component::Trigs); }},
      {id::kExportCharMapPrg, [](Editor& e) { e.exportCharMapPrg(); }},
      {id::kNextTileKey, [](Editor& e) { e.nextTile(); }},
      {id::kPreviousTileKey, [](Editor& e) { e.previousTile(); }},
  };
  for (const Row& row : rows)
    if (row.id == id) row.action(*this);
}

}  // namespace editor
