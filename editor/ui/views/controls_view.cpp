/*
 * Brings the window's gadgets, menu items and title in line with the document and the editor
 * state. The show functions work out what each control should show and hand it to small setters,
 * which keep what was last told per control and call the gui only when it differs. showChanges()
 * works against those kept values; refresh() first forgets the values and selected options, so
 * that these are compared with the gadgets themselves.
 */
#include "editor/ui/views/controls_view.h"

#include <algorithm>

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

// Indexed by `colourSource`, so the order matters: source 3 is the character's own colour.
constexpr int kSourceOptions[4] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                                   id::kSourceCharColour};
constexpr struct {
  int item;
  AttributeSource source;
} kAttributeSourceItems[] = {{id::kColourPerCharacter, AttributeSource::Character},
                             {id::kColourPerTileCell, AttributeSource::TileCell},
                             {id::kColourPerScreenCell, AttributeSource::ScreenCell}};

// Keeps `now` as what control `id` shows; true when it differs from what was kept before.
template <class T>
bool changed(std::map<int, T>& shown, int id, const T& now) {
  // try_emplace leaves an existing entry alone, so one lookup tells a control met for the first
  // time, which counts as changed, from one whose kept value must be compared.
  const auto [it, added] = shown.try_emplace(id, now);
  if (added) return true;
  if (it->second == now) return false;
  it->second = now;
  return true;
}

}  // namespace

void ControlsView::refresh() {
  // A gadget can hold something other than its kept value, and while the state stays the same the
  // setters do not notice. Emptying these two maps makes value() and select() look at the gadget
  // again; the other setters never read it back, and their maps stay.
  values_.clear();
  selected_.clear();
  showChanges();
}

void ControlsView::showChanges() {
  showTiles();
  showColours();
  showTrigMap();
  showMapEditing();
  showMapSize();
  showHistory();
}

void ControlsView::showTiles() {
  const int count = ctx_.doc().tileCount;
  // Tiles count from 0, so 4 tiles give a maximum of 3. The maxima go out before the values, so a
  // value that grew with the count finds its range already widened.
  maximum(id::kSelectedTileSpin, count - 1);
  maximum(id::kMapStripScroll, stripScrollMaximum(count));
  maximum(id::kTileStripScroll, stripScrollMaximum(count));
  value(id::kSelectedTileSpin, ctx_.state.selectedTile);
  value(id::kMapStripScroll, ctx_.state.stripScroll);
  value(id::kTileStripScroll, ctx_.state.stripScroll);
}

void ControlsView::showColours() {
  const ProjectData& p = ctx_.doc();
  const EditorState& s = ctx_.state;
  value(id::kBackgroundSpin, p.background);
  value(id::kMulticolour0Spin, p.multicolour0);
  value(id::kMulticolour1Spin, p.multicolour1);
  value(id::kHiResOnly, p.hiResOnly ? 1 : 0);
  enabled(id::kMulticolour0Spin, !p.hiResOnly);
  enabled(id::kMulticolour1Spin, !p.hiResOnly);
  // The multicolour sources are offered only for a character shown in multicolour.
  const bool multicolour = p.isMulticolourAttribute(p.charAttribute(s.selectedChar, s.paintAttribute));
  enabled(id::kSourceMulticolour0, multicolour);
  enabled(id::kSourceMulticolour1, multicolour);
  // The clamp keeps a source outside 0 to 3 from indexing past the four options.
  select(id::kSourceCharColour, kSourceOptions[std::clamp(s.colourSource, 0, 3)]);
  for (const auto& item : kAttributeSourceItems) menuChecked(item.item, item.source == p.attributeSource);
}

void ControlsView::showTrigMap() {
  const bool on = ctx_.document.trigMapOn();
  menuChecked(id::kUseTrigMap, on);
  enabled(id::kHideTrigs, on);
  enabled(id::kEditTrigs, on);
  for (int item : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                   id::kSaveTrigmapDataPrg})
    menuEnabled(item, on);
}

