// Pictures as emulators and pixel editors save them: the screen of a full-border screenshot or
// a part the user names, colours of another published C64 palette or, as the user chooses,
// numbered by the C64's colour structure or through one palette.
#include <string>
#include <variant>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/operations/pictures.h"
#include "editor/ui/picture_commands.h"
#include "editor/ui/main_layout.h"
#include "platform/gfx/picture_loader.h"

namespace editor {

std::optional<gfx::Image> PictureCommands::askPicture(const char* titleSuffix,
                                                      const std::optional<PartRequest>& part, bool showNotes) {
  const std::string path =
      c_.ui.openFileDialog(c_.window, {std::string(kProgramName) + titleSuffix, "MapImage.bmp", "All files (*.*)|*.*"});
  if (path.empty()) return std::nullopt;
  // A part may come from a picture larger than the map; the whole picture must fit it.
  const auto failed = [this](const Failure& failure) {
    c_.dialogs.showFailure(failure);
    return std::nullopt;
  };
  if (!part)
    if (const auto failure = checkPictureFits(gfx::pictureSize(path), c_.doc().tileWidth, c_.doc().tileHeight))
      return failed(*failure);
  if (part)
    if (const auto failure = checkPartFits(gfx::pictureSize(path), *part)) return failed(*failure);
  auto loaded = loadedPicture(gfx::loadPicture(path));
  if (const auto* failure = std::get_if<Failure>(&loaded)) return failed(*failure);
  gfx::Image picture = std::move(std::get<gfx::Image>(loaded));
  if (part) {
    auto taken = pictureUsingPart(picture, *part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return failed(*failure);
    picture = std::move(std::get<gfx::Image>(taken));
  } else if (const auto screen = screenInBorder(picture)) {
    if (c_.ui.messageBox(c_.window, "Screenshot", kScreenshotQuestion, gui::Buttons::YesNo) != gui::Answer::No)
      picture = cropPicture(picture, *screen);
  }
  return inEditorColours(picture, showNotes);
}

std::optional<gfx::Image> PictureCommands::inEditorColours(const gfx::Image& picture, bool showNotes) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  std::optional<std::variant<EditorColours, Failure>> read;
  if (auto known = inKnownPalette(picture, colours)) read = std::move(*known);
  while (!read) {
    const std::string answer = c_.ui.inputBox(c_.window, "Palette", paletteQuestion(), kStructureAnswer).value_or("");
    if (answer.empty()) return std::nullopt;
    read = inAnsweredColours(picture, colours, answer);
  }
  if (const auto* failure = std::get_if<Failure>(&*read)) {
    c_.dialogs.showFailure(*failure);
    return std::nullopt;
  }
  EditorColours& result = std::get<EditorColours>(*read);
  if (showNotes && !result.note.empty()) c_.dialogs.tell(result.note);
  return std::move(result.picture);
}

}  // namespace editor
