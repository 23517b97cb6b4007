// Commands of the character set, the character editor and the colour controls: painting pixels,
// character selection and colours, copying characters and the character count.
#include <algorithm>
#include <string>

#include "editor/operations/labels.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

// Indexed by paint source, 0 to 3. The order follows the values of a multicolour bit pair, so the
// two bits read from a character can serve as the index directly.
constexpr int kSourceOptions[4] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                                   id::kSourceCharColour};

}  // namespace

void Editor::selectHoveredChar() {
  const int n = views_->charset().hoveredChar();
  if (!doc().isDefinedChar(n)) return;
  state_.selectedChar = n;
}

void Editor::charEditorLeftClick() {
  const auto pixel = views_->charEditor().pixelUnderPointer();
  if (!pixel) return;
  beginStroke(id::kCharEditorImage, *pixel, label::kPaintPixel);
  paintCharPixel(*pixel);
}

void Editor::paintCharPixel(gui::Point pixel) {
  // The step has to be a named local, which lives until the function returns; a temporary would be
  // gone before the pixel is painted.
  const Edit step = edit(label::kPaintPixel);
  editor::paintCharPixel(*document_, state_.selectedChar, pixel.x, pixel.y, state_.colourSource);
}

void Editor::charEditorRightClick() {
  const auto pixel = views_->charEditor().pixelUnderPointer();
  if (!pixel) return;
  const int bits = doc().charRow(state_.selectedChar, pixel->y);
  // In multicolour two neighbouring columns share a bit pair, the leftmost in bits 7-6. For x = 5
  // the shift is 6 - 2 * 2 = 2, so a row of 0x1B yields binary 10, source 2. In hi-res each column
  // has one bit, and only sources 0 and 3 can result.
  if (doc().isMulticolour(state_.selectedChar))
    setColourSource((bits >> (6 - 2 * (pixel->x / 2))) & 3);
  else
    setColourSource((bits & (0x80 >> pixel->x)) ? 3 : 0);
}

// State and option button are set together so that they agree. The source indexes a table of four,
// so it must lie in 0..3.
void Editor::setColourSource(int source) {
  state_.colourSource = source;
  ui_.setValue(window_, kSourceOptions[source], 1);
}

void Editor::colourStripClick() {
  const auto pointer = ui_.pointerIn(window_, id::kColourStrip);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 31) return;
  // The strip is two rows of eight 16-pixel cells: a click at (84, 20) gives 1 * 8 + 5 = 13.
  const int attribute = (pointer->y / 16) * 8 + pointer->x / 16;
  {
    const Edit step = edit(label::kSetCharColour);
    setCharColour(*document_, state_.selectedChar, attribute);
  }
  // This reads the selected character's attribute, so it must follow the change above.
  enableMulticolourSources();
  setColourSource(3);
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
}

void Editor::showHiResOnly() {
  ui_.setEnabled(window_, id::kMulticolour0Spin, !doc().hiResOnly);
  ui_.setEnabled(window_, id::kMulticolour1Spin, !doc().hiResOnly);
  enableMulticolourSources();
  // Hi-res has no multicolour pixels, so a source that has just been disabled gives way to the
  // character's own colour.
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
}

void Editor::nextChar() {
  // With a single character the limit is 0, so the selection stays where it is.
  if (state_.selectedChar >= doc().charCount - 1) return;
  ++state_.selectedChar;
}

}  // namespace editor