void ControlsView::showMapEditing() {
  const EditorState& s = ctx_.state;
  select(id::kEditMap, s.editTrigs ? id::kEditTrigs : id::kEditMap);
  value(id::kHideTrigs, s.hideTrigs ? 1 : 0);
  value(id::kShowGrid, s.showGrid ? 1 : 0);
  enabled(id::kCurrentTrigSpin, s.editTrigs);
  value(id::kCurrentTrigSpin, s.currentTrig);
  enabled(id::kSelectedTileSpin, !s.editTrigs);
  enabled(id::kUseBrush, s.useBrushOffered && !s.editTrigs);
  value(id::kUseBrush, s.useBrush ? 1 : 0);
  menuEnabled(id::kMakeBrush, !s.editTrigs);
  menuChecked(id::kIncludeTrigsInBrush, s.includeTrigsInBrush);
  menuChecked(id::kFloodFill, s.tool == Tool::Fill);
  menuChecked(id::kSelectArea, s.tool == Tool::Select);
  menuChecked(id::kCharacterGrid, s.charGrid);
  menuEnabled(id::kPasteCharacter, s.copiedChar.has_value());
  value(id::kCopyCharTarget, s.copyCharTarget);
  value(id::kCopyTileTarget, s.copyTileTarget);
}

void ControlsView::showMapSize() {
  const ProjectData& p = ctx_.doc();
  // The scroll bars reach as far as the view still shows the map's last column and row.
  const MapViewCells view = mapViewCells(ctx_.state, p.tileWidth, p.tileHeight);
  // A page that starts at the reach ends exactly on this maximum: with a reach of 10 and a page of
  // 5 it covers positions 10 to 14, and 10 + 5 - 1 is 14.
  maximum(id::kMapScrollX, mapScrollReach(p.mapWidth, view.columns) + kMapScrollPageX - 1);
  maximum(id::kMapScrollY, mapScrollReach(p.mapHeight, view.rows) + kMapScrollPageY - 1);
  value(id::kMapScrollX, ctx_.state.scrollX);
  value(id::kMapScrollY, ctx_.state.scrollY);
  text(id::kMapSize, "Map size: " + std::to_string(p.mapWidth) + " x " + std::to_string(p.mapHeight));
}

void ControlsView::showHistory() {
  const History& history = ctx_.document.history();
  menuEnabled(id::kUndo, history.canUndo());
  menuText(id::kUndo, history.canUndo() ? std::string("Undo ") + history.undoLabel() : "Undo");
  menuEnabled(id::kRedo, history.canRedo());
  menuText(id::kRedo, history.canRedo() ? std::string("Redo ") + history.redoLabel() : "Redo");
  // A project with a file is known by the file's name; a new one by its own.
  const std::string& file = ctx_.state.projectFile;
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept;
  // "maps/a" becomes "a".
  const std::string shown = file.empty() ? ctx_.doc().name : file.substr(file.find_last_of('/') + 1);
  std::string title = kMainTitle;
  if (!shown.empty()) title += " - " + shown;
  if (ctx_.document.modified()) title += " *";
  if (title == title_) return;
  ctx_.ui.setWindowTitle(ctx_.window, title);
  title_ = title;
}

void ControlsView::value(int id, int v) {
  // The new value is kept even where the gadget already shows it; only setValue is skipped then.
  if (changed(values_, id, v) && ctx_.ui.value(ctx_.window, id) != v) ctx_.ui.setValue(ctx_.window, id, v);
}

void ControlsView::select(int group, int option) {
  // `group` is just the key the chosen option is kept under: while triggers are edited, kEditTrigs
  // is kept under kEditMap.
  if (changed(selected_, group, option) && !ctx_.ui.value(ctx_.window, option)) ctx_.ui.setValue(ctx_.window, option, 1);
}

void ControlsView::enabled(int id, bool on) {
  if (changed(enabled_, id, on)) ctx_.ui.setEnabled(ctx_.window, id, on);
}

void ControlsView::menuEnabled(int id, bool on) {
  if (changed(menuEnabled_, id, on)) ctx_.ui.setMenuEnabled(ctx_.window, id, on);
}

void ControlsView::menuChecked(int id, bool on) {
  if (changed(menuChecked_, id, on)) ctx_.ui.setMenuChecked(ctx_.window, id, on);
}

void ControlsView::menuText(int id, const std::string& text) {
  if (changed(menuTexts_, id, text)) ctx_.ui.setMenuText(ctx_.window, id, text);
}

void ControlsView::text(int id, const std::string& text) {
  if (changed(texts_, id, text)) ctx_.ui.setText(ctx_.window, id, text);
}

void ControlsView::maximum(int id, int m) {
  if (changed(maxima_, id, m)) ctx_.ui.setMaximum(ctx_.window, id, m);
}

}  // namespace editor
