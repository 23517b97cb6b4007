// Pictures as emulators and pixel editors save them: the screen of a full-border screenshot or
// a part the user names, colours of another published C64 palette or, as the user chooses from
// a list, numbered by the C64's colour structure or through one palette.
#include <string>
#include <variant>
#include <vector>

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
  std::optional<EditorColours> read = inKnownPalette(picture, colours);
  if (!read) {
    // The user picks the numbering from a list that shows what each gives the picture's colours.
    const ColourNumbering structure = numberByStructure(colours);
    const std::vector<NumberingChoice> choices = numberingChoices(colours, structure);
    if (choices.empty()) {
      c_.dialogs.showFailure(Failure{structure.error, ""});
      return std::nullopt;
    }
    std::vector<std::string> labels;
    for (const NumberingChoice& choice : choices) labels.push_back(choice.label);
    const auto chosen = c_.ui.chooseFromList(c_.window, "Palette", numberingChoiceQuestion(structure), labels, 0);
    if (!chosen) return std::nullopt;
    const ColourNumbering& numbering = choices[*chosen].numbering;
    read = EditorColours{inEditorPalette(picture, numbering.numbers), numbering.note};
  }
  if (showNotes && !read->note.empty()) c_.dialogs.tell(read->note);
  return std::move(read->picture);
}

}  // namespace editor
