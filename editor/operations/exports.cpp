// Exports for other tools: the map as a picture, the character map and source tables.
#include "editor/operations/exports.h"

#include <algorithm>
#include <cctype>

#include "editor/convert/export_tables.h"
#include "editor/convert/map_export.h"
#include "editor/convert/sheets.h"
#include "editor/operations/files.h"
#include "platform/gfx/bmp_writer.h"
#include "platform/gfx/png_writer.h"

namespace editor {
namespace {

// Turns a writer's result into the failure callers show; the path and the writer's reason are
// added to the message.
MaybeFailure pictureSaved(const files::WriteResult& written, const std::string& path) {
  if (!written) return Failure{files::withReason("ERROR: Cannot save file\r", path, written), ""};
  return std::nullopt;
}

// The span looks at the string's own bytes without a copy, so they are handed on as they stand,
// line ends included.
MaybeFailure saveText(const std::string& path, const std::string& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return saveBytes(path, std::span(bytes, text.size()));
}

}  // namespace

// saveMapPicture does not repeat this check, so it has to be made beforehand.
MaybeFailure checkMapPicture(const ProjectData& p) {
  if (p.mapWidth == 0 || p.mapHeight == 0) return Failure{"ERROR: Map is empty\r", ""};
  return std::nullopt;
}

bool namesPng(const std::string& path) {
  // Without this, size() - 4 would wrap round for a shorter name. Four characters are enough:
  // ".png" alone counts.
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for letters beyond ASCII.
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".png";
}

MaybeFailure saveMapPicture(const ProjectData& p, const std::string& path, PictureFormat format) {
  MapPictureRows rows(p);
  // Hands the writer one row at a time instead of a whole picture. It refers to rows, which must
  // therefore outlive the save call.
  const gfx::RowSource source = [&rows](int y) { return rows(y); };
  const bool png = format == PictureFormat::Png || namesPng(path);
  return pictureSaved(png ? gfx::savePng(rows.width(), rows.height(), source, path)
                          : gfx::saveBmp24(rows.width(), rows.height(), source, path),
                      path);
}

MaybeFailure saveCharsetSheet(const ProjectData& p, int scale, int paintAttribute, const std::string& path) {
  return pictureSaved(gfx::savePng(charsetSheet(p, scale, paintAttribute), path), path);
}

MaybeFailure checkTileSheet(const ProjectData& p) {
  if (p.tileCount == 0) return Failure{"ERROR: There are no tiles\r", ""};
  return std::nullopt;
}

MaybeFailure saveTileSheet(const ProjectData& p, int scale, int paintAttribute, const std::string& path) {
  return pictureSaved(gfx::savePng(tileSheet(p, scale, paintAttribute), path), path);
}

MaybeFailure checkPreviewCorner(const ProjectData& p, PreviewCorner corner) {
  // Comes first, so that a map without cells is reported as empty and not as a corner outside it.
  if (const auto empty = checkMapPicture(p)) return empty;
  if (!p.containsCell(corner.x, corner.y))
    return Failure{"ERROR: Map cell " + std::to_string(corner.x) + "," + std::to_string(corner.y) +
                       " lies outside the map\r",
                   ""};
  return std::nullopt;
}

// Takes the corner as it is; checkPreviewCorner is the place where it is refused.
MaybeFailure savePreviewPrg(const ProjectData& p, PreviewCorner corner, const std::string& path) {
  return saveBytes(path, previewPrg(p, corner));
}

// In characters, not map cells: a 10 x 6 map of 4 x 4 tiles gives 40 columns and 24 rows.
CharMapSize charMapSize(const ProjectData& p) { return {p.tileWidth * p.mapWidth, p.tileHeight * p.mapHeight}; }

MaybeFailure checkCharMap(const ProjectData& p) {
  const CharMapSize size = charMapSize(p);
  if (size.columns == 0 || size.rows == 0) return Failure{"ERROR: Cannot allocate memory for buffer\r", ""};
  return std::nullopt;
}

std::vector<std::uint8_t> charMapPart(const ProjectData& p, int width, int height) {
  // The whole map is built first and the part cut from it; the full column count is the stride
  // from one row to the next.
  return charMapRectangle(characterMap(p), charMapSize(p).columns, width, height);
}

std::vector<std::uint8_t> colourMapPart(const ProjectData& p, int width, int height) {
  return charMapRectangle(colourMap(p), charMapSize(p).columns, width, height);
}

MaybeFailure saveAssemblerSource(const Document& document, AsmDialect dialect, const std::string& segment,
                                 const std::string& path) {
  return saveText(path, assemblerSource(exportContent(document.data(), document.trigMapOn()), dialect, segment));
}

std::string cSourcePath(const std::string& headerPath) {
  // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, the start of the name.
  const std::size_t name = headerPath.find_last_of('/') + 1;
  // This may be a dot in a folder's name, hence the comparison with name. In "/art/v1.2/level" the
  // dot is at 7 and the name starts at 10, so ".c" is appended; in "art/.h" both are 4, which
  // gives "art/.h.c".
  const std::size_t dot = headerPath.find_last_of('.');
  // A name that starts with its only dot has no extension to replace.
  const bool extension = dot != std::string::npos && dot > name;
  return (extension ? headerPath.substr(0, dot) : headerPath) + ".c";
}

MaybeFailure saveCSources(const Document& document, const std::string& headerPath) {
  const std::string sourcePath = cSourcePath(headerPath);
  // Happens when the header is itself named ".c": both files would have one path, and the header
  // would overwrite the tables.
  if (sourcePath == headerPath)
    return Failure{"ERROR: Name the C header .h: its tables go into a .c file of that name beside it\r", ""};
  std::string guard = labelPrefix(document.data().name);
  std::transform(guard.begin(), guard.end(), guard.begin(), [](unsigned char c) { return std::toupper(c); });
  // A prefix LEVEL gives LEVEL_MOSAIKER_H; an empty one gives MOSAIKER_H without a leading
  // underscore.
  guard = (guard.empty() ? "" : guard + "_") + "MOSAIKER_H";
  const CSources sources = cSources(exportContent(document.data(), document.trigMapOn()), guard,
                                    headerPath.substr(headerPath.find_last_of('/') + 1));
  // The tables go first: if they cannot be saved, the header is not touched.
  if (auto failure = saveText(sourcePath, sources.source)) return failure;
  return saveText(headerPath, sources.header);
}

}  // namespace editor
