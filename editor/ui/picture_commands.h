#pragma once

#include <optional>

#include "editor/convert/crop.h"
#include "editor/ui/command_context.h"
#include "platform/gfx/image.h"

namespace editor {

// Importing a picture as characters, tiles and map, whole or a part of it, and choosing the
// shared colours that suit a picture.
class PictureCommands {
 public:
  explicit PictureCommands(CommandContext& context) : c_(context) {}

  void importPicture();
  void importPicturePart();
  void chooseColoursForPicture();

 private:
  // The picture (or its part) in the editor's palette; notes say how its colours were read.
  std::optional<gfx::Image> askPicture(const char* titleSuffix, const std::optional<PartRequest>& part, bool showNotes);
  std::optional<gfx::Image> inEditorColours(const gfx::Image& picture, bool showNotes);
  void importPreparedPicture(const gfx::Image& picture);

  CommandContext& c_;
};

}  // namespace editor
