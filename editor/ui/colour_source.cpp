// The character editor's paint source, the selected character's colour and the shared colours'
// controls.
#include "editor/ui/colour_source.h"

#include "editor/operations/labels.h"
#include "editor/operations/painting.h"
#include "editor/ui/ids.h"

namespace editor {
namespace {

constexpr int kSourceOptions[4] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                                   id::kSourceCharColour};
// Pairs each menu item with the source it stands for. The sources differ, so at most one item is
// ticked at a time.
constexpr struct {
  int item;
  AttributeSource source;
} kAttributeSourceItems[] = {{id::kColourPerCharacter, AttributeSource::Character},
                             {id::kColourPerTileCell, AttributeSource::TileCell},
                             {id::kColourPerScreenCell, AttributeSource::ScreenCell}};

// The attribute the character editor draws with: the character's own where colours belong to
// characters, else the one being placed. Code that depends on multicolour has to ask here, not
// read the character's colour directly.
int shownAttribute(const CommandContext& c) { return c.doc().charAttribute(c.state.selectedChar, c.state.paintAttribute); }

}  // namespace

void ColourSource::charEditorRightClick() {
  const auto pixel = views_.charEditor().pixelUnderPointer();
  if (!pixel) return;
  set(pixelSource(c_.doc(), c_.state.selectedChar, pixel->x, pixel->y, shownAttribute(c_)));
}

void ColourSource::set(int source) {
  c_.state.colourSource = source;
  c_.ui.setValue(c_.window, kSourceOptions[source], 1);
}

void ColourSource::colourStripClick() {
  const auto pointer = c_.ui.pointerIn(c_.window, id::kColourStrip);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 31) return;
  const int attribute = (pointer->y / 16) * 8 + pointer->x / 16;
  // Only a character's colour is part of the document and needs an undo step; the colour being
  // placed is editor state, so choosing it leaves the history alone.
  if (c_.doc().attributeSource == AttributeSource::Character) {
    const Edit step = c_.edit(label::kSetCharColour);
    setCharColour(c_.document, c_.state.selectedChar, attribute);
  } else {
    c_.state.paintAttribute = attribute;
  }
  // Must come after the new attribute is stored, because it decides by the attribute now shown.
  enableMulticolourSources();
  set(3);
}

void ColourSource::enableMulticolourSources() {
  const bool multicolour = c_.doc().isMulticolourAttribute(shownAttribute(c_));
  c_.ui.setEnabled(c_.window, id::kSourceMulticolour0, multicolour);
  c_.ui.setEnabled(c_.window, id::kSourceMulticolour1, multicolour);
}

void ColourSource::showAttributeSource() {
  for (const auto& item : kAttributeSourceItems)
    c_.ui.setMenuChecked(c_.window, item.item, item.source == c_.doc().attributeSource);
  // Empty on the first call, which therefore only records the source. Later calls refresh the
  // multicolour options just when the source differs from the recorded one, so the old value must
  // be compared before it is replaced below.
  if (sourceShown_ && sourceShown_ != c_.doc().attributeSource) enableMulticolourSources();
  sourceShown_ = c_.doc().attributeSource;
}

void ColourSource::selectFromOptions() {
  // The character's colour is the fallback, so its button is never read. If several of the others
  // were set, the highest would win.
  c_.state.colourSource = 3;
  for (int source = 0; source < 3; ++source)
    if (c_.ui.value(c_.window, kSourceOptions[source])) c_.state.colourSource = source;
}

void ColourSource::pickSwatch(int option) {
  // The button is set first because the source is then read back from the buttons.
  c_.ui.setValue(c_.window, option, 1);
  selectFromOptions();
}

void ColourSource::showHiResOnly() {
  c_.ui.setEnabled(c_.window, id::kMulticolour0Spin, !c_.doc().hiResOnly);
  c_.ui.setEnabled(c_.window, id::kMulticolour1Spin, !c_.doc().hiResOnly);
  // Runs before the source is corrected, so the options already reflect hi-res when the selection
  // moves off a multicolour.
  enableMulticolourSources();
  if (c_.doc().hiResOnly && (c_.state.colourSource == 1 || c_.state.colourSource == 2)) set(3);
}

void ColourSource::showSharedColours() {
  c_.ui.setValue(c_.window, id::kBackgroundSpin, c_.doc().background);
  c_.ui.setValue(c_.window, id::kMulticolour0Spin, c_.doc().multicolour0);
  c_.ui.setValue(c_.window, id::kMulticolour1Spin, c_.doc().multicolour1);
}

}  // namespace editor
