#include "fuzz/command_session.h"

#include <memory>

#include "editor/commands/command_table.h"
#include "editor/operations/whole_document.h"
#include "fuzz/fuzz_file.h"

namespace fuzz {
namespace {

// One document for the whole run, started afresh for each input. A new document would cost each
// input its buffers' allocation (megabytes of screen colours) and the page faults after it, most
// of the work of a short input.
editor::Document& startedDocument() {
  static const editor::ProjectData pristine;
  static editor::Document document(std::make_unique<editor::ProjectData>());
  // Everything, the settings a new project keeps (tile size, colour source, ...) included.
  document.unrecorded() = pristine;
  editor::startNewProject(document);
  return document;
}

}  // namespace

CommandSession::CommandSession() : document_(startedDocument()) {}

void CommandSession::run(int id) {
  const editor::CommandRow* row = editor::findCommand(id);
  if (!row || !row->run) finding("no command has this identifier");
  // The window leaves the menu item of a command that cannot be used disabled.
  if (row->available && !row->available(document_)) finding("the command cannot be used on this document");
  editor::CommandScope scope{document_, ask_, workspace_, pictures_};
  row->run(scope, row->argument);
}

}  // namespace fuzz
