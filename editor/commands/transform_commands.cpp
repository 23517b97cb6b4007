// Transforms of the selected character and tile, and Copy Character and Paste Character.
#include "editor/commands/transform_commands.h"

#include "editor/operations/labels.h"

namespace editor {

void transformCharCommand(CommandScope& s, int transform) {
  // The step's name is the item's text in the Charset menu, in the order of CharTransform.
  static const char* const labels[] = {
      label::kFlipCharHorizontally, label::kFlipCharVertically, label::kRotateCharClockwise,
      label::kRotateCharAnticlockwise, label::kInvertChar, label::kShiftCharLeft, label::kShiftCharRight,
      label::kShiftCharUp, label::kShiftCharDown, label::kRollCharLeft, label::kRollCharRight,
      label::kRollCharUp, label::kRollCharDown, label::kClearChar};
  const Edit step = s.edit(labels[transform]);
  transformChar(s.document, s.workspace.selectedChar(), static_cast<CharTransform>(transform),
                s.workspace.paintAttribute());
}

void flipTileCommand(CommandScope& s, int flip) {
  const auto how = static_cast<TileFlip>(flip);
  const Edit step = s.edit(how == TileFlip::Horizontally ? label::kFlipTileHorizontally : label::kFlipTileVertically);
  succeeded(s, flipTile(s.document, s.workspace.selectedTile(), how, s.workspace.paintAttribute()));
}

void copyCharacterCommand(CommandScope& s, int) {
  if (s.doc().isDefinedChar(s.workspace.selectedChar()))
    s.workspace.keepCopiedChar(charShape(s.doc(), s.workspace.selectedChar()));
}

void pasteCharacterCommand(CommandScope& s, int) {
  const auto copied = s.workspace.copiedChar();
  if (!copied) return;
  const Edit step = s.edit(label::kPasteChar);
  pasteChar(s.document, s.workspace.selectedChar(), *copied);
}

}  // namespace editor
