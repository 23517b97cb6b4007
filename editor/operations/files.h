#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "editor/data/component_files.h"
#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// A component file read for loading, with a note to show first (a load address skipped) and a
// warning to show once it is loaded (its size does not match what the document holds).
struct ComponentFile {
  std::vector<std::uint8_t> bytes;
  std::string note;
  std::string warning;
};
// The longest file taken is the one that fits the project as it is (see longestFile).
std::variant<ComponentFile, Failure> readComponentFile(Component component, const std::string& path,
                                                       const ProjectData& project);
// Puts the file's bytes into the document (in an open step).
void loadComponent(Document& document, Component component, const ComponentFile& file);

// Replaces the document with the project file at path and names it after the file; the
// document is untouched when the file cannot be read or is no project. Records no step: the
// caller starts a fresh history.
MaybeFailure loadProject(Document& document, const std::string& path);
// Writes the project file; the document counts as saved once it is written.
MaybeFailure saveProject(Document& document, const std::string& path);

// Writes bytes to a file whole or not at all.
MaybeFailure saveBytes(const std::string& path, std::span<const std::uint8_t> bytes);
// The bytes as a C64 program file loading at address (0..$FFFF), unless they run past $FFFF.
std::variant<std::vector<std::uint8_t>, Failure> prgBytes(std::span<const std::uint8_t> bytes, int address);

}  // namespace editor
