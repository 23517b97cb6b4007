/*
 * Turns single parts of the document into raw byte files and back. For loading, longestFile gives
 * the size limit, componentData takes a PRG load address off, sizeMismatch words a warning about
 * the length and loadComponentBytes copies the data in; componentBytes gathers the bytes for
 * saving. Loading characters or tiles changes their counts, and colour files are then measured
 * against those new counts.
 */
#include "editor/data/component_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "editor/data/project_file.h"
#include "platform/bytes/little_endian.h"

namespace editor {
namespace {

constexpr std::size_t kLoadAddressBytes = 2;

// The entries must stay in the order of the Component enumerators, because componentFormat uses
// the enumerator's value as the index.
const ComponentFormat kFormats[] = {
    {"_Charset.bin", " - Save Character Set As..", " - Load Character Set..", "Load Charset", 2048,
     "ERROR: File too big (256 characters max)\r"},
    {"_Colours.bin", " - Save Colour Data As..", " - Load Colour Data..", "Load Colour Data", 256,
     "ERROR: File too big (256 attributes max)\r"},
    {"_Tiles.bin", " - Save Tile Data As..", " - Load Tile Data..", "Load Tile Data", ProjectData::kTileCapacity,
     "ERROR: File too big (256 tiles max)\r"},
    {"_Map.bin", " - Save Map Data As..", " - Load Map Data..", "Load Map Data", 65536,
     "ERROR: File too big (Map data max 65536 bytes)\r"},
    {"_Trigs.bin", " - Save Trigger Map Data As..", " - Load Trigger Map Data..", "Load Trigmap Data", 65536,
     "ERROR: File too big (Trigger Map data max 65536 bytes)\r"},
    {"_TileColours.bin", " - Save Tile Colours As..", " - Load Tile Colours..", "Load Tile Colours",
     ProjectData::kTileCapacity, "ERROR: File too big (256 tiles max)\r"},
    {"_ScreenColours.bin", " - Save Screen Colours As..", " - Load Screen Colours..", "Load Screen Colours",
     ProjectData::kScreenCapacity, "ERROR: File too big (one attribute per character of the map)\r"},
};

std::string count(std::size_t n) { return std::to_string(n); }

std::string tileSize(const ProjectData& p) { return count(p.tileWidth) + " x " + count(p.tileHeight); }

// A file that must fill whole units of `unit` bytes.
std::optional<std::string> wholeUnits(std::size_t bytes, std::size_t unit, const std::string& units, const char* one) {
  // With units of 8 bytes, a file of 20 leaves a remainder of 4, and the warning names those last
  // 4. The unit must not be 0.
  if (bytes % unit == 0) return std::nullopt;
  return "WARNING: The file holds " + count(bytes) + " bytes, not whole " + units + " (" + count(unit) +
         " bytes each): the last " + count(bytes % unit) + " are no " + one + "\r";
}

std::string counted(std::size_t n, const char* thing) { return count(n) + " " + thing + (n == 1 ? "" : "s"); }

// A file that must hold exactly the `wanted` bytes of `what` the document holds.
std::optional<std::string> exactly(std::size_t bytes, std::size_t wanted, const std::string& what) {
  if (bytes == wanted) return std::nullopt;
  // A short file warns that the rest stays as it was; a long one names the surplus, so 1010 bytes
  // against 1000 reports the last 10. The subtraction is done only when bytes is the larger, so it
  // cannot wrap.
  return "WARNING: The file holds " + count(bytes) + " bytes, but the document holds " + count(wanted) + " (" + what +
         (bytes < wanted ? "): the rest keeps what it held\r" : "): the last " + count(bytes - wanted) + " are left over\r");
}

}  // namespace

bool isPrgFile(const std::string& path) {
  // Without this, size() - 4 would wrap for a shorter path and substr would throw.
  if (path.size() < 4) return false;
  std::string suffix = path.substr(path.size() - 4);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII names.
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  return suffix == ".prg";
}

std::size_t longestFile(const ProjectData& p, Component component, const std::string& path) {
  std::size_t longest = componentFormat(component).maxBytes;
  // The table's limit is for the largest tiles, so it is replaced by one for the current tile
  // size: with 4 cells a tile, 256 tiles stop at 1024 bytes.
  if (component == Component::Tiles || component == Component::TileColours)
    longest = static_cast<std::size_t>(ProjectData::kMaxTiles) * p.tileCells();
  if (component == Component::ScreenColours) longest = static_cast<std::size_t>(p.mapWidth) * p.mapHeight * p.tileCells();
  // The load address comes on top of the limit, so a PRG file can hold as much data as a raw one.
  return longest + (isPrgFile(path) ? kLoadAddressBytes : 0);
}

ComponentData componentData(const std::string& path, std::span<const std::uint8_t> file) {
  // The result is a view into the caller's file bytes, not a copy, so they must outlive it.
  if (!isPrgFile(path)) return {file, "", ""};
  if (file.size() < kLoadAddressBytes) return {{}, "", "ERROR: PRG file without a load address\r"};
  // Two bytes give at most four hex digits, so the dollar sign, digits and terminator take 6 of
  // the 8.
  char address[8];
  std::snprintf(address, sizeof address, "$%04X", platform::readLittleEndian(file.data(), 2));
  return {file.subspan(kLoadAddressBytes), std::string("PRG file: load address ") + address + " skipped\r", ""};
}

std::optional<std::string> sizeMismatch(const ProjectData& p, Component component, std::size_t bytes) {
  const std::size_t cells = static_cast<std::size_t>(p.mapWidth) * p.mapHeight;
  const std::string map = "the " + count(p.mapWidth) + " x " + count(p.mapHeight) + " map";
  switch (component) {
    // Characters and tiles bring their own count with them, so any number of whole units will do.
    // The other components are measured against counts and map sizes that the document already
    // has.
    case Component::Charset: return wholeUnits(bytes, ProjectData::kCharBytes, "characters", "character");
    case Component::Tiles: return wholeUnits(bytes, p.tileCells(), "tiles of " + tileSize(p), "tile");
    case Component::Colours: return exactly(bytes, p.charCount, "the colours of " + counted(p.charCount, "character"));
    case Component::Map: return exactly(bytes, cells, map);
    case Component::Trigs: return exactly(bytes, cells, "the trigger map of " + map);
    case Component::TileColours:
      return exactly(bytes, static_cast<std::size_t>(p.tileCount) * p.tileCells(),
                     "the cell colours of " + counted(p.tileCount, "tile") + " of " + tileSize(p));
    case Component::ScreenColours:
      // One byte for each character of the map: 40 x 25 map cells with tiles of 4 cells want 4000
      // bytes.
      return exactly(bytes, cells * p.tileCells(), "the character colours of " + map + " of " + tileSize(p) + " tiles");
  }
  return std::nullopt;
}

const ComponentFormat& componentFormat(Component component) { return kFormats[static_cast<int>(component)]; }

std::vector<std::uint8_t> componentBytes(const ProjectData& p, Component component) {
  // Copies only the part in use from the front of a buffer, so count must not exceed the buffer's
  // size.
  const auto first = [](const auto& buffer, std::size_t count) {
    return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + count);
  };
  const std::size_t mapCells = static_cast<std::size_t>(p.mapWidth) * p.mapHeight;
  const std::size_t tileBytes = static_cast<std::size_t>(p.tileCount) * p.tileCells();
  switch (component) {
    case Component::Charset: return first(p.charset, p.charCount * ProjectData::kCharBytes);
    case Component::Colours: return first(p.colourData, p.charCount);
    case Component::Tiles: return first(p.tileData, tileBytes);
    case Component::Map: return first(p.mapData, mapCells);
    case Component::Trigs: return first(p.trigData, mapCells);
    case Component::TileColours: return first(p.tileColours, tileBytes);
    case Component::ScreenColours: {
      std::vector<std::uint8_t> bytes;
      bytes.reserve(mapCells * p.tileCells());
      // Screen colours are not taken straight from the front of their buffer like the others:
      // putScreenColours writes them here, and takeScreenColours is its counterpart when loading.
      putScreenColours(bytes, p);
      return bytes;
    }
  }
  return {};
}

