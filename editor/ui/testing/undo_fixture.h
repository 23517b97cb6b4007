#pragma once

#include <string>
#include <vector>

#include "editor/data/project_file.h"
#include "editor/ui/commands.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor::testing {

// A document with something in every part, the trigger map on, and an empty history.
class UndoFixture : public EditorFixture {
 public:
  // The command table drives the editor through these.
  using EditorFixture::click;
  using EditorFixture::editor;
  using EditorFixture::menu;
  using EditorFixture::pass;
  using EditorFixture::ui;
  using EditorFixture::window;
  files::testing::TempDir dir{"mosaiker_undo"};

  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 4;
    p.tileCount = 3;
    for (int i = 0; i < 32; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 13);
    std::copy_n(&p.charset[0], 8, &p.charset[24]);  // character 3 repeats character 0
    p.colourData[1] = 9;
    for (int i = 0; i < 48; ++i) p.tileData[i] = static_cast<std::uint8_t>(i / 5 % 4);
    std::copy_n(&p.tileData[0], 16, &p.tileData[32]);  // tile 2 repeats tile 0
    for (int i = 0; i < 60; ++i) {
      p.mapData[i] = static_cast<std::uint8_t>(i % 2);
      p.trigData[i] = static_cast<std::uint8_t>(i);
    }
    editor.commands().wholeDocument.setTrigMap(true);
    editor.document().clearHistory();
    editor.views().redrawAll();
  }

  // The whole document as its project file holds it, and whether the trigger map is on.
  std::vector<std::uint8_t> snapshot() {
    std::vector<std::uint8_t> bytes = encodeProject(editor.project(), true);
    bytes.push_back(editor.trigMapOn());
    return bytes;
  }
  void pointAt(int image, int x, int y) {
    ui.movePointerTo(window, image, {x, y});
    pass();
  }
  void tilePage() {
    ui.switchPage(window, id::kPanel, kTilePage);
    pass();
  }
  std::string file(const char* name, const std::vector<std::uint8_t>& bytes) {
    files::testing::TempDir::write(dir.path(name), bytes);
    return dir.path(name);
  }
};

}  // namespace editor::testing
