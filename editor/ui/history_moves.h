#pragma once

#include "editor/ui/window_context.h"

namespace editor {

class MapEditing;

// Undo and redo of document changes, shown back where the change was made.
class HistoryMoves {
 public:
  HistoryMoves(WindowContext& context, MapEditing& map) : c_(context), map_(map) {}

  void undo() { move(false); }
  void redo() { move(true); }

 private:
  void move(bool forward);
  // Back where a change was made, before the document shows it undone or redone there.
  void goTo(const Place& where);

  WindowContext& c_;
  MapEditing& map_;
};

}  // namespace editor
