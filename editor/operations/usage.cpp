// Counting what refers to each character and tile, and removing those nothing refers to.
#include "editor/operations/usage.h"

#include "editor/operations/renumbering.h"

namespace editor {
namespace {

// Entries 1.. that nothing uses fold into entry 0, which stays.
Folding unused(const UseCounts& uses, int count, int& removed) {
  Folding into{};
  removed = 0;
  for (int i = 1; i < count; ++i) {
    const bool used = uses[i] > 0;
    into[i] = static_cast<std::uint8_t>(used ? i : 0);
    removed += used ? 0 : 1;
  }
  return into;
}

}  // namespace

UseCounts charUses(const ProjectData& p) {
  UseCounts uses{};
  for (int k = 0; k < p.tileCount * p.tileCells(); ++k) ++uses[p.tileData[k]];
  return uses;
}

UseCounts tileUses(const ProjectData& p) {
  UseCounts uses{};
  const int cells = p.mapWidth * p.mapHeight;
  for (int k = 0; k < cells; ++k) ++uses[p.mapData[k]];
  return uses;
}

Removal removeUnusedChars(Document& document) {
  Removal removal;
  const Folding into = unused(charUses(document.data()), document.data().charCount, removal.removed);
  if (removal.removed > 0) removal.newNumber = foldChars(document.whole(), into);
  return removal;
}

Removal removeUnusedTiles(Document& document) {
  Removal removal;
  const Folding into = unused(tileUses(document.data()), document.data().tileCount, removal.removed);
  if (removal.removed > 0) removal.newNumber = foldTiles(document.whole(), into);
  return removal;
}

}  // namespace editor
