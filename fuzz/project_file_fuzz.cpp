// Load Project with any file, then Save Project: a file that loads must save back as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/commands/command_ids.h"
#include "fuzz/command_session.h"
#include "fuzz/fuzz_file.h"

namespace {

constexpr std::uint8_t kExtendedFlag = 2;

// The file as a save of its project writes it. A file in the extended form whose project the
// first form holds (4 x 4 tiles, colours per character) is saved in the first form: the same
// bytes without the flag and without the colour source after the tiles.
std::vector<std::uint8_t> asSaved(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& saved) {
  std::vector<std::uint8_t> expected(data, data + size);
  if ((data[4] & kExtendedFlag) == 0 || (saved[4] & kExtendedFlag) != 0) return expected;
  expected[4] &= ~kExtendedFlag;
  const std::size_t chars = data[8] | data[9] << 8;
  const std::size_t tileSize = 10 + 9 * chars;  // the file loaded, so its fields lie within it
  const std::size_t tiles = data[tileSize + 2] | data[tileSize + 3] << 8;
  const std::size_t source = tileSize + 4 + 16 * tiles;
  if (data[tileSize] != 4 || data[tileSize + 1] != 4 || data[source] != 0)
    fuzz::finding("an extended project beyond the first form saved in the first form");
  expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(source));
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CommandSession session;
  session.ask().answerFile(fuzz::writeInputFile(data, size));
  session.run(editor::id::kLoadProject);
  if (!session.ask().messages().empty()) return 0;  // refused with its message
  const std::string saved = fuzz::scratchPath("saved.msk");
  session.ask().answerFile(saved);
  session.run(editor::id::kSaveProject);
  const std::vector<std::uint8_t> bytes = fuzz::readBack(saved);
  if (bytes.size() < 5) fuzz::finding("a loaded project did not save");
  // The length fields may differ: a trigger map shorter than the map saves filled up, and bytes
  // past the trigger map are not part of the project.
  const std::vector<std::uint8_t> expected = asSaved(data, size, bytes);
  const std::size_t common = std::min(expected.size(), bytes.size());
  if (!std::equal(expected.begin() + 4, expected.begin() + common, bytes.begin() + 4))
    fuzz::finding("the saved project differs from the loaded one");
  return 0;
}
