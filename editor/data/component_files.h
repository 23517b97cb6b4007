#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The parts of the document that are saved and loaded on their own, as raw byte dumps.
enum class Component { Charset, Colours, Tiles, Map, Trigs };

struct ComponentFormat {
  const char* fileSuffix;     // appended to the project name for the proposed file name
  const char* saveCaption;    // appended to the program name for the save dialog's title
  const char* loadCaption;    // the same for the open dialog
  const char* loadLabel;      // the name of the loading step in the undo history
  std::size_t maxBytes;       // longest file accepted when loading
  const char* tooBigMessage;  // shown for a longer file
};

const ComponentFormat& componentFormat(Component component);

// The bytes of the component in use, as a file holds them.
std::vector<std::uint8_t> componentBytes(const ProjectData& project, Component component);

// Puts a loaded file (at most maxBytes long) at the start of the component's buffer; bytes past
// its end keep their contents. The character and tile counts follow the file's length.
void loadComponentBytes(ProjectData& project, Component component, std::span<const std::uint8_t> bytes);

}  // namespace editor
