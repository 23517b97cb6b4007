#pragma once

#include "editor/data/document.h"
#include "editor/ui/dialog_questions.h"
#include "editor/ui/editor_state.h"
#include "platform/gui/gui.h"

namespace editor {

// What the window's flows of editing work with: the window it asks in, the document, the
// editor's state. They change the document and the state; the views and the controls show both.
struct CommandContext {
  gui::Toolkit& ui;
  gui::WindowId window;
  Document& document;
  EditorState& state;
  DialogQuestions ask{ui, window};

  const ProjectData& doc() const { return document.data(); }
  // Where the user is; undo and redo come back here.
  Place place() const;
  // Opens a step for the life of the returned object.
  Edit edit(const char* label) const { return Edit(document, label, place()); }
};

}  // namespace editor
