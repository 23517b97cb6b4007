/*
 * Runs the used part of each buffer through one running zlib CRC, so the order of the calls is
 * part of the result: swapping two would give the same document a different value.
 */
#include "editor/data/document_crc.h"

#include <zlib.h>

namespace editor {

std::uint32_t documentCrc(const ProjectData& p, bool trigMapOn) {
  const unsigned mapBytes = static_cast<unsigned>(p.mapWidth) * p.mapHeight;
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, p.charset.data(), p.charCount * ProjectData::kCharBytes);
  crc = crc32(crc, p.colourData.data(), p.charCount);
  crc = crc32(crc, p.tileData.data(), static_cast<unsigned>(p.tileCount) * p.tileWidth * p.tileHeight);
  crc = crc32(crc, p.mapData.data(), mapBytes);
  if (trigMapOn) crc = crc32(crc, p.trigData.data(), mapBytes);
  return static_cast<std::uint32_t>(crc);
}

}  // namespace editor
