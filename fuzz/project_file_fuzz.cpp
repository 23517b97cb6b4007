// Load Project with any file, then Save Project: a file that loads must save back as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "editor/ui/ids.h"
#include "fuzz/editor_session.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EditorSession session;
  session.menu(editor::id::kLoadProject, {fuzz::writeInputFile(data, size)});
  if (!session.messages().empty()) return 0;  // refused with its message
  const std::string saved = fuzz::scratchPath("saved.msk");
  session.menu(editor::id::kSaveProject, {saved});
  const std::vector<std::uint8_t> bytes = fuzz::readBack(saved);
  if (bytes.size() < 4) fuzz::finding("a loaded project did not save");
  // The length fields may differ: a trigger map shorter than the map saves filled up, and bytes
  // past the trigger map are not part of the project.
  const std::size_t common = std::min(size, bytes.size());
  if (!std::equal(data + 4, data + common, bytes.begin() + 4))
    fuzz::finding("the saved project differs from the loaded one");
  return 0;
}
