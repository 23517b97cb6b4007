#pragma once

#include <functional>

#include "editor/commands/questions.h"
#include "editor/ui/window_context.h"
#include "editor/ui/window_flows.h"
#include "platform/gui/gui.h"

namespace editor {

// The dispatch of the main window's events: gadget events by the identifiers of the layout to
// the flows of editing or to commands, menu events to the command table or to the window's own
// actions on what it shows (undo, the tools, scrolling, ...).
class WindowDispatch {
 public:
  // Runs a command of the table with these answers; `byKey`: chosen by its key.
  using CommandRunner = std::function<void(int command, Questions& ask, bool byKey)>;

  WindowDispatch(WindowContext& context, WindowFlows flows, CommandRunner run)
      : c_(context), f_(flows), run_(std::move(run)) {}

  // `alt`: Alt was held with an image click.
  void control(int id, gui::Click click, bool shift, bool alt = false);
  void menu(int id, bool byKey);

 private:
  void windowAction(int id);
  bool onPage(int page) const;
  // The click in hand recolours map cells: Alt held where colours belong to the screen, while
  // editing the map (not its trigger bytes).
  bool recolours() const;
  // The command with its question "value" answered by a gadget or by what was clicked.
  void runWith(int command, const std::string& value);
  void run(int command) { run_(command, c_.ask, false); }

  WindowContext& c_;
  WindowFlows f_;
  bool alt_ = false;
  CommandRunner run_;
};

}  // namespace editor
