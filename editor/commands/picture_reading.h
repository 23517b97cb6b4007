#pragma once

#include <optional>

#include "editor/commands/command.h"
#include "editor/commands/picture_cache.h"
#include "editor/convert/crop.h"

namespace editor {

// Asks for a picture file and reads it (or the part named) in the editor's palette: the screen
// of a full-border screenshot when the user wants only that, colours of another published C64
// palette, or numbered as the user chooses from a list. Nothing when none was chosen or it could
// not be read (the user has been told). `showNotes`: tell how the colours were read.
PictureCache::Read* askPicture(CommandScope& scope, const char* titleSuffix, const std::optional<PartRequest>& part,
                               bool showNotes);

}  // namespace editor
