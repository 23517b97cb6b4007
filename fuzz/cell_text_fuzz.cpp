// Clipboard text read as map cells: a block that is read must hold every cell and come back
// the same through the text Copy writes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "editor/operations/cell_text.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = editor::readCellsText(text);
  const auto* cells = std::get_if<editor::Brush>(&read);
  if (!cells) return 0;
  const std::size_t count = static_cast<std::size_t>(cells->width) * cells->height;
  if (count == 0 || count > 65536 || cells->tiles.size() != count || cells->trigs.size() != count)
    fuzz::finding("a block read with the wrong number of cells");
  const auto again = editor::readCellsText(editor::cellsText(*cells));
  const auto* back = std::get_if<editor::Brush>(&again);
  if (!back || back->width != cells->width || back->tiles != cells->tiles || back->trigs != cells->trigs)
    fuzz::finding("cells written as text do not read back the same");
  return 0;
}
