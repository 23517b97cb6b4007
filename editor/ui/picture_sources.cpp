// Pictures as emulators and pixel editors save them: the screen of a full-border screenshot or
// a part the user names, colours of another published C64 palette or, as the user chooses,
// numbered by the C64's colour structure or through one palette; and shared colours chosen to
// suit a picture.
#include <string>
#include <variant>

#include "editor/convert/auto_colours.h"
#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gfx/picture_loader.h"

namespace editor {

std::optional<gfx::Image> Editor::askPicture(const char* titleSuffix, const std::optional<PartRequest>& part,
                                             bool showNotes) {
  const std::string path =
      ui_.openFileDialog(window_, {std::string(kProgramName) + titleSuffix, "MapImage.bmp", "All files (*.*)|*.*"});
  if (path.empty()) return std::nullopt;
  // A part may come from a picture larger than the map; the whole picture must fit it.
  if (!part && !pictureFitsMap(path)) return std::nullopt;
  auto loaded = gfx::loadPicture(path);
  if (!std::holds_alternative<gfx::Image>(loaded)) {
    showError("ERROR: Cannot load image file\r");
    return std::nullopt;
  }
  gfx::Image picture = std::move(std::get<gfx::Image>(loaded));
  if (part) {
    auto taken = takePart(picture, *part);
    if (const auto* error = std::get_if<std::string>(&taken)) {
      showError(error->c_str());
      return std::nullopt;
    }
    picture = std::move(std::get<gfx::Image>(taken));
  } else if (const auto screen = findScreen(picture); screen && !(screen->width == picture.width() &&
                                                                   screen->height == picture.height())) {
    if (ui_.messageBox(window_, "Screenshot", "This is a full-border screenshot. Take only its 320 x 200 screen?",
                       gui::Buttons::YesNo) != gui::Answer::No)
      picture = cropPicture(picture, *screen);
  }
  return inEditorColours(picture, showNotes);
}

std::optional<gfx::Image> Editor::inEditorColours(const gfx::Image& picture, bool showNotes) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  if (const auto exact = exactPalette(colours)) {
    if (exact->editorPalette) return picture;
    if (showNotes)
      ui_.messageBox(window_, kProgramName, "Image colours taken from the " + exact->name + " palette\r",
                     gui::Buttons::Ok);
    return inEditorPalette(picture, exact->numbers);
  }
  std::optional<ColourNumbering> numbering;
  while (!numbering) {
    const std::string answer = ui_.inputBox(window_, "Palette", paletteQuestion(), kStructureAnswer).value_or("");
    if (answer.empty()) return std::nullopt;
    numbering = numberAsAnswered(colours, answer);
  }
  if (!numbering->error.empty()) {
    showError(numbering->error.c_str());
    return std::nullopt;
  }
  if (showNotes) ui_.messageBox(window_, kProgramName, numbering->note, gui::Buttons::Ok);
  return inEditorPalette(picture, numbering->numbers);
}

void Editor::importPicturePart() {
  if (!confirmDiscard()) return;
  const std::string answer =
      ui_.inputBox(window_, kProgramName, "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?",
                   "auto")
          .value_or("");
  if (answer.empty()) return;
  const std::optional<PartRequest> part = parsePartRequest(answer);
  if (!part) return showError("ERROR: Give the part as X,Y,W,H or auto\r");
  if (const auto picture = askPicture(" - Load Image For Conversion..", part, true)) importPreparedPicture(*picture);
}

void Editor::chooseColoursForPicture() {
  const std::string answer =
      ui_.inputBox(window_, kProgramName, "Use which part of the image (X,Y,W,H or auto; empty for all)?", "")
          .value_or("");
  std::optional<PartRequest> part;
  if (!answer.empty() && !(part = parsePartRequest(answer))) return showError("ERROR: Give the part as X,Y,W,H or auto\r");
  // How the picture's colours were read is said by the import that follows, once.
  const auto picture = askPicture(" - Load Image For Colours..", part, false);
  if (!picture) return;
  const std::optional<ColourChoice> choice = chooseSharedColours(*picture);
  if (const auto error = colourChoiceError(choice)) return showError(error->c_str());
  const SharedColours& c = choice->colours;
  {
    const Edit step = edit("Choose Shared Colours");  // colours and hi-res go back together
    ui_.setValue(window_, id::kBackgroundSpin, c.background);
    ui_.setValue(window_, id::kMulticolour0Spin, c.multicolour0);
    ui_.setValue(window_, id::kMulticolour1Spin, c.multicolour1);
    setSharedColours();
    ui_.setValue(window_, id::kHiResOnly, c.hiResOnly ? 1 : 0);
    setHiResOnly();
  }
  ui_.messageBox(window_, kProgramName,
                 "Shared colours: background " + std::to_string(c.background) + ", multicolour 0 " +
                     std::to_string(c.multicolour0) + ", multicolour 1 " + std::to_string(c.multicolour1) +
                     (c.hiResOnly ? ", hi-res only" : "") + " (" + std::to_string(choice->charCount) +
                     " characters)\r",
                 gui::Buttons::Ok);
}

}  // namespace editor
