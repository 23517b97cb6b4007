// Folding identical characters and tiles together.
#include "editor/operations/labels.h"
#include "editor/operations/whole_document.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"

namespace editor {

void Editor::removeDuplicateChars() {
  const Edit step = edit(label::kRemoveDuplicateChars);
  // The qualifier calls the free function; the bare name would find this member. False means
  // nothing was folded: selection, spin and views stay.
  if (!editor::removeDuplicateChars(*document_)) return;
  state_.selectedChar = 0;
  ui_.setValue(window_, id::kCopyCharTarget, doc().charCount);
  refreshAll();
}

void Editor::removeDuplicateTiles() {
  const Edit step = edit(label::kRemoveDuplicateTiles);
  if (!editor::removeDuplicateTiles(*document_)) return;
  // Folding renumbers tiles, so the old index could name another tile or none.
  state_.selectedTile = 0;
  ui_.setValue(window_, id::kCopyTileTarget, doc().tileCount);
  refreshAll();
}

}  // namespace editor
