/*
 * Builds the two table rows that offer CharPad import and export both as menu items and as batch
 * steps. item() makes the row around its command, and inBatch() adds the section, step name, help
 * and values.
 */
#include "editor/commands/ctm_rows.h"

#include "editor/commands/command_ids.h"
#include "editor/commands/command_rows.h"
#include "editor/commands/ctm_commands.h"

namespace editor::rows {

// The one file() value is the path after the step; it answers the file question that
// importCtmCommand() asks, so the same command serves menu and batch run.
CommandRow importCtmRow() {
  return inBatch(item(id::kImportCtmProject, "Import CTM Project..", "", importCtmCommand), BatchForm::Section::Loading,
                 "--load-ctm",
                 "a CharPad project (.ctm, versions 1 to 9) as the project, named after its file; what it holds "
                 "that the project cannot (materials, tile tags and names) is told and left out, and a file "
                 "beyond the project's limits is refused",
                 {file()});
}

CommandRow exportCtmRow() {
  return inBatch(item(id::kExportCtmProject, "Export CTM Project..", "", exportCtmCommand), BatchForm::Section::Saving,
                 "--save-ctm",
                 "the project as a CharPad project: CTM version 5, or version 4 where the cells of a tile differ "
                 "in colour; colours per screen cell are written per tile cell (as --colour-source tile would "
                 "place them), the trigger map is left out",
                 {file()});
}

}  // namespace editor::rows
