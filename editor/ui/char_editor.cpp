// The character set view, the character editor, the colour controls and character selection.
#include <algorithm>
#include <string>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"
#include "editor/operations/labels.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kCharsetCellSize = 16;
constexpr int kEditorPixelSize = 16;
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kSelectionFrame = gfx::rgb(255, 192, 255);
constexpr gfx::Rgb kStripMarker = gfx::rgb(255, 128, 255);
constexpr int kSourceOptions[4] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                                   id::kSourceCharColour};

}  // namespace

void Editor::drawCharsetCell(int n) {
  gfx::Image& view = images_.charset;
  const int x = kCharsetCellSize * (n % 16), y = kCharsetCellSize * (n / 16);
  drawChar(view, doc(), x, y, n, 2);
  // The grid lines along the cell's top and left edges; together they make the whole grid.
  view.line(x, y, x + kCharsetCellSize - 1, y, kEditorGrid);
  view.line(x, y, x, y + kCharsetCellSize - 1, kEditorGrid);
}

void Editor::finishCharsetView() {
  gfx::Image& view = images_.charset;
  const int sx = kCharsetCellSize * (state_.selectedChar % 16), sy = kCharsetCellSize * (state_.selectedChar / 16);
  view.outlineRect(sx - 2, sy - 2, 21, 21, 0);
  view.outlineRect(sx - 1, sy - 1, 19, 19, kSelectionFrame);
  view.outlineRect(sx, sy, 17, 17, kSelectionFrame);
  view.outlineRect(sx + 1, sy + 1, 15, 15, 0);
  charsetHover_.shown = charsetHover_.valid;
  if (charsetHover_.valid) {
    const int hx = kCharsetCellSize * charsetHover_.cell.x, hy = kCharsetCellSize * charsetHover_.cell.y;
    view.outlineRect(hx - 1, hy - 1, 19, 19, 0);
    view.outlineRect(hx, hy, 17, 17, kSelectionFrame);
    view.outlineRect(hx + 1, hy + 1, 15, 15, 0);
  }
  ui_.showImage(window_, id::kCharsetImage, view);
  ui_.setText(window_, id::kSelectedCharCaption, "Selected Character:" + std::to_string(state_.selectedChar));
}

void Editor::redrawCharsetView() {
  for (int n = 0; n < ProjectData::kMaxChars; ++n) drawCharsetCell(n);
  finishCharsetView();
  redrawCharEditor();
}

void Editor::trackCharsetHover() {
  const auto pointer = ui_.pointerIn(window_, id::kCharsetImage);
  charsetHover_.valid = onPage(kTilePage) && pointer && pointer->x >= 0 && pointer->x <= 255 && pointer->y >= 0 &&
                        pointer->y <= 255;
  if (charsetHover_.valid) {
    charsetHover_.cell = {pointer->x / kCharsetCellSize, pointer->y / kCharsetCellSize};
    if (!charsetHover_.lastDrawn || *charsetHover_.lastDrawn != charsetHover_.cell) {
      redrawCharsetView();
      charsetHover_.lastDrawn = charsetHover_.cell;
    }
  } else if (charsetHover_.shown) {
    charsetHover_.lastDrawn.reset();
    redrawCharsetView();
  }
}

void Editor::selectHoveredChar() {
  const int n = charsetHover_.cell.y * 16 + charsetHover_.cell.x;
  if (!doc().isDefinedChar(n)) return;
  state_.selectedChar = n;
  redrawCharViews();
}

void Editor::redrawCharEditor() { drawCharEditorRows(0, 7); }

void Editor::drawCharEditorRows(int first, int last) {
  // The character is drawn 1:1 into the work image and read back, so the editor shows exactly
  // what every other view shows.
  gfx::Image& work = images_.charWork;
  drawChar(work, doc(), 0, 0, state_.selectedChar, 1);
  gfx::Image& view = images_.charEditor;
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < 8; ++x)
      view.fillRect(kEditorPixelSize * x, kEditorPixelSize * y, kEditorPixelSize, kEditorPixelSize, work.pixel(x, y));
  const bool multicolour = doc().isMulticolour(state_.selectedChar);
  for (int i = first; i <= last; ++i) view.line(0, kEditorPixelSize * i, 127, kEditorPixelSize * i, kEditorGrid);
  const int columnWidth = multicolour ? 2 * kEditorPixelSize : kEditorPixelSize;
  for (int x = 0; x < 128; x += columnWidth)
    view.line(x, kEditorPixelSize * first, x, kEditorPixelSize * (last + 1) - 1, kEditorGrid);
  if (charHover_.shown) {
    const int hx = multicolour ? columnWidth * (charHover_.cell.x / 2) : columnWidth * charHover_.cell.x;
    const int hy = kEditorPixelSize * charHover_.cell.y;
    view.outlineRect(hx, hy, columnWidth, kEditorPixelSize, kSelectionFrame);
    view.outlineRect(hx + 1, hy + 1, columnWidth - 2, kEditorPixelSize - 2, 0);
  }
  ui_.showImage(window_, id::kCharEditorImage, view);
}

