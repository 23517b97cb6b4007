#include "editor/commands/command.h"

namespace editor {

bool changesMayGo(CommandScope& scope) {
  return !scope.document.modified() ||
         scope.ask.yesNo({"discard", "Warning", "      Lose All Changes - Sure?"});
}

bool succeeded(CommandScope& scope, const MaybeFailure& failure) {
  if (failure) scope.ask.fail(*failure);
  return !failure;
}

ConfirmRemoval removalQuestion(CommandScope& scope) {
  return [&scope](const std::string& question) { return scope.ask.yesNo({"remove", "Warning", question}); };
}

}  // namespace editor
