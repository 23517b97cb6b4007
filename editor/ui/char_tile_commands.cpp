// Adding, copying and removing characters and tiles, their counts, folding duplicates and
// removing what nothing uses.
#include "editor/ui/char_tile_commands.h"

#include "editor/operations/answers.h"
#include "editor/operations/chars_and_tiles.h"
#include "editor/operations/labels.h"
#include "editor/operations/tile_size.h"
#include "editor/operations/usage.h"
#include "editor/operations/whole_document.h"

namespace editor {

// The call is written editor::copyChar because this method hides the free function of the same
// name.
void CharTileCommands::copyChar(int dest) {
  const Edit step = c_.edit(label::kCopyChar);
  if (const auto failure = editor::copyChar(c_.document, c_.state.selectedChar, dest))
    return c_.dialogs.showFailure(*failure);
  // Moves the target on by one, so repeated copies fill successive characters: after a copy to 40
  // it is 41. A failed copy returns earlier and leaves it.
  c_.state.copyCharTarget = dest + 1;
}

void CharTileCommands::copyTile(int dest) {
  const Edit step = c_.edit(label::kCopyTile);
  if (const auto failure = editor::copyTile(c_.document, c_.state.selectedTile, dest))
    return c_.dialogs.showFailure(*failure);
  c_.state.copyTileTarget = dest + 1;
}

void CharTileCommands::addChar() {
  const Edit step = c_.edit(label::kAddChar);
  editor::addChar(c_.document);
}

void CharTileCommands::addTile() {
  const Edit step = c_.edit(label::kAddTile);
  editor::addTile(c_.document);
}

void CharTileCommands::removeLastChar() {
  const Edit step = c_.edit(label::kRemoveChar);
  // The callback may ask the user before a character in use is removed. The selection is checked
  // either way, which changes nothing if the removal was refused.
  editor::removeLastChar(c_.document, c_.dialogs.confirmRemoval());
  keepSelectionDefined();
}

void CharTileCommands::removeLastTile() {
  const Edit step = c_.edit(label::kRemoveTile);
  editor::removeLastTile(c_.document, c_.dialogs.confirmRemoval());
  keepSelectionDefined();
}

void CharTileCommands::setCharCount() {
  // Asked before the edit begins, so the edit does not span the number prompt.
  const int n = c_.dialogs.askCount(kCharCountPrompt, c_.doc().charCount);
  const Edit step = c_.edit(label::kSetCharCount);
  editor::setCharCount(c_.document, n, c_.dialogs.confirmRemoval());
  keepSelectionDefined();
}

void CharTileCommands::setTileCount() {
  const int n = c_.dialogs.askCount(kTileCountPrompt, c_.doc().tileCount);
  const Edit step = c_.edit(label::kSetTileCount);
  editor::setTileCount(c_.document, n, c_.dialogs.confirmRemoval());
  keepSelectionDefined();
}

// Pulls a selection past the end back to the last entry: character 19 becomes 11 when the count
// drops to 12. This relies on counts of at least 1, as a count of 0 would give -1.
void CharTileCommands::keepSelectionDefined() {
  if (c_.state.selectedChar >= c_.doc().charCount) c_.state.selectedChar = c_.doc().charCount - 1;
  if (c_.state.selectedTile >= c_.doc().tileCount) c_.state.selectedTile = c_.doc().tileCount - 1;
}

void CharTileCommands::removeDuplicateChars() {
  const Edit step = c_.edit(label::kRemoveDuplicateChars);
  if (!editor::removeDuplicateChars(c_.document)) return;
  // Folding renumbers characters and this call reports no new numbers, so the old selection might
  // mean another character. It goes back to 0, which exists in any set.
  c_.state.selectedChar = 0;
  c_.state.copyCharTarget = c_.doc().charCount;
}

void CharTileCommands::removeDuplicateTiles() {
  const Edit step = c_.edit(label::kRemoveDuplicateTiles);
  if (!editor::removeDuplicateTiles(c_.document)) return;
  c_.state.selectedTile = 0;
  c_.state.copyTileTarget = c_.doc().tileCount;
}

void CharTileCommands::removeUnusedChars() {
  const Edit step = c_.edit(label::kRemoveUnusedChars);
  const Removal removal = editor::removeUnusedChars(c_.document);
  if (removal.removed == 0) return;
  // Here the operation returns a table from old numbers to new ones, so the selection can follow
  // its character. The table is indexed by the number from before the removal.
  c_.state.selectedChar = removal.newNumber[c_.state.selectedChar];
  c_.state.copyCharTarget = c_.doc().charCount;
}

void CharTileCommands::setAttributeSource(AttributeSource source) {
  const Edit step = c_.edit(label::kSetColourSource);
  // Returns before any editor state is touched, so a refused source keeps the selection, copy
  // targets and view.
  if (const auto failure = editor::setAttributeSource(c_.document, source)) return c_.dialogs.showFailure(*failure);
  keepSelectionDefined();
  // The tiles are cut anew, as for another tile size: the counts change and a brush is stale.
  c_.state.copyCharTarget = c_.doc().charCount;
  c_.state.copyTileTarget = c_.doc().tileCount;
  c_.state.restartMapView();
}

void CharTileCommands::removeUnusedTiles() {
  const Edit step = c_.edit(label::kRemoveUnusedTiles);
  const Removal removal = editor::removeUnusedTiles(c_.document);
  if (removal.removed == 0) return;
  // Reads the old selection as the index before overwriting it; doing this twice would translate
  // the number twice.
  c_.state.selectedTile = removal.newNumber[c_.state.selectedTile];
  c_.state.copyTileTarget = c_.doc().tileCount;
}

}  // namespace editor
