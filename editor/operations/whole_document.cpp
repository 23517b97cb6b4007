// Operations on the document as a whole: the clears, the map size, the shared colours and
// switches, and folding duplicates.
#include "editor/operations/whole_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "editor/operations/labels.h"
#include "editor/operations/renumbering.h"

namespace editor {

void clearCharset(Document& document) {
  std::ranges::fill(document.bytes(Buffer::Charset, 0, ProjectData::kMaxChars * ProjectData::kCharBytes), 0);
  document.setCharCount(1);
}

void clearColours(Document& document) { std::ranges::fill(document.bytes(Buffer::Colours, 0, ProjectData::kMaxChars), 0); }

void clearTiles(Document& document) {
  std::ranges::fill(document.bytes(Buffer::Tiles, 0, ProjectData::kTileCapacity), 0);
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

MaybeFailure checkMapSize(int width, int height) {
  if (static_cast<long long>(width) * height >= ProjectData::kMapCapacity)
    return Failure{"Map can be 65536 bytes max!", "ERROR"};
  return std::nullopt;
}

MaybeFailure setMapSize(Document& document, int width, int height) {
  if (auto failure = checkMapSize(width, height)) return failure;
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
  constexpr int bytes = ProjectData::kCharBytes;
  Folding into{};
  for (int i = 0; i < p.charCount; ++i) {
    int j = 0;
    while (j < i && !(into[j] == j && p.colourData[j] == p.colourData[i] &&
                      std::memcmp(&p.charset[j * bytes], &p.charset[i * bytes], bytes) == 0))
      ++j;
    into[i] = static_cast<std::uint8_t>(j);
  }
  foldChars(p, into);
  return true;
}

bool removeDuplicateTiles(Document& document) {
  if (document.data().tileCount < 2) return false;
  ProjectData& p = document.whole();
  const int bytes = p.tileCells();
  Folding into{};
  for (int i = 0; i < p.tileCount; ++i) {
    int j = 0;
    while (j < i && !(into[j] == j && std::memcmp(&p.tileData[j * bytes], &p.tileData[i * bytes], bytes) == 0)) ++j;
    into[i] = static_cast<std::uint8_t>(j);
  }
  foldTiles(p, into);
  return true;
}

}  // namespace editor
