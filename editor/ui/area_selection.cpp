// Selecting a rectangle of the map by dragging, and cutting, copying, pasting and deleting it.
#include "editor/ui/area_selection.h"

#include <variant>

#include "editor/operations/cell_text.h"
#include "editor/operations/labels.h"
#include "editor/operations/map_areas.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/tools.h"

namespace editor {

void AreaSelection::toggleTool() { chooseTool(c_, c_.state.tool == Tool::Select ? Tool::Paint : Tool::Select); }

void AreaSelection::press() {
  const auto cell = views_.map().hoveredMapCell();
  if (!cell) return;
  anchor_ = *cell;
  extendTo(*cell);
}

void AreaSelection::extendTo(gui::Point cell) {
  const ProjectData& p = c_.doc();
  // Cells beyond the map's edge cannot be selected.
  c_.state.selectedArea = MapArea::spanning(anchor_->x, anchor_->y, cell.x, cell.y).within(p.mapWidth, p.mapHeight);
}

void AreaSelection::followDrag() {
  if (anchor_ && !c_.ui.leftButtonDown()) anchor_.reset();
  // Off the view the rectangle keeps its last far corner.
  if (anchor_)
    if (const auto cell = views_.map().mapCellUnderPointer()) extendTo(*cell);
  enableMenus();
}

std::optional<MapArea> AreaSelection::shownArea() const {
  if (c_.ui.value(c_.window, id::kPanel) != kMapPage) return std::nullopt;
  return c_.state.selectedArea;
}

bool AreaSelection::canPaste() const {
  return c_.ui.value(c_.window, id::kPanel) == kMapPage && !c_.state.editTrigs;
}

void AreaSelection::enableMenus() {
  const Enabled now{shownArea().has_value(), canPaste(), c_.state.selectedArea.has_value()};
  if (enabled_ == now) return;
  for (const int item : {id::kCut, id::kCopy, id::kDelete}) c_.ui.setMenuEnabled(c_.window, item, now.area);
  c_.ui.setMenuEnabled(c_.window, id::kPaste, now.paste);
  c_.ui.setMenuEnabled(c_.window, id::kDropSelection, now.drop);
  enabled_ = now;
}

// The keys reach these while their menu items are disabled, so each checks for itself.
void AreaSelection::copy() {
  const auto area = shownArea();
  if (area) putOnClipboard(copyMapArea(c_.doc(), *area));
}

void AreaSelection::cut() {
  const auto area = shownArea();
  if (!area) return;
  Brush cells;
  {
    const Edit step = c_.edit(label::kCutArea);
    // Trigger bytes are part of the document only while the trigger map is on.
    cells = cutMapArea(c_.document, *area, c_.document.trigMapOn());
  }
  putOnClipboard(std::move(cells));
}

void AreaSelection::deleteCells() {
  const auto area = shownArea();
  if (!area) return;
  const Edit step = c_.edit(label::kDeleteArea);
  deleteMapArea(c_.document, *area, c_.document.trigMapOn());
}

void AreaSelection::putOnClipboard(Brush cells) {
  c_.ui.setClipboardText(cellsText(cells));
  copied_ = std::move(cells);
}

std::optional<Brush> AreaSelection::cellsToPaste() {
  auto read = readCellsText(c_.ui.clipboardText());
  if (auto* cells = std::get_if<Brush>(&read)) return std::move(*cells);
  if (const auto* failure = std::get_if<Failure>(&read)) {
    c_.ask.fail(*failure);
    return std::nullopt;
  }
  // Other text, or none: the cells this editor copied last.
  return copied_;
}

void AreaSelection::paste() {
  if (!canPaste()) return;
  if (const auto cells = cellsToPaste()) map_.useAsBrush(*cells);
}

void AreaSelection::drop() {
  anchor_.reset();
  c_.state.selectedArea.reset();
}

void AreaSelection::keepOnMap() {
  std::optional<MapArea>& area = c_.state.selectedArea;
  if (area) area = area->within(c_.doc().mapWidth, c_.doc().mapHeight);
}

}  // namespace editor
