#pragma once

#include "editor/data/document.h"
#include "editor/data/editor_state.h"
#include "editor/ui/dialog_questions.h"
#include "platform/gui/gui.h"

namespace editor {

// What commands need of the window after they changed the document: its controls and views
// brought in line with it.
class WindowSync {
 public:
  virtual void resetMapView() = 0;
  virtual void syncControls() = 0;
  virtual void returnToMapEditing() = 0;
  virtual void updateTitle() = 0;
  virtual void showSharedColours() = 0;
  virtual void showHiResOnly() = 0;
  virtual void showTrigMapControls(bool on) = 0;

 protected:
  ~WindowSync() = default;
};

// What the window's flows of editing work with: the window, the document, the editor's state.
struct CommandContext {
  gui::Toolkit& ui;
  gui::WindowId window;
  Document& document;
  EditorState& state;
  WindowSync& sync;
  DialogQuestions ask{ui, window};

  const ProjectData& doc() const { return document.data(); }
  // Where the user is; undo and redo come back here.
  Place place() const;
  // Opens a step for the life of the returned object.
  Edit edit(const char* label) const { return Edit(document, label, place()); }
};

}  // namespace editor
