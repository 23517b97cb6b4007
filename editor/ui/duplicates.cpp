// Folding identical characters and tiles together, keeping first occurrences in order and
// renumbering every reference to them.
#include <algorithm>
#include <array>
#include <cstring>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"

namespace editor {

void Editor::removeDuplicateChars() {
  if (doc().charCount < 2) return;
  const Edit step = edit("Remove Duplicate Characters");
  ProjectData& p = document_->whole();
  std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes> charset{};
  std::array<std::uint8_t, ProjectData::kMaxChars> colours{};
  std::array<std::uint8_t, ProjectData::kMaxChars> newNumber{};
  constexpr int bytes = ProjectData::kCharBytes;
  int kept = 0;
  for (int i = 0; i < p.charCount; ++i) {
    const std::uint8_t* shape = &p.charset[i * bytes];
    int j = 0;
    while (j < kept && !(colours[j] == p.colourData[i] && std::memcmp(&charset[j * bytes], shape, bytes) == 0)) ++j;
    if (j == kept) {
      std::copy_n(shape, bytes, &charset[kept * bytes]);
      colours[kept] = p.colourData[i];
      ++kept;
    }
    newNumber[i] = static_cast<std::uint8_t>(j);
  }
  p.charset = charset;
  p.colourData = colours;
  p.charCount = static_cast<std::uint16_t>(kept);
  state_.selectedChar = 0;
  for (int k = 0; k < p.tileCount * ProjectData::kTileCells; ++k) p.tileData[k] = newNumber[p.tileData[k]];
  ui_.setValue(window_, id::kCopyCharTarget, p.charCount);
}

void Editor::removeDuplicateTiles() {
  if (doc().tileCount < 2) return;
  const Edit step = edit("Remove Duplicate Tiles");
  ProjectData& p = document_->whole();
  std::array<std::uint8_t, ProjectData::kMaxTiles * ProjectData::kTileCells> tiles{};
  std::array<std::uint8_t, ProjectData::kMaxTiles> newNumber{};
  constexpr int bytes = ProjectData::kTileCells;
  int kept = 0;
  for (int i = 0; i < p.tileCount; ++i) {
    const std::uint8_t* tile = &p.tileData[i * bytes];
    int j = 0;
    while (j < kept && std::memcmp(&tiles[j * bytes], tile, bytes) != 0) ++j;
    if (j == kept) std::copy_n(tile, bytes, &tiles[kept++ * bytes]);
    newNumber[i] = static_cast<std::uint8_t>(j);
  }
  p.tileData = tiles;
  p.tileCount = static_cast<std::uint16_t>(kept);
  state_.selectedTile = 0;
  const int cells = p.mapWidth * p.mapHeight;
  for (int k = 0; k < cells; ++k) p.mapData[k] = newNumber[p.mapData[k]];
  ui_.setValue(window_, id::kCopyTileTarget, p.tileCount);
}

}  // namespace editor
