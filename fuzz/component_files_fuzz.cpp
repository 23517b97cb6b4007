// One file loaded as each component in turn (the trigger map switched on first), each load
// followed by the redraws the editor makes.
#include <cstddef>
#include <cstdint>

#include "editor/ui/ids.h"
#include "fuzz/editor_session.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace id = editor::id;
  fuzz::EditorSession session;
  const std::string file = fuzz::writeInputFile(data, size);
  session.menu(id::kUseTrigMap);
  for (int load : {id::kLoadCharset, id::kLoadColourData, id::kLoadTileData, id::kLoadMapData, id::kLoadTrigmapData,
                   id::kLoadTileColours, id::kLoadScreenColours})
    session.menu(load, {file});
  return 0;
}
