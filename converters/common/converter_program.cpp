/*
 * Derives the starting settings from the window layout, which gives batch mode the same defaults
 * as the window.
 */
#include "converters/common/converter_program.h"

namespace converters {

Settings initialSettings(const WindowLayout& layout) {
  Settings settings;
  for (const Element& element : layout.elements) {
    // The at call throws for an identifier outside 0-2; below, chooser 11 lands in slot 1.
    if (element.kind == Element::Kind::CheckBox) settings.ticked.at(element.id) = element.initial != 0;
    if (element.kind == Element::Kind::ColourChooser) settings.colours.at(element.id - kFirstChooser) = element.initial;
  }
  return settings;
}

}  // namespace converters
