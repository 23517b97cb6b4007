// Commands of the character set, the character editor and the colour controls: painting pixels,
// character selection and colours, copying characters and the character count.
#include <algorithm>
#include <string>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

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
  beginStroke(id::kCharEditorImage, *pixel, "Paint Pixel");
  paintCharPixel(*pixel);
}

void Editor::paintCharPixel(gui::Point pixel) {
  const int index = state_.selectedChar * ProjectData::kCharBytes + pixel.y;
  const Edit step = edit("Paint Pixel");
  std::uint8_t& bits = document_->byte(Buffer::Charset, index);
  if (doc().isMulticolour(state_.selectedChar)) {
    const int shift = 6 - 2 * (pixel.x / 2);
    bits = static_cast<std::uint8_t>((bits & ~(3 << shift)) | (state_.colourSource << shift));
  } else {
    const int mask = 0x80 >> pixel.x;
    bits = static_cast<std::uint8_t>(state_.colourSource != 0 ? bits | mask : bits & ~mask);
  }
}

void Editor::charEditorRightClick() {
  const auto pixel = views_->charEditor().pixelUnderPointer();
  if (!pixel) return;
  const int bits = doc().charRow(state_.selectedChar, pixel->y);
  if (doc().isMulticolour(state_.selectedChar))
    setColourSource((bits >> (6 - 2 * (pixel->x / 2))) & 3);
  else
    setColourSource((bits & (0x80 >> pixel->x)) ? 3 : 0);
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
    const Edit step = edit("Set Character Colour");
    document_->byte(Buffer::Colours, state_.selectedChar) = static_cast<std::uint8_t>(attribute);
  }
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

void Editor::setHiResOnly() {
  const Edit step = edit("Hi-Res Only");
  document_->setHiResOnly(ui_.value(window_, id::kHiResOnly) != 0);
  ui_.setEnabled(window_, id::kMulticolour0Spin, !doc().hiResOnly);
  ui_.setEnabled(window_, id::kMulticolour1Spin, !doc().hiResOnly);
  enableMulticolourSources();
  if (doc().hiResOnly && (state_.colourSource == 1 || state_.colourSource == 2)) setColourSource(3);
}

void Editor::setSharedColours() {
  {
    const Edit step = edit("Set Shared Colours");
    document_->setSharedColours(ui_.value(window_, id::kBackgroundSpin), ui_.value(window_, id::kMulticolour0Spin),
                                ui_.value(window_, id::kMulticolour1Spin));
  }
  ui_.setValue(window_, id::kBackgroundSpin, doc().background);
  ui_.setValue(window_, id::kMulticolour0Spin, doc().multicolour0);
  ui_.setValue(window_, id::kMulticolour1Spin, doc().multicolour1);
}

void Editor::previousChar() {
  if (state_.selectedChar <= 0) return;
  --state_.selectedChar;
}

void Editor::nextChar() {
  if (state_.selectedChar >= doc().charCount - 1) return;
  ++state_.selectedChar;
}

void Editor::copyChar(int dest) {
  if (dest < 0 || dest > 255) {
    ui_.messageBox(window_, "Error", "Invalid Destination Character", gui::Buttons::Ok);
    return;
  }
  const Edit step = edit("Copy Character");
  while (dest >= doc().charCount) addChar();
  constexpr int bytes = ProjectData::kCharBytes;
  const auto from = document_->bytes(Buffer::Charset, state_.selectedChar * bytes, bytes);
  std::ranges::copy(from, document_->bytes(Buffer::Charset, dest * bytes, bytes).begin());
  document_->byte(Buffer::Colours, dest) = doc().colourData[state_.selectedChar];
  ui_.setValue(window_, id::kCopyCharTarget, dest + 1);
}

void Editor::addChar() {
  const Edit step = edit("Add Character");
  const int n = doc().charCount;
  std::ranges::fill(document_->bytes(Buffer::Charset, n * ProjectData::kCharBytes, ProjectData::kCharBytes), 0);
  document_->byte(Buffer::Colours, n) = 1;
  document_->setCharCount(n + 1);
}

bool Editor::removeLastChar() {
  const int last = doc().charCount - 1;
  const int used = doc().tileCount * ProjectData::kTileCells;
  for (int k = 0; k < used; ++k)
    if (doc().tileData[k] == last) {
      const std::string question =
          "Tile " + std::to_string(k / 16) + " contains character " + std::to_string(last) + ". Continue?";
      if (ui_.messageBox(window_, "Warning", question, gui::Buttons::YesNo) == gui::Answer::No) return false;
      break;
    }
  const Edit step = edit("Remove Character");
  document_->setCharCount(last);
  if (state_.selectedChar >= doc().charCount) state_.selectedChar = doc().charCount - 1;
  return true;
}

void Editor::setCharCount() {
  const int n = askCount("Enter character set size (1-256)", doc().charCount);
  const Edit step = edit("Set Character Count");
  if (n < doc().charCount) {
    while (doc().charCount > n && removeLastChar()) {
    }
  } else {
    document_->setCharCount(n);
  }
}

}  // namespace editor
