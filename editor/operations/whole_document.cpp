// Operations on the document as a whole: the clears, the map size, the shared colours and
// switches, and folding duplicates.
#include "editor/operations/whole_document.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/operations/labels.h"
#include "editor/operations/map_layout.h"
#include "editor/operations/renumbering.h"

namespace editor {

namespace {

// A whole buffer cleared, as far as it may hold anything but zero (a new document's screen
// colours not at all); a byte fill, so that it is one memset however the code is built.
void clearBuffer(Document& document, Buffer buffer, std::size_t bytes) {
  // Bytes past the non-zero extent are zero already, so only the smaller of the two sizes is asked
  // of the document. For a new document's screen colours that is 0 bytes, and the commit then
  // shows no change in that buffer.
  const std::span<std::uint8_t> cleared = document.bytes(buffer, 0, std::min(bytes, document.nonZeroExtent(buffer)));
  // An empty span may hold a null pointer, which memset must not be given even for a size of 0.
  if (!cleared.empty()) std::memset(cleared.data(), 0, cleared.size());
}

void clearTileColours(Document& document) { clearBuffer(document, Buffer::TileColours, ProjectData::kTileCapacity); }

void clearScreenColours(Document& document) { clearBuffer(document, Buffer::ScreenColours, ProjectData::kScreenCapacity); }

}  // namespace

void clearCharset(Document& document) {
  clearBuffer(document, Buffer::Charset, ProjectData::kMaxChars * ProjectData::kCharBytes);
  // The entry that stays is character 0, blank because its bytes have just been zeroed.
  document.setCharCount(1);
}

void clearColours(Document& document) {
  clearBuffer(document, Buffer::Colours, ProjectData::kMaxChars);
  clearTileColours(document);
  clearScreenColours(document);
}

void clearTiles(Document& document) {
  clearBuffer(document, Buffer::Tiles, ProjectData::kTileCapacity);
  clearTileColours(document);
  document.setTileCount(1);
}

void clearMap(Document& document) {
  clearBuffer(document, Buffer::Map, ProjectData::kMapCapacity);
  clearScreenColours(document);
}

void clearTrigs(Document& document) { clearBuffer(document, Buffer::Trigs, ProjectData::kMapCapacity); }

void clearProject(Document& document) {
  // The document's own setter, not setMapSize below: laying the old cells out anew would be
  // wasted, as clearMap zeroes them.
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
  document.beginFresh(label::kNewProject);
  clearProject(document);
  document.commit();
  // After the commit, so that the clearing itself does not remain as a step to undo.
  document.clearHistory();
}

// Only the upper limits are tested; callers keep both sides at 1 or more. The product is taken as
// long long because two large ints could overflow. 257 x 256 is 65792 cells and fails on the
// count, while 65536 x 1 has just enough cells and fails on its side.
MaybeFailure checkMapSize(int width, int height) {
  // As many cells as the buffer holds (256 x 256 at most), each side a 16-bit number.
  if (static_cast<long long>(width) * height > ProjectData::kMapCapacity || width > ProjectData::kMaxMapSide ||
      height > ProjectData::kMaxMapSide)
    return Failure{"Map can be 65536 bytes max!", "ERROR"};
  return std::nullopt;
}

MaybeFailure setMapSize(Document& document, int width, int height) {
  // Checked before anything is touched, so a refused size leaves the map as it was.
  if (auto failure = checkMapSize(width, height)) return failure;
  const int oldWidth = document.data().mapWidth, oldHeight = document.data().mapHeight;
  // Gives for each new cell the index of the old cell it takes over, or nothing for a cell that
  // starts as 0. From a map 10 wide, new cell (3, 5) takes index 53. Without the width test, new
  // cell (10, 0) would take index 10, which is old cell (0, 1).
  relayMap(document, width, height, [&](int x, int y) -> std::optional<int> {
    if (x >= oldWidth || y >= oldHeight) return std::nullopt;
    return y * oldWidth + x;
  });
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
  const bool ownColours = p.attributeSource == AttributeSource::Character;
  Folding into{};
  for (int i = 0; i < p.charCount; ++i) {
    int j = 0;
    // Looks for the first earlier character alike. Those already folded (into[j] != j) are passed
    // over: each equals an earlier one that has been compared by then.
    while (j < i && !(into[j] == j && (!ownColours || p.colourData[j] == p.colourData[i]) &&
                      std::memcmp(&p.charset[j * bytes], &p.charset[i * bytes], bytes) == 0))
      ++j;
    // Without a match j has run up to i, and the character stands for itself. If only 1 and 3 of
    // four are alike, the table reads 0, 1, 2, 1.
    into[i] = static_cast<std::uint8_t>(j);
  }
  foldChars(p, into);
  // True says that the folding ran, even if no two were alike.
  return true;
}

// Tiles are compared by character number, so folding the characters first can make more of them
// alike: a tile with character 3 equals one with character 1 only once 3 has become 1.
bool removeDuplicateTiles(Document& document) {
  if (document.data().tileCount < 2) return false;
  ProjectData& p = document.whole();
  // Tiles lie packed at their current size: at 2 x 3 cells, tile i starts at byte 6 * i.
  const int bytes = p.tileCells();
  const bool cellColours = p.attributeSource == AttributeSource::TileCell;
  const auto alike = [&](const auto& buffer, int j, int i) {
    return std::memcmp(&buffer[j * bytes], &buffer[i * bytes], bytes) == 0;
  };
  Folding into{};
  for (int i = 0; i < p.tileCount; ++i) {
    int j = 0;
    while (j < i && !(into[j] == j && alike(p.tileData, j, i) && (!cellColours || alike(p.tileColours, j, i)))) ++j;
    into[i] = static_cast<std::uint8_t>(j);
  }
  foldTiles(p, into);
  return true;
}

}  // namespace editor
