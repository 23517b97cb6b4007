#include "fuzz/editor_session.h"

#include "fuzz/fuzz_file.h"

namespace fuzz {

EditorSession::EditorSession() {
  if (!editor_.start()) finding("the editor did not start");
}

void EditorSession::menu(int id, const std::vector<std::string>& files) {
  for (const std::string& file : files) ui_.answerFile(file);
  ui_.queueEvent({gui::EventKind::Menu, editor_.window(), id});
  // A question nobody scripted throws, which ends the run as a finding too.
  if (!editor_.loopPass()) finding("the editor ended");
}

}  // namespace fuzz