void loadComponentBytes(ProjectData& p, Component component, std::span<const std::uint8_t> bytes) {
  // Copies up to the shorter of file and buffer, so a long file cannot run past the end and a
  // short one leaves the tail untouched.
  const auto put = [&bytes](auto& buffer) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
  };
  switch (component) {
    case Component::Charset:
      put(p.charset);
      // The count is limited to what the buffer holds, and the division drops a partial character:
      // 20 bytes are all copied but count as 2 characters.
      p.charCount = static_cast<std::uint16_t>(std::min(bytes.size(), p.charset.size()) / ProjectData::kCharBytes);
      break;
    case Component::Colours: put(p.colourData); break;
    case Component::Tiles:
      put(p.tileData);
      // Rounded down in the same way, by the current tile size: 10 bytes with 2 x 2 tiles make 2
      // tiles.
      p.tileCount = static_cast<std::uint16_t>(std::min(bytes.size(), p.tileData.size()) /
                                               (static_cast<std::size_t>(p.tileWidth) * p.tileHeight));
      break;
    // The map's width and height stay as they are; the file carries no size of its own.
    case Component::Map: put(p.mapData); break;
    case Component::Trigs: put(p.trigData); break;
    case Component::TileColours: put(p.tileColours); break;
    case Component::ScreenColours: takeScreenColours(bytes, p); break;
  }
}

}  // namespace editor
