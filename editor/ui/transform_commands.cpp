// Transforms of the selected character and tile, and copying a character between slots.
#include "editor/ui/transform_commands.h"

#include "editor/operations/chars_and_tiles.h"
#include "editor/operations/labels.h"
#include "editor/ui/ids.h"

namespace editor {

// The rows stand in menu order, since charTransformMenuItems() walks them from front to back. The
// bound of 14 is repeated in the header, so a new row means changing both; with fewer rows the
// code would still compile and leave entries with a null label.
const CharTransformItem kCharTransformItems[14] = {
    {id::kFlipCharHorizontally, label::kFlipCharHorizontally, "H", CharTransform::FlipHorizontally},
    {id::kFlipCharVertically, label::kFlipCharVertically, "V", CharTransform::FlipVertically},
    {id::kRotateCharClockwise, label::kRotateCharClockwise, "Ctrl+R", CharTransform::RotateClockwise},
    {id::kRotateCharAnticlockwise, label::kRotateCharAnticlockwise, "Ctrl+Shift+R", CharTransform::RotateAnticlockwise},
    {id::kInvertChar, label::kInvertChar, "I", CharTransform::Invert},
    {id::kShiftCharLeft, label::kShiftCharLeft, "Shift+Left", CharTransform::ShiftLeft},
    {id::kShiftCharRight, label::kShiftCharRight, "Shift+Right", CharTransform::ShiftRight},
    {id::kShiftCharUp, label::kShiftCharUp, "Shift+Up", CharTransform::ShiftUp},
    {id::kShiftCharDown, label::kShiftCharDown, "Shift+Down", CharTransform::ShiftDown},
    {id::kRollCharLeft, label::kRollCharLeft, "Ctrl+Left", CharTransform::RollLeft},
    {id::kRollCharRight, label::kRollCharRight, "Ctrl+Right", CharTransform::RollRight},
    {id::kRollCharUp, label::kRollCharUp, "Ctrl+Up", CharTransform::RollUp},
    {id::kRollCharDown, label::kRollCharDown, "Ctrl+Down", CharTransform::RollDown},
    {id::kClearChar, label::kClearChar, "Ctrl+Delete", CharTransform::Clear},
};

std::vector<gui::MenuItem> charTransformMenuItems() {
  std::vector<gui::MenuItem> items;
  for (const CharTransformItem& t : kCharTransformItems) items.push_back({t.id, t.label, false, true, t.keys});
  items.push_back(gui::MenuItem::separator());
  items.push_back({id::kCopyCharacter, "Copy Character", false, true, "Ctrl+Shift+C"});
  // The fourth value is whether the item starts enabled: here false, because copied_ is empty
  // until copyChar() has run.
  items.push_back({id::kPasteCharacter, "Paste Character", false, false, "Ctrl+Shift+V"});
  return items;
}

std::vector<gui::MenuItem> tileFlipMenuItems() {
  return {{id::kFlipTileHorizontally, label::kFlipTileHorizontally, false, true, "Shift+H"},
          {id::kFlipTileVertically, label::kFlipTileVertically, false, true, "Shift+V"}};
}

// The step is a named local so that it lives until the change is done; an unnamed temporary would
// be gone before the next line. The call needs editor:: because the member of the same name hides
// the free function.
void TransformCommands::transformChar(const CharTransformItem& item) {
  const Edit step = c_.edit(item.label);
  editor::transformChar(c_.document, c_.state.selectedChar, item.transform, c_.state.paintAttribute);
}

void TransformCommands::flipTile(TileFlip flip) {
  const Edit step =
      c_.edit(flip == TileFlip::Horizontally ? label::kFlipTileHorizontally : label::kFlipTileVertically);
  // A refused flip changes nothing, so the open step leaves no entry in the history, and the user
  // gets only the message.
  if (const auto failure = editor::flipTile(c_.document, c_.state.selectedTile, flip, c_.state.paintAttribute))
    c_.dialogs.showFailure(*failure);
}

// Opens no step, as the project stays as it is. With an undefined character selected, an earlier
// copy and its flag are kept.
void TransformCommands::copyChar() {
  if (!c_.doc().isDefinedChar(c_.state.selectedChar)) return;
  copied_ = charShape(c_.doc(), c_.state.selectedChar);
  c_.state.charCopied = true;
}

void TransformCommands::pasteChar() {
  // Tested here as well as in the menu, because the shortcut reaches this method even while the
  // item is disabled.
  if (!copied_) return;
  const Edit step = c_.edit(label::kPasteChar);
  editor::pasteChar(c_.document, c_.state.selectedChar, *copied_);
}

}  // namespace editor
