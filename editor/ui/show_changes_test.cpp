#include <functional>

#include <gtest/gtest.h>

#include "editor/ui/commands.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Paint steps redraw only what they changed; what the views show must still be exactly what a
// full redraw shows.
class ShowChanges : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 200;
    p.tileCount = 100;
    for (int i = 0; i < 1600; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37);
    for (int c = 0; c < 200; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 16);
    for (int i = 0; i < 1600; ++i) p.tileData[i] = static_cast<std::uint8_t>(i * 7 % 200);
    for (int i = 0; i < 60; ++i) {
      p.mapData[i] = static_cast<std::uint8_t>(i * 3 % 100);
      p.trigData[i] = static_cast<std::uint8_t>(i);
    }
    editor.commands().wholeDocument.setTrigMap(true);
    editor.refreshAll();
  }
  std::vector<std::vector<gfx::Rgb>> views() const {
    const ViewImages& v = editor.images();
    std::vector<std::vector<gfx::Rgb>> all;
    for (const gfx::Image* image : {&v.map, &v.strip, &v.tileEditor, &v.charset, &v.charEditor, &v.colourStrip})
      all.push_back(image->pixels());
    return all;
  }
  // Selects a character and a tile and shows them, as the selection commands do.
  void select(int character, int tile) {
    editor.state().selectedChar = character;
    editor.state().selectedTile = tile;
    editor.refreshAll();
  }
  void expectAsFullRedraw(const char* what) {
    const auto shown = views();
    editor.refreshAll();
    const auto full = views();
    for (std::size_t v = 0; v < shown.size(); ++v)
      for (std::size_t i = 0; i < shown[v].size(); ++i)
        if (shown[v][i] != full[v][i]) {
          ADD_FAILURE() << what << ": view " << v << " differs first at pixel " << i;
          break;
        }
  }
};

TEST_F(ShowChanges, PaintStepsShowWhatAFullRedrawShows) {
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"map cell", [&] { editor.paintMapCell(3, 2); }},
      {"character pixel", [&] { editor.paintCharPixel({3, 4}); }},
      {"pixel of a character used on the map", [&] { select(21, 7), editor.paintCharPixel({0, 0}); }},
      {"tile cell", [&] { select(5, 7), editor.placeCharInTile({1, 2}); }},
      {"undo", [&] { editor.undo(); }},
      {"redo", [&] { editor.redo(); }},
  };
  pointAtMap(64 * 3 + 5, 64 * 2 + 5);  // the hover frame sits on the painted cell
  for (const auto& [what, step] : steps) {
    step();
    expectAsFullRedraw(what);
  }
  editor.state().editTrigs = true;
  editor.state().currentTrig = 99;
  editor.paintMapCell(4, 2);
  expectAsFullRedraw("trigger byte");
}

}  // namespace
}  // namespace editor
