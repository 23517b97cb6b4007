// The character transforms, Copy and Paste Character and the tile flips as the user reaches
// them: by their keys, on the selection, from either page, one step each.
#include <optional>

#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/project_file.h"
#include "editor/operations/fixture.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

using testing::charPicture;
using testing::setCharPicture;

// Character 1 has no symmetry, so that every transform in the key table visibly changes it;
// character 2 is blank and has a colour of its own. Tile 0 holds character 1 in its top-left cell,
// which lets a tile flip be seen by that cell alone.
class Transforms : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 3;
    setCharPicture(p, 1, {"###.....", "#.......", "", "", "", "", "", ".......#"}, 1);
    setCharPicture(p, 2, {}, 13);
    p.tileData[0] = 1;
    editor.state().selectedChar = 1;
    // The lines above write to the project directly, without steps. Clearing the history gives
    // canUndo() a known start: false until a command makes a step.
    editor.document().clearHistory();
  }
  void key(const char* keys) {
    ui.pressKey(window, keys);
    pass();
  }
  std::string undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
  bool canUndo() const { return ui.isMenuEnabled(window, id::kUndo); }
};

// Runs 16 keys on each of two pages. A round presses the key, compares the result with the one
// computed from the starting shape, and undoes it, so the next key starts from the same project.
TEST_F(Transforms, EveryKeyRunsItsCommandOnTheSelectionFromEitherPage) {
  using T = CharTransform;
  const struct {
    const char* keys;
    const char* step;
    std::optional<T> transform;  // of the selected character; none for the tile flips
  } keys[] = {
      {"H", "Flip Character Horizontally", T::FlipHorizontally},
      {"V", "Flip Character Vertically", T::FlipVertically},
      {"Ctrl+R", "Rotate Character Clockwise", T::RotateClockwise},
      {"Ctrl+Shift+R", "Rotate Character Anticlockwise", T::RotateAnticlockwise},
      {"I", "Invert Character", T::Invert},
      {"Shift+Left", "Shift Character Left", T::ShiftLeft},
      {"Shift+Right", "Shift Character Right", T::ShiftRight},
      {"Shift+Up", "Shift Character Up", T::ShiftUp},
      {"Shift+Down", "Shift Character Down", T::ShiftDown},
      {"Ctrl+Left", "Roll Character Left", T::RollLeft},
      {"Ctrl+Right", "Roll Character Right", T::RollRight},
      {"Ctrl+Up", "Roll Character Up", T::RollUp},
      {"Ctrl+Down", "Roll Character Down", T::RollDown},
      {"Ctrl+Delete", "Clear Character", T::Clear},
      {"Shift+H", "Flip Tile Horizontally", std::nullopt},
      {"Shift+V", "Flip Tile Vertically", std::nullopt},
  };
  // Taken once, before the loops: both stay valid for all rounds only because each round ends with
  // an undo that is checked against start.
  const CharRows shape = charRows(editor.project(), 1);
  const std::vector<std::uint8_t> start = encodeProject(editor.project(), false);
  for (const int page : {kMapPage, kTilePage}) {
    ui.switchPage(window, id::kPanel, page);
    pass();
    for (const auto& k : keys) {
      SCOPED_TRACE(k.keys);
      key(k.keys);
      EXPECT_EQ(undoText(), std::string("Undo ") + k.step);
      EXPECT_NE(encodeProject(editor.project(), false), start);
      // The expected rows come from the same transform function the operations offer, so this
      // checks that the key reaches the right transform, not that the transform itself is correct.
      // For the tile flips, the corner receives the empty character 0 from the opposite side.
      if (k.transform) EXPECT_EQ(charRows(editor.project(), 1), transformedRows(shape, *k.transform, false));
      else EXPECT_EQ(editor.project().tileCell(0, 0, 0), 0) << "the tile's corner moved";
      menu(id::kUndo);
      EXPECT_FALSE(canUndo()) << "one step";
      EXPECT_EQ(encodeProject(editor.project(), false), start);
    }
  }
}

