/*
 * Builds the command table's rows for the map pictures, the PNG sheets and the preview program.
 * Each function makes a row around its command and passes it through inBatch(), which adds the
 * Saving section, the step, its help, the file value and any modifiers. A modifier's value answers
 * a question by key, such as "scale" or "from", so the key given here must be the one the command
 * asks for.
 */
#include "editor/commands/export_rows.h"

#include <string>

#include "editor/commands/command_ids.h"
#include "editor/commands/command_rows.h"
#include "editor/commands/export_commands.h"
#include "editor/convert/sheets.h"
#include "editor/operations/answers.h"
#include "editor/operations/exports.h"

namespace editor::rows {
namespace {

using Section = BatchForm::Section;

// Reduces the parser's optional to the yes or no that BatchValue::reads wants; the corner itself
// is dropped. It is a plain function because `reads` is a function pointer.
bool readsCorner(std::string_view t) { return parsePreviewCorner(t).has_value(); }

// Shared by both sheet rows, so --scale has one range and one help text. The 8 in the message is
// written out and must be kept equal to kMostSheetScale.
std::vector<BatchModifier> sheetModifiers() {
  return {modifier("--scale", number("scale", 1, kMostSheetScale, "expected a scale 1..8", "N"),
                   "each C64 pixel as N x N pixels (default 1)")};
}

}  // namespace

CommandRow mapPictureRow() {
  return inBatch(command(id::kExportMapPicture, "Export Map As .BMP Image", exportMapPictureCommand,
                         static_cast<int>(PictureFormat::ByName)),
                 Section::Saving, "--export-map-bmp",
                 "the map as a picture, as the map view shows it (a PNG when F ends in .png)", {file()});
}

// Runs the same function as mapPictureRow() under an identifier, argument and step of its own. Its
// empty text suits only the menu without a title, as items of a titled menu must have text.
CommandRow mapPngRow() {
  return inBatch(command(id::kExportMapPng, "", exportMapPictureCommand, static_cast<int>(PictureFormat::Png)),
                 Section::Saving, "--export-map-png", "the map as a PNG picture, whatever F is named", {file()});
}

// The size in the help is 16 characters of 8 pixels each way; at scale 8 it grows to 1024 x 1024.
CommandRow charsetSheetRow() {
  return inBatch(command(id::kExportCharsetSheet, "Export Charset As PNG Sheet..", exportCharsetSheetCommand),
                 Section::Saving, "--export-charset-png",
                 "the character set as a PNG sheet of 16 rows of 16 characters (128 x 128 pixels "
                 "at scale 1), as the character set view shows them",
                 {file()}, sheetModifiers());
}

// By the rule in the help, tile 37 stands at column 37 mod 16 = 5 and row 37 / 16 = 2.
CommandRow tileSheetRow() {
  return inBatch(command(id::kExportTileSheet, "Export Tiles As PNG Sheet..", exportTileSheetCommand),
                 Section::Saving, "--export-tiles-png",
                 "the tiles in use as a PNG sheet, 16 to a row in tile order (tile n at column n "
                 "mod 16, row n / 16; the rest of the last row black), as the tile views show them",
                 {file()}, sheetModifiers());
}

// --from is a text and not a number because X,Y holds two values in one word; readsCorner()
// decides whether it is accepted.
CommandRow previewPrgRow() {
  return inBatch(command(id::kExportPreviewPrg, "Export Preview PRG..", exportPreviewPrgCommand), Section::Saving,
                 "--export-preview-prg",
                 "a C64 program (LOAD and RUN it, or x64sc F) that shows one 40 x 25 screen of the "
                 "map in its characters, colours and display mode, then loops for ever (RUN/STOP + "
                 "RESTORE or a reset leaves it)",
                 {file()},
                 {modifier("--from", text("from", readsCorner, "expected X,Y", "X,Y"),
                           "the map cell at the screen's top left (default 0,0)")});
}

}  // namespace editor::rows
