#include "editor/commands/command.h"

#include "editor/commands/project_commands.h"

namespace editor {

bool changesMayGo(CommandScope& scope) {
  if (!scope.document.modified()) return true;
  switch (scope.ask.unsavedChanges("Save changes?")) {
    case ChangesAnswer::Save:
      // A save that fails or is cancelled leaves the changes unsaved: the action stops.
      saveCommand(scope, 0);
      return !scope.document.modified();
    case ChangesAnswer::Discard:
      return true;
    case ChangesAnswer::Cancel:
      break;
  }
  return false;
}

bool succeeded(CommandScope& scope, const MaybeFailure& failure) {
  if (failure) scope.ask.fail(*failure);
  return !failure;
}

ConfirmRemoval removalQuestion(CommandScope& scope) {
  return [&scope](const std::string& question) { return scope.ask.yesNo({"remove", "Warning", question}); };
}

}  // namespace editor
