// The tile editor, the tile strip under the map and on the tile page, tile selection, copying
// tiles and the tile count.
#include <algorithm>
#include <string>

#include "editor/data/renderers.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gui/typed_number.h"

namespace editor {
namespace {

constexpr int kTileCellSize = 32;
constexpr int kSlotSize = 64;
constexpr int kSlotsBeforeSelected = 5;
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kSelectionFrame = gfx::rgb(255, 192, 255);
constexpr gfx::Rgb kSlotSeparator = gfx::rgb(80, 80, 80);

}  // namespace

void Editor::redrawTileEditor() {
  gfx::Image& view = images_.tileEditor;
  view.fillRect(0, 0, view.width(), view.height(), 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      drawChar(view, *project_, kTileCellSize * c, kTileCellSize * r, project_->tileCell(state_.selectedTile, r, c), 4);
  for (int i = 0; i < 4; ++i) {
    view.line(0, kTileCellSize * i, 127, kTileCellSize * i, kEditorGrid);
    view.line(kTileCellSize * i, 0, kTileCellSize * i, 127, kEditorGrid);
  }
  if (tileHover_.shown) {
    const int x = kTileCellSize * tileHover_.cell.x, y = kTileCellSize * tileHover_.cell.y;
    view.outlineRect(x, y, kTileCellSize, kTileCellSize, kSelectionFrame);
    view.outlineRect(x + 1, y + 1, kTileCellSize - 2, kTileCellSize - 2, 0);
  }
  ui_.showImage(window_, id::kTileEditorImage, view);
}

std::optional<gui::Point> Editor::tileEditorCell() const {
  const auto pointer = ui_.pointerIn(window_, id::kTileEditorImage);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 127) return std::nullopt;
  return gui::Point{pointer->x / kTileCellSize, pointer->y / kTileCellSize};
}

void Editor::tileEditorLeftClick() {
  const auto cell = tileEditorCell();
  if (!cell) return;
  project_->tileCell(state_.selectedTile, cell->y, cell->x) = static_cast<std::uint8_t>(state_.selectedChar);
  redrawTileEditor();
  redrawTileStrip();
  refreshMapView();
}

void Editor::tileEditorRightClick() {
  const auto cell = tileEditorCell();
  if (!cell) return;
  const int n = project_->tileCell(state_.selectedTile, cell->y, cell->x);
  if (!project_->isDefinedChar(n)) return;
  state_.selectedChar = n;
  redrawCharViews();
}

void Editor::redrawTileStrip() {
  gfx::Image& strip = images_.strip;
  int t = state_.stripScroll - kSlotsBeforeSelected;
  for (int i = 0; i < id::kSlotCount; ++i, ++t) {
    const int x = kSlotSize * i;
    if (!project_->isDefinedTile(t)) {
      drawUndefinedMark(strip, x, 0, kSlotSize);
      ui_.setText(window_, id::kFirstSlotCaption + i, " ");
      continue;
    }
    drawTile(strip, *project_, x, 0, t, 2);
    if (t == state_.selectedTile) {
      strip.outlineRect(x, 0, kSlotSize, kSlotSize, kSelectionFrame);
      strip.outlineRect(x + 1, 1, kSlotSize - 2, kSlotSize - 2, kSelectionFrame);
    } else {
      strip.line(x, 0, x, kSlotSize - 1, kSlotSeparator);
    }
    ui_.setText(window_, id::kFirstSlotCaption + i, "Tile " + std::to_string(t) + ":");
  }
  ui_.showImage(window_, id::kMapStrip, strip);
  ui_.showImage(window_, id::kTileStrip, strip);
}

int Editor::stripTileUnderPointer(int stripId) const {
  const auto pointer = ui_.pointerIn(window_, stripId);
  if (!pointer || pointer->x < 0 || pointer->x >= kStripImageSize.width) return -1;
  return state_.stripScroll + pointer->x / kSlotSize - kSlotsBeforeSelected;
}

void Editor::stripLeftClick(int stripId) {
  const int t = stripTileUnderPointer(stripId);
  if (!project_->isDefinedTile(t)) return;
  state_.selectedTile = t;
  updateSelectedTileCaption();
  redrawTileStrip();
  redrawTileEditor();
}

void Editor::stripRightDoubleClick() {
  if (!ui_.pointerIn(window_, id::kTileStrip)) return;
  copyTile(stripTileUnderPointer(id::kTileStrip));
}

void Editor::updateSelectedTileCaption() {
  ui_.setText(window_, id::kSelectedTileCaption, "Selected Tile:" + std::to_string(state_.selectedTile));
  ui_.setValue(window_, id::kSelectedTileSpin, state_.selectedTile);
}

void Editor::selectTile() {
  updateSelectedTileCaption();
  ui_.setValue(window_, id::kMapStripScroll, state_.selectedTile);
  ui_.setValue(window_, id::kTileStripScroll, state_.selectedTile);
  state_.stripScroll = ui_.value(window_, id::kMapStripScroll);
  lastMapStripScroll_ = lastTileStripScroll_ = state_.stripScroll;
  redrawTileStrip();
  redrawTileEditor();
  ui_.setValue(window_, id::kSelectedTileSpin, state_.selectedTile);
}

void Editor::previousTile() {
  if (state_.selectedTile <= 0) return;
  --state_.selectedTile;
  selectTile();
}

void Editor::nextTile() {
  if (state_.selectedTile >= project_->tileCount - 1) return;
  ++state_.selectedTile;
  selectTile();
}

void Editor::copyTile(int dest) {
  if (dest < 0 || dest > 255) {
    ui_.messageBox(window_, "Error", "Invalid Destination Tile", gui::Buttons::Ok);
    return;
  }
  while (dest >= project_->tileCount) addTile();
  std::copy_n(&project_->tileData[state_.selectedTile * ProjectData::kTileCells], ProjectData::kTileCells,
              &project_->tileData[dest * ProjectData::kTileCells]);
  redrawTileStrip();
  refreshMapView();
  ui_.setValue(window_, id::kCopyTileTarget, dest + 1);
}

void Editor::addTile() {
  std::fill_n(&project_->tileData[project_->tileCount * ProjectData::kTileCells], ProjectData::kTileCells, 0);
  ++project_->tileCount;
  refreshAll();
}

bool Editor::removeLastTile() {
  const int last = project_->tileCount - 1;
  for (int y = 0; y < project_->mapHeight; ++y)
    for (int x = 0; x < project_->mapWidth; ++x)
      if (project_->mapCell(x, y) == last) {
        const std::string question = "Map coord (" + std::to_string(x) + "," + std::to_string(y) +
                                     ") contains tile " + std::to_string(last) + ". Continue?";
        if (ui_.messageBox(window_, "Warning", question, gui::Buttons::YesNo) == gui::Answer::No) return false;
        y = project_->mapHeight;  // only the first use is reported
        break;
      }
  project_->tileCount = static_cast<std::uint16_t>(last);
  if (state_.selectedTile >= project_->tileCount) state_.selectedTile = project_->tileCount - 1;
  refreshAll();
  return true;
}

void Editor::setTileCount() {
  const int n = askCount("Enter number of tiles required (1-256)", project_->tileCount);
  if (n < project_->tileCount) {
    while (project_->tileCount > n && removeLastTile()) {
    }
  } else {
    project_->tileCount = static_cast<std::uint16_t>(n);
  }
  refreshAll();
}

int Editor::askCount(const std::string& prompt, int current) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, kProgramName, prompt, std::to_string(current));
    const int n = gui::parseTypedNumber(answer);
    if (!answer.empty() && n >= 1 && n <= 256) return n;
  }
}

void Editor::updateTileCountCaption() {
  ui_.setText(window_, id::kTileCount, "Tile Count:" + std::to_string(project_->tileCount));
  ui_.setMaximum(window_, id::kSelectedTileSpin, project_->tileCount - 1);
  ui_.setMaximum(window_, id::kMapStripScroll, project_->tileCount + 4);
  ui_.setMaximum(window_, id::kTileStripScroll, project_->tileCount + 4);
  redrawTileStrip();
}

}  // namespace editor
