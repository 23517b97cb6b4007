/*
 * Carries projects between the document and CTM files. Import reads, parses and fits the file
 * before it replaces the document, so each refusal comes while the old project is still whole.
 * Export encodes in memory, from a converted copy when colours live per screen cell, and passes
 * the bytes to saveBytes last. Both answer with notes on success or a Failure.
 */
#include "editor/operations/ctm_files.h"

#include <memory>

#include "editor/data/ctm_fit.h"
#include "editor/data/ctm_writer.h"
#include "editor/data/project_file.h"
#include "editor/operations/files.h"
#include "editor/operations/tile_size.h"
#include "platform/files/read_file.h"

namespace editor {
namespace {

// Far more than any project the document holds takes; a longer file is not read in.
constexpr std::size_t kLargestCtmFile = 4u << 20;

// For messages without an "ERROR: " prefix of their own; the load failure in importCtm carries the
// prefix in its text and leaves the second field empty.
Failure refused(const std::string& why) { return Failure{why, "ERROR"}; }

}  // namespace

std::variant<CtmNotes, Failure> importCtm(Document& document, const std::string& path) {
  const files::ReadResult file = files::readWholeFile(path, kLargestCtmFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return Failure{"ERROR: Couldnt load file\r", ""};
  if (file.status == files::ReadResult::Status::TooBig)
    return refused("The file is larger than any CharPad project mosaiker can hold.");
  auto read = readCtm(file.bytes);
  if (const auto* why = std::get_if<std::string>(&read)) return refused(*why);
  auto fitted = fitCtm(std::get<CtmProject>(read));
  if (const auto* why = std::get_if<std::string>(&fitted)) return refused(*why);
  CtmDocument& ctm = std::get<CtmDocument>(fitted);
  // Set before the move below, which takes the name along with the rest and leaves ctm.data spent.
  ctm.data->name = projectNameFromPath(path);
  document.unrecorded() = std::move(*ctm.data);
  document.setTrigMapUnrecorded(false);
  return std::move(ctm.notes);
}

std::variant<CtmNotes, Failure> exportCtm(const Document& document, const std::string& path) {
  CtmNotes notes;
  const ProjectData* data = &document.data();
  // A CTM file has no colours per screen cell: the tiles take them as Colour Per Tile Cell
  // places them, on a copy of the document.
  std::unique_ptr<Document> perTileCell;
  if (data->attributeSource == AttributeSource::ScreenCell) {
    // The new Document owns its own ProjectData, so the conversion edits nothing of the caller's
    // document.
    perTileCell = std::make_unique<Document>(std::make_unique<ProjectData>(*data));
    perTileCell->begin("", Place{});
    const MaybeFailure failure = setAttributeSource(*perTileCell, AttributeSource::TileCell);
    perTileCell->commit();
    if (failure)
      return refused("A CTM file keeps no colours per screen cell, and per tile cell they do not fit: " + failure->text);
    // perTileCell is declared outside this block because data points into it until encodeCtm has
    // run.
    data = &perTileCell->data();
    const int tiles = data->tileCount;
    notes.push_back("The colours per screen cell are written per tile cell, in " + std::to_string(tiles) +
                    (tiles == 1 ? " tile." : " tiles."));
  }
  auto bytes = encodeCtm(*data);
  if (const auto* why = std::get_if<std::string>(&bytes)) return refused(*why);
  if (auto failure = saveBytes(path, std::get<std::vector<std::uint8_t>>(bytes))) return *failure;
  if (document.trigMapOn()) notes.push_back("The trigger map is not written: a CTM file has no place for it.");
  return notes;
}

}  // namespace editor
