#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The project file (".msk"): total length, hi-res flag, colours, characters with their colours,
// tiles, map size and map, and the trigger map when it was switched on. Little-endian.
std::vector<std::uint8_t> encodeProject(const ProjectData& project, bool withTrigs);

// Reads a project file into the document, but only after the whole file was checked: its length
// field, character and tile counts, tile size and map size must all fit. Returns the number of
// trigger bytes it carried, or nothing (and the document untouched) for a file that does not fit.
// Like the buffers' own life, bytes beyond what the file carries keep their contents.
std::optional<std::size_t> loadProjectFile(std::span<const std::uint8_t> file, ProjectData& project);

// The screen colours in the order files keep them: rows of the map's character grid, top row
// first. Taking them stops where the bytes end.
void putScreenColours(std::vector<std::uint8_t>& out, const ProjectData& project);
void takeScreenColours(std::span<const std::uint8_t> bytes, ProjectData& project);

// The project name taken from a file path: the file name part cut before its first ".".
std::string projectNameFromPath(const std::string& path);

}  // namespace editor
