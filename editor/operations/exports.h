#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/convert/source_export.h"
#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// The map as a 24-bit BMP; a map without cells (a picture without pixels) is refused.
MaybeFailure checkMapPicture(const ProjectData& project);
MaybeFailure saveMapPicture(const ProjectData& project, const std::string& path);

// The character map: its full size (W x H characters a tile), refused when it has none, and
// its top-left width x height part, row by row; the colour map is the same part of the
// attributes those characters show.
struct CharMapSize {
  int columns = 0, rows = 0;
};
MaybeFailure checkCharMap(const ProjectData& project);
CharMapSize charMapSize(const ProjectData& project);
std::vector<std::uint8_t> charMapPart(const ProjectData& project, int width, int height);
std::vector<std::uint8_t> colourMapPart(const ProjectData& project, int width, int height);

// Every table as assembler source in a dialect (ca65's tables in `segment`), or as a C header and the source file that
// defines its tables, beside the header with the header's name ending in ".c" instead.
MaybeFailure saveAssemblerSource(const Document& document, AsmDialect dialect, const std::string& segment,
                                 const std::string& path);
std::string cSourcePath(const std::string& headerPath);
MaybeFailure saveCSources(const Document& document, const std::string& headerPath);

}  // namespace editor
