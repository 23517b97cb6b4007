#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The parts of the document that are saved and loaded on their own, as raw byte dumps.
// Tile colours are the attributes of the tiles' cells, in the order of the tile data; screen
// colours those of the map's characters, as rows of its character grid, top row first.
enum class Component { Charset, Colours, Tiles, Map, Trigs, TileColours, ScreenColours };

struct ComponentFormat {
  const char* fileSuffix;     // appended to the project name for the proposed file name
  const char* saveCaption;    // appended to the program name for the save dialog's title
  const char* loadCaption;    // the same for the open dialog
  const char* loadLabel;      // the name of the loading step in the undo history
  std::size_t maxBytes;       // longest file accepted when loading, at the largest tiles and map
  const char* tooBigMessage;  // shown for a longer file
};

const ComponentFormat& componentFormat(Component component);

// The bytes of the component in use, as a file holds them.
std::vector<std::uint8_t> componentBytes(const ProjectData& project, Component component);

// A component file named *.prg (any case) is a C64 program file: its first two bytes are the
// load address, not data. The longest such file accepted is two bytes longer.
bool isPrgFile(const std::string& path);
// The longest file accepted for the project as it is: tiles and their colours 256 tiles of its
// size, the screen colours one byte per character of its map.
std::size_t longestFile(const ProjectData& project, Component component, const std::string& path);

// The data of a loaded component file, with a note that says when a load address was skipped,
// or an error ("ERROR: ...\r") for a PRG file too short to have one.
struct ComponentData {
  std::span<const std::uint8_t> bytes;
  std::string note;
  std::string error;
};
ComponentData componentData(const std::string& path, std::span<const std::uint8_t> file);

// The warning for a file of `bytes` loaded as the component when its size does not match what
// the document holds (the character set and the tile set: whole characters and tiles; the
// others: exactly the colours, cells or characters in use); nothing when it matches.
std::optional<std::string> sizeMismatch(const ProjectData& project, Component component, std::size_t bytes);

// Puts a loaded file (at most maxBytes long) at the start of the component's buffer; bytes past
// its end keep their contents. The character and tile counts follow the file's length.
void loadComponentBytes(ProjectData& project, Component component, std::span<const std::uint8_t> bytes);

}  // namespace editor
