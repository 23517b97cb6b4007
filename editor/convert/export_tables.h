#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// One labelled table of a source export: the bytes a raw file of it would hold.
struct ExportTable {
  std::string label;
  std::vector<std::uint8_t> bytes;
};

// One labelled number a program needs to use the tables.
struct ExportConstant {
  std::string label;
  int value = 0;
};

struct ExportContent {
  std::vector<ExportConstant> constants;
  std::vector<ExportTable> tables;
};

// What a source export holds. Constants: map width and height, tile and character counts, the
// three shared colours and hi-res only (0 or 1). Tables in the order the sources list them:
// character set, colours, tiles (W x H cells a tile), map, trigger map (only while it is switched
// on) and the whole character map. Any model but 4 x 4 tiles with colours per character adds
// the constants tile width, tile height and attribute source (0 per character, 1 per tile cell,
// 2 per screen cell), the tile colours or the screen colours where they are used, and the
// colour map (the attribute of every character of the character map). Labels are the project
// name made into an identifier, "_" and the item's name.
ExportContent exportContent(const ProjectData& project, bool trigMapOn);

// The project name as an identifier every assembler and C accept: letters, digits and "_",
// starting with a letter; empty for a name without any.
std::string labelPrefix(const std::string& name);

// Whether the labels take the name as it is: it is such an identifier already.
bool isLabelName(const std::string& name);

}  // namespace editor
