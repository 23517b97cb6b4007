#pragma once

#include "editor/commands/no_workspace.h"
#include "editor/commands/picture_cache.h"
#include "editor/data/document.h"
#include "fuzz/scripted_questions.h"

namespace fuzz {

// The editor's commands on a new document as the editor starts with it, run below the window
// (nothing is drawn), their questions answered by a script. One session at a time: each starts
// the same document afresh, with no history and nothing of the input before.
class CommandSession {
 public:
  CommandSession();

  // Runs the command a menu item runs.
  void run(int id);
  ScriptedQuestions& ask() { return ask_; }

 private:
  editor::Document& document_;
  editor::NoWorkspace workspace_;
  editor::PictureCache pictures_;
  ScriptedQuestions ask_;
};

}  // namespace fuzz
