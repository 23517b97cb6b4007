#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/convert/preview_prg.h"
#include "editor/convert/source_export.h"
#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// The map as a 24-bit BMP, or as a PNG (always, or when the name ends in ".png" in any case);
// a map without cells (a picture without pixels) is refused.
enum class PictureFormat { ByName, Png };
bool namesPng(const std::string& path);
MaybeFailure checkMapPicture(const ProjectData& project);
MaybeFailure saveMapPicture(const ProjectData& project, const std::string& path,
                            PictureFormat format = PictureFormat::ByName);

// The character set and the tile set as PNG sheets at a scale of 1..kMostSheetScale, in the
// colours the views show them in with `paintAttribute`; a tile set without tiles is refused.
MaybeFailure saveCharsetSheet(const ProjectData& project, int scale, int paintAttribute, const std::string& path);
MaybeFailure checkTileSheet(const ProjectData& project);
MaybeFailure saveTileSheet(const ProjectData& project, int scale, int paintAttribute, const std::string& path);

// The program that shows one screen of the map from a map cell, which must lie in the map.
MaybeFailure checkPreviewCorner(const ProjectData& project, PreviewCorner corner);
MaybeFailure savePreviewPrg(const ProjectData& project, PreviewCorner corner, const std::string& path);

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
