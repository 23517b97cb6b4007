/*
 * Carries a project in from and out to CharPad's format, using the scope for every question and
 * message. Both commands ask for a path, hand it to importCtm() or exportCtm(), and then report
 * the Failure or tell the notes that came back. Import has to pass changesMayGo() first and calls
 * startLoadedProject() only after a successful read.
 */
#include "editor/commands/ctm_commands.h"

#include "editor/commands/project_commands.h"
#include "editor/operations/ctm_files.h"

namespace editor {
namespace {

constexpr const char* kCtmFilters = "CharPad Project (.ctm)|*.ctm|All files (*.*)|*.*";

// Joins the notes into one message, each ended by "\r"; without notes nothing is told.
void tellNotes(CommandScope& s, const CtmNotes& notes) {
  std::string text;
  for (const std::string& note : notes) text += note + "\r";
  if (!text.empty()) s.ask.tell(text);
}

}  // namespace

void importCtmCommand(CommandScope& s, int) {
  if (!changesMayGo(s)) return;
  const std::string path = s.ask.file({FileQuestion::Purpose::Open, std::string(kProgramName) + " - Import CTM Project..",
                                       s.doc().name + ".ctm", kCtmFilters});
  if (path.empty()) return;
  const auto imported = importCtm(s.document, path);
  if (const auto* failure = std::get_if<Failure>(&imported)) return s.ask.fail(*failure);
  // Save must not write a project file over the CTM file.
  startLoadedProject(s, "");
  tellNotes(s, std::get<CtmNotes>(imported));
}

void exportCtmCommand(CommandScope& s, int) {
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + " - Export CTM Project..",
                                       s.doc().name + ".ctm", kCtmFilters});
  if (path.empty()) return;
  const auto exported = exportCtm(s.document, path);
  if (const auto* failure = std::get_if<Failure>(&exported)) return s.ask.fail(*failure);
  tellNotes(s, std::get<CtmNotes>(exported));
}

}  // namespace editor
