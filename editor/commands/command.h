#pragma once

#include "editor/commands/questions.h"
#include "editor/commands/workspace.h"
#include "editor/data/document.h"
#include "editor/operations/chars_and_tiles.h"

namespace editor {

class PictureCache;

// What a command works with: the document, whoever answers its questions, and the user's
// place in the window (nothing to see in a batch run).
struct CommandScope {
  Document& document;
  Questions& ask;
  Workspace& workspace;
  PictureCache& pictures;
  bool byKey = false;  // chosen by its key rather than from the menu

  const ProjectData& doc() const { return document.data(); }
  // Opens a step for the life of the returned object; undo comes back to where the user is now.
  Edit edit(const char* label) const { return Edit(document, label, workspace.place()); }
};

// The caption of the program's own message boxes and questions.
constexpr const char* kProgramName = "Mosaiker";

// True when there are no unsaved changes, or the user saves them or lets them go.
bool changesMayGo(CommandScope& scope);
// Tells the failure, if there is one; true when there is none.
bool succeeded(CommandScope& scope, const MaybeFailure& failure);
// Asks before a character or tile in use is removed.
ConfirmRemoval removalQuestion(CommandScope& scope);

// A command of the table; `argument` is the row's own (a component, a transform, ...).
using Command = void (*)(CommandScope& scope, int argument);

}  // namespace editor
