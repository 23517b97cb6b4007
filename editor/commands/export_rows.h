#pragma once

#include "editor/commands/command_table.h"

// The command table's rows of the picture exports and the preview program.
namespace editor::rows {

// The Map menu's picture export: a BMP, or a PNG when the name ends in .png.
CommandRow mapPictureRow();
// Batch mode's map picture that is always a PNG.
CommandRow mapPngRow();
// The Import/Export menu's PNG sheets and preview program.
CommandRow charsetSheetRow();
CommandRow tileSheetRow();
CommandRow previewPrgRow();

}  // namespace editor::rows