// A character pixel is 16 x 16 on screen, so (8, 8) is the middle of column 0 and 16 * 7 + 8 = 120
// the middle of column 7. The top row "###....." becomes ".....###": column 0 goes dark and column
// 7 lights up.
TEST_F(Transforms, TheCharacterEditorShowsTheTransformedCharacter) {
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  const gfx::Image& view = *gadget(id::kCharEditorImage).image;
  EXPECT_EQ(view.pixel(8, 8), c64Palette[1]);
  key("H");
  EXPECT_EQ(view.pixel(8, 8), c64Palette[0]);
  EXPECT_EQ(view.pixel(16 * 7 + 8, 8), c64Palette[1]);
}

TEST_F(Transforms, ATransformThatChangesNothingIsNoStep) {
  editor.state().selectedChar = 2;  // blank: every flip, turn, shift and clear leaves it so
  // "I" is left out on purpose: inverting a blank character fills it, which would be a step.
  for (const char* keys : {"H", "Ctrl+R", "Shift+Left", "Ctrl+Down", "Ctrl+Delete"}) key(keys);
  EXPECT_FALSE(canUndo());
}

TEST_F(Transforms, PasteWaitsForACopyThenWritesTheCharacterAndItsColour) {
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kPasteCharacter));
  editor.state().selectedChar = 2;
  key("Ctrl+Shift+V");  // the key works while the item is disabled, but there is nothing to paste
  EXPECT_FALSE(canUndo());

  editor.state().selectedChar = 1;
  key("Ctrl+Shift+C");
  EXPECT_TRUE(ui.isMenuEnabled(window, id::kPasteCharacter));
  EXPECT_FALSE(canUndo()) << "copying changes nothing";
  key("I");  // the copy is what the character was when copied
  editor.state().selectedChar = 2;
  key("Ctrl+Shift+V");
  EXPECT_EQ(undoText(), "Undo Paste Character");
  EXPECT_EQ(charRows(editor.project(), 2), charPicture({"###.....", "#.......", "", "", "", "", "", ".......#"}));
  EXPECT_EQ(editor.project().colourData[2], 1);
  menu(id::kUndo);
  // One undo takes back both parts of the paste, the pixels and the colour 13 that the copy's
  // colour 1 had replaced.
  EXPECT_EQ(charRows(editor.project(), 2), CharRows{});
  EXPECT_EQ(editor.project().colourData[2], 13);

  // The kept character outlives the project it came from.
  ui.answerMessage(gui::Answer::Discard);  // discard the changes
  // Answers are queued before the command that asks for them, in the order of its questions: first
  // the unsaved changes, then the name.
  ui.answerInput("Other");
  menu(id::kNewProject);
  ASSERT_EQ(editor.project().name, "Other");
  key("Ctrl+Shift+V");
  // "###....." is 11100000 in binary, leftmost pixel in the highest bit, hence 0xE0. It lands in
  // character 0, the one selected in the new project.
  EXPECT_EQ(charRows(editor.project(), 0)[0], 0xE0);
  EXPECT_EQ(editor.project().colourData[0], 1);
}

// With 255 characters in use there is room for 256 - 255 = 1. Tile 0 shows characters 1 and 2, and
// neither one's upside-down picture exists yet, so the flip needs two. It must be refused as a
// whole: placing the one that fits would leave a half-flipped tile.
TEST_F(Transforms, ATileFlipThatNeedsTooManyCharactersIsRefusedWithAMessage) {
  editor.project().charCount = 255;
  editor.project().tileData[1] = 2;
  setCharPicture(editor.project(), 2, {"#......."}, 1);  // 1 and 2 both need new characters
  editor.document().clearHistory();
  const std::vector<std::uint8_t> start = encodeProject(editor.project(), false);
  ui.answerMessage(gui::Answer::Ok);
  key("Shift+V");
  EXPECT_EQ(ui.messages().back(),
            "Flipping the tile needs 2 new characters, but the character set has room for only 1 more.");
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker");
  EXPECT_FALSE(canUndo());
  EXPECT_EQ(encodeProject(editor.project(), false), start);
}

}  // namespace
}  // namespace editor
