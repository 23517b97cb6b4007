#pragma once

#include "editor/ui/editor.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/stroke_painter.h"
#include "platform/gui/fake_toolkit.h"

namespace bench {

// A started editor whose views all show defined tiles and characters, half of the characters
// multicolour and half hi-res, with the grid and a hover frame on.
struct FullEditor {
  gui::FakeToolkit ui;
  editor::Editor editor{ui};

  FullEditor() {
    editor.start();
    auto& p = editor.project();
    p.charCount = 256;
    p.tileCount = 256;
    for (int i = 0; i < 2048; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37);
    for (int c = 0; c < 256; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 16);
    for (int i = 0; i < 4096; ++i) p.tileData[i] = static_cast<std::uint8_t>(i * 7);
    for (int i = 0; i < 60; ++i) p.mapData[i] = static_cast<std::uint8_t>(i * 3);
    editor.views().redrawAll();
  }
};

}  // namespace bench
