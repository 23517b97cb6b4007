// One file loaded as each component in turn, the trigger map switched on first.
#include <cstddef>
#include <cstdint>

#include "editor/commands/command_ids.h"
#include "fuzz/command_session.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace id = editor::id;
  fuzz::CommandSession session;
  const std::string file = fuzz::writeInputFile(data, size);
  session.run(id::kUseTrigMap);
  for (int load : {id::kLoadCharset, id::kLoadColourData, id::kLoadTileData, id::kLoadMapData, id::kLoadTrigmapData,
                   id::kLoadTileColours, id::kLoadScreenColours}) {
    session.ask().answerFile(file);
    session.run(load);
  }
  return 0;
}
