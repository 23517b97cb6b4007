#include "editor/data/project_file.h"

#include <algorithm>

#include "editor/data/little_endian.h"

namespace editor {
namespace {

constexpr std::size_t kFixedBytes = 18;  // length, flag, colours, counts, tile size, map size

// Where the parts of a project file lie, found by walking its fields without trusting them.
struct Layout {
  unsigned chars = 0, tiles = 0, width = 0, height = 0;
  std::size_t charset = 0, tileData = 0, mapData = 0, trigData = 0, trigBytes = 0;
};

unsigned u16(std::span<const std::uint8_t> f, std::size_t at) { return readLittleEndian(&f[at], 2); }

std::optional<Layout> layoutOf(std::span<const std::uint8_t> f) {
  if (f.size() < kFixedBytes) return std::nullopt;
  const std::uint32_t total = readLittleEndian(f.data(), 4);
  if (total != f.size()) return std::nullopt;
  // A flag of 0 or 1 and three C64 colours.
  if (f[4] > 1 || f[5] > 15 || f[6] > 15 || f[7] > 15) return std::nullopt;
  Layout l;
  l.chars = u16(f, 8);
  l.charset = 10;
  std::size_t at = l.charset + 9 * static_cast<std::size_t>(l.chars);
  if (l.chars > ProjectData::kMaxChars || at + 4 > f.size()) return std::nullopt;
  if (f[at] != 4 || f[at + 1] != 4) return std::nullopt;  // the editor's tiles are 4 x 4
  l.tiles = u16(f, at + 2);
  l.tileData = at + 4;
  at = l.tileData + 16 * static_cast<std::size_t>(l.tiles);
  if (l.tiles > ProjectData::kMaxTiles || at + 4 > f.size()) return std::nullopt;
  l.width = u16(f, at);
  l.height = u16(f, at + 2);
  l.mapData = at + 4;
  const std::size_t cells = static_cast<std::size_t>(l.width) * l.height;
  if (cells > ProjectData::kMapCapacity || l.mapData + cells > f.size()) return std::nullopt;
  l.trigData = l.mapData + cells;
  l.trigBytes = std::min(f.size() - l.trigData, cells);
  return l;
}

}  // namespace

std::vector<std::uint8_t> encodeProject(const ProjectData& p, bool withTrigs) {
  const std::size_t chars = p.charCount, tileBytes = static_cast<std::size_t>(p.tileCount) * 16;
  const std::size_t mapCells = static_cast<std::size_t>(p.mapWidth) * p.mapHeight;
  const std::size_t total = kFixedBytes + 9 * chars + tileBytes + mapCells * (withTrigs ? 2 : 1);
  std::vector<std::uint8_t> out;
  out.reserve(total);
  putLittleEndian(out, total, 4);
  out.push_back(p.hiResOnly ? 1 : 0);
  out.push_back(static_cast<std::uint8_t>(p.background));
  out.push_back(static_cast<std::uint8_t>(p.multicolour0));
  out.push_back(static_cast<std::uint8_t>(p.multicolour1));
  putLittleEndian(out, p.charCount, 2);
  out.insert(out.end(), p.charset.begin(), p.charset.begin() + 8 * chars);
  out.insert(out.end(), p.colourData.begin(), p.colourData.begin() + chars);
  out.push_back(4);
  out.push_back(4);
  putLittleEndian(out, p.tileCount, 2);
  out.insert(out.end(), p.tileData.begin(), p.tileData.begin() + tileBytes);
  putLittleEndian(out, p.mapWidth, 2);
  putLittleEndian(out, p.mapHeight, 2);
  out.insert(out.end(), p.mapData.begin(), p.mapData.begin() + mapCells);
  if (withTrigs) out.insert(out.end(), p.trigData.begin(), p.trigData.begin() + mapCells);
  return out;
}

std::optional<std::size_t> loadProjectFile(std::span<const std::uint8_t> f, ProjectData& p) {
  const std::optional<Layout> l = layoutOf(f);
  if (!l) return std::nullopt;
  const auto copy = [&f](std::size_t from, std::size_t count, auto& buffer) {
    std::copy_n(f.begin() + from, count, buffer.begin());
  };
  p.hiResOnly = f[4] != 0;
  p.background = f[5];
  p.multicolour0 = f[6];
  p.multicolour1 = f[7];
  p.charCount = static_cast<std::uint16_t>(l->chars);
  copy(l->charset, 8 * l->chars, p.charset);
  copy(l->charset + 8 * l->chars, l->chars, p.colourData);
  p.tileCount = static_cast<std::uint16_t>(l->tiles);
  copy(l->tileData, 16 * l->tiles, p.tileData);
  p.mapWidth = static_cast<std::uint16_t>(l->width);
  p.mapHeight = static_cast<std::uint16_t>(l->height);
  copy(l->mapData, static_cast<std::size_t>(l->width) * l->height, p.mapData);
  copy(l->trigData, l->trigBytes, p.trigData);
  return l->trigBytes;
}

std::string projectNameFromPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  return file.substr(0, file.find('.'));
}

}  // namespace editor
