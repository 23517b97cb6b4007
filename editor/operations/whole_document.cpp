// Operations on the document as a whole: the clears, the map size, the shared colours and
// switches, and folding duplicates.
#include "editor/operations/whole_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "editor/operations/labels.h"

namespace editor {

void clearCharset(Document& document) {
  std::ranges::fill(document.bytes(Buffer::Charset, 0, ProjectData::kMaxChars * ProjectData::kCharBytes), 0);
  document.setCharCount(1);
}

void clearColours(Document& document) { std::ranges::fill(document.bytes(Buffer::Colours, 0, ProjectData::kMaxChars), 0); }

void clearTiles(Document& document) {
  std::ranges::fill(document.bytes(Buffer::Tiles, 0, ProjectData::kMaxTiles * ProjectData::kTileCells), 0);
  document.setTileCount(1);
}

void clearMap(Document& document) { std::ranges::fill(document.bytes(Buffer::Map, 0, ProjectData::kMapCapacity), 0); }

void clearTrigs(Document& document) { std::ranges::fill(document.bytes(Buffer::Trigs, 0, ProjectData::kMapCapacity), 0); }

void clearProject(Document& document) {
  document.setMapSize(ProjectData::kDefaultMapWidth, ProjectData::kDefaultMapHeight);
  clearCharset(document);
  clearColours(document);
  clearTiles(document);
  clearMap(document);
  clearTrigs(document);
  document.setSharedColours(ProjectData::kDefaultBackground, ProjectData::kDefaultMulticolour0,
                            ProjectData::kDefaultMulticolour1);
  document.setTrigMapOn(false);
}

void startNewProject(Document& document) {
  {
    const Edit step(document, label::kNewProject, {});
    clearProject(document);
  }
  document.clearHistory();
}

MaybeFailure setMapSize(Document& document, int width, int height) {
  if (static_cast<long long>(width) * height >= ProjectData::kMapCapacity)
    return Failure{"Map can be 65536 bytes max!", "ERROR"};
  ProjectData& p = document.whole();
  std::vector<std::uint8_t> map(ProjectData::kMapCapacity, 0), trigs(ProjectData::kMapCapacity, 0);
  const int columns = std::min<int>(width, p.mapWidth);
  const int rows = std::min<int>(height, p.mapHeight);
  for (int y = 0; y < rows; ++y) {
    std::copy_n(&p.mapData[y * p.mapWidth], columns, &map[y * width]);
    std::copy_n(&p.trigData[y * p.mapWidth], columns, &trigs[y * width]);
  }
  std::copy_n(map.begin(), width * height, p.mapData.begin());
  std::copy_n(trigs.begin(), width * height, p.trigData.begin());
  document.setMapSize(width, height);
  return std::nullopt;
}

void setSharedColours(Document& document, int background, int multicolour0, int multicolour1) {
  document.setSharedColours(background, multicolour0, multicolour1);
}

void setHiResOnly(Document& document, bool on) { document.setHiResOnly(on); }

void setTrigMap(Document& document, bool on) { document.setTrigMapOn(on); }

bool removeDuplicateChars(Document& document) {
  if (document.data().charCount < 2) return false;
  ProjectData& p = document.whole();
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
  for (int k = 0; k < p.tileCount * ProjectData::kTileCells; ++k) p.tileData[k] = newNumber[p.tileData[k]];
  return true;
}

bool removeDuplicateTiles(Document& document) {
  if (document.data().tileCount < 2) return false;
  ProjectData& p = document.whole();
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
  const int cells = p.mapWidth * p.mapHeight;
  for (int k = 0; k < cells; ++k) p.mapData[k] = newNumber[p.mapData[k]];
  return true;
}

}  // namespace editor
