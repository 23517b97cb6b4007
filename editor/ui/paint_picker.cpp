// What the character editor paints with: the paint source and the colour the strip chooses.
#include "editor/ui/paint_picker.h"

#include "editor/operations/labels.h"
#include "editor/operations/painting.h"
#include "editor/ui/ids.h"

namespace editor {
namespace {

// A button's position here is the number stored in colourSource, so the order has to stay: index
// 3, for example, is the character's own colour.
constexpr int kSourceOptions[4] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                                   id::kSourceCharColour};

}  // namespace

void PaintPicker::charEditorRightClick() {
  const auto pixel = views_.charEditor().pixelUnderPointer();
  if (!pixel) return;
  const ProjectData& p = c_.doc();
  c_.state.colourSource = pixelSource(p, c_.state.selectedChar, pixel->x, pixel->y,
                                      p.charAttribute(c_.state.selectedChar, c_.state.paintAttribute));
}

void PaintPicker::colourStripClick(int strip) {
  const ColourStrip& view = strip == id::kMapColourStrip ? views_.mapColourStrip() : views_.colourStrip();
  const auto at = view.attributeAt(c_.ui.pointerIn(c_.window, strip));
  if (!at) return;
  const int attribute = *at;
  if (c_.doc().attributeSource == AttributeSource::Character) {
    // This branch changes the document and so opens an edit step first; the other one sets editor
    // state alone.
    const Edit step = c_.edit(label::kSetCharColour);
    setCharColour(c_.document, c_.state.selectedChar, attribute);
  } else {
    c_.state.paintAttribute = attribute;
  }
  // Painting moves to source 3, the character's own colour, so that the picked colour is the one
  // in use; a click that yields no colour has returned by now.
  c_.state.colourSource = 3;
}

void PaintPicker::choose(int option) {
  for (int source = 0; source < 4; ++source)
    if (kSourceOptions[source] == option) c_.state.colourSource = source;
}

}  // namespace editor
