// Characters and tiles: copying, adding and removing, their counts, folding duplicates and
// removing what nothing uses.
#include "editor/commands/char_tile_commands.h"

#include <algorithm>
#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/chars_and_tiles.h"
#include "editor/operations/labels.h"
#include "editor/operations/usage.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

// Any number other than that of Items::Chars counts as tiles.
bool chars(int which) { return which == static_cast<int>(Items::Chars); }

// The selections stay on characters and tiles that exist.
void keepSelectionDefined(CommandScope& s) {
  // With 5 characters left and number 7 selected, the selection moves to 4. This needs a count of
  // at least 1, or the selection would become -1.
  s.workspace.selectChar(std::min(s.workspace.selectedChar(), s.doc().charCount - 1));
  s.workspace.selectTile(std::min(s.workspace.selectedTile(), s.doc().tileCount - 1));
}

}  // namespace

void copyItemCommand(CommandScope& s, int which) {
  const bool c = chars(which);
  // parseAnyNumber leaves the range open; a destination out of range comes back as a failure of
  // the copy and is told by succeeded(). The question comes before the edit is opened, so
  // cancelling it opens no step.
  const auto dest = s.ask.number({"value", kProgramName, c ? "Copy char to?" : "Copy tile to?", parseAnyNumber}, "");
  if (!dest) return;
  const Edit step = s.edit(c ? label::kCopyChar : label::kCopyTile);
  const MaybeFailure failure = c ? copyChar(s.document, s.workspace.selectedChar(), *dest)
                                 : copyTile(s.document, s.workspace.selectedTile(), *dest);
  if (!succeeded(s, failure)) return;
  // The target moves on by one, so after a copy to 12 it stands at 13.
  if (c) s.workspace.setCharCopyTarget(*dest + 1);
  else s.workspace.setTileCopyTarget(*dest + 1);
}

void addItemCommand(CommandScope& s, int which) {
  const Edit step = s.edit(chars(which) ? label::kAddChar : label::kAddTile);
  if (chars(which)) addChar(s.document);
  else addTile(s.document);
}

void removeLastItemCommand(CommandScope& s, int which) {
  // The edit notes the user's place when it is opened, so it has to come before the selection
  // moves. It needs a name, since the step lasts as long as the object.
  const Edit step = s.edit(chars(which) ? label::kRemoveChar : label::kRemoveTile);
  if (chars(which)) removeLastChar(s.document, removalQuestion(s));
  else removeLastTile(s.document, removalQuestion(s));
  keepSelectionDefined(s);
}

void setItemCountCommand(CommandScope& s, int which) {
  const bool c = chars(which);
  const auto n = s.ask.number({"count", kProgramName, c ? kCharCountPrompt : kTileCountPrompt, parseCount},
                              std::to_string(c ? s.doc().charCount : s.doc().tileCount));
  if (!n) return;
  const Edit step = s.edit(c ? label::kSetCharCount : label::kSetTileCount);
  if (c) setCharCount(s.document, *n, removalQuestion(s));
  else setTileCount(s.document, *n, removalQuestion(s));
  // A lower count may have removed the selected item.
  keepSelectionDefined(s);
}

void removeDuplicatesCommand(CommandScope& s, int which) {
  const bool c = chars(which);
  const Edit step = s.edit(c ? label::kRemoveDuplicateChars : label::kRemoveDuplicateTiles);
  // When there was nothing to fold, the selection stays as it is.
  if (c ? !removeDuplicateChars(s.document) : !removeDuplicateTiles(s.document)) return;
  if (c) s.workspace.restartCharSelection();
  else s.workspace.restartTileSelection();
}

void removeUnusedCommand(CommandScope& s, int which) {
  const bool c = chars(which);
  const Edit step = s.edit(c ? label::kRemoveUnusedChars : label::kRemoveUnusedTiles);
  const Removal removal = c ? removeUnusedChars(s.document) : removeUnusedTiles(s.document);
  if (removal.removed == 0) return;
  if (c) {
    // newNumber is indexed by the number from before the removal, so the old selection is read
    // first and then replaced by its new number.
    s.workspace.selectChar(removal.newNumber[s.workspace.selectedChar()]);
    // The count is read after the removal, which puts the target just past the last character that
    // is left.
    s.workspace.setCharCopyTarget(s.doc().charCount);
  } else {
    s.workspace.selectTile(removal.newNumber[s.workspace.selectedTile()]);
    s.workspace.setTileCopyTarget(s.doc().tileCount);
  }
}

}  // namespace editor