void Editor::redrawColourStrip() {
  gfx::Image& strip = images_.colourStrip;
  for (int i = 0; i < 8; ++i) {
    strip.fillRect(16 * i, 0, 15, 15, paletteColour(i));
    strip.fillRect(16 * i, 16, 15, 15, paletteColour(doc().hiResOnly ? i + 8 : i));
  }
  if (state_.colourSource == 3) {
    const int attribute = doc().colourData[state_.selectedChar];
    const int x = 16 * (attribute & 7), y = 16 * ((attribute >> 3) & 1);
    strip.outlineRect(x, y, 15, 15, kStripMarker);
    strip.outlineRect(x + 1, y + 1, 13, 13, 0);
  }
  ui_.showImage(window_, id::kColourStrip, strip);
}

void Editor::redrawColourSwatches() {
  const int colours[3] = {doc().background, doc().multicolour0, doc().multicolour1};
  const int swatchIds[3] = {id::kBackgroundSwatch, id::kMulticolour0Swatch, id::kMulticolour1Swatch};
  for (int i = 0; i < 3; ++i) {
    gfx::Image& swatch = images_.swatches[i];
    swatch.fillRect(0, 0, swatch.width(), swatch.height(), paletteColour(colours[i]));
    ui_.showImage(window_, swatchIds[i], swatch);
  }
}

void Editor::redrawCharViews() {
  redrawCharsetView();
  redrawColourStrip();
}

std::optional<gui::Point> Editor::charEditorPixel() const {
  const auto pointer = ui_.pointerIn(window_, id::kCharEditorImage);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 127) return std::nullopt;
  return gui::Point{pointer->x / kEditorPixelSize, pointer->y / kEditorPixelSize};
}

void Editor::charEditorLeftClick() {
  const auto pixel = charEditorPixel();
  if (!pixel) return;
  beginStroke(id::kCharEditorImage, *pixel, label::kPaintPixel);
  paintCharPixel(*pixel);
}

void Editor::paintCharPixel(gui::Point pixel) {
  const Edit step = edit(label::kPaintPixel);
  editor::paintCharPixel(*document_, state_.selectedChar, pixel.x, pixel.y, state_.colourSource);
}

void Editor::charEditorRightClick() {
  const auto pixel = charEditorPixel();
  if (!pixel) return;
  const int bits = doc().charRow(state_.selectedChar, pixel->y);
  if (doc().isMulticolour(state_.selectedChar))
    setColourSource((bits >> (6 - 2 * (pixel->x / 2))) & 3);
  else
    setColourSource((bits & (0x80 >> pixel->x)) ? 3 : 0);
  redrawColourStrip();
}

void Editor::setColourSource(int source) {
  state_.colourSource = source;
  ui_.setValue(window_, kSourceOptions[source], 1);
}

void Editor::colourStripClick() {
  const auto pointer = ui_.pointerIn(window_, id::kColourStrip);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 31) return;
  const int attribute = (pointer->y / 16) * 8 + pointer->x / 16;
  {
    const Edit step = edit(label::kSetCharColour);
    setCharColour(*document_, state_.selectedChar, attribute);
  }
  enableMulticolourSources();
  setColourSource(3);
  refreshAll();
}

void Editor::enableMulticolourSources() {
  const bool multicolour = doc().isMulticolour(state_.selectedChar);
  ui_.setEnabled(window_, id::kSourceMulticolour0, multicolour);
  ui_.setEnabled(window_, id::kSourceMulticolour1, multicolour);
}

void Editor::selectColourSource() {
  state_.colourSource = 3;
  for (int source = 0; source < 3; ++source)
    if (ui_.value(window_, kSourceOptions[source])) state_.colourSource = source;
  redrawColourStrip();
}

void Editor::showHiResOnly() {
  ui_.setEnabled(window_, id::kMulticolour0Spin, !doc().hiResOnly);
  ui_.setEnabled(window_, id::kMulticolour1Spin, !doc().hiResOnly);
  enableMulticolourSources();
  if (doc().hiResOnly && (state_.colourSource == 1 || state_.colourSource == 2)) setColourSource(3);
}

void Editor::showSharedColours() {
  ui_.setValue(window_, id::kBackgroundSpin, doc().background);
  ui_.setValue(window_, id::kMulticolour0Spin, doc().multicolour0);
  ui_.setValue(window_, id::kMulticolour1Spin, doc().multicolour1);
}

void Editor::previousChar() {
  if (state_.selectedChar <= 0) return;
  --state_.selectedChar;
  redrawCharViews();
}

void Editor::nextChar() {
  if (state_.selectedChar >= doc().charCount - 1) return;
  ++state_.selectedChar;
  redrawCharViews();
}

}  // namespace editor
