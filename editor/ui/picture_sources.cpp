// Pictures as emulators and pixel editors save them: the screen of a full-border screenshot or
// a part the user names, colours of another published C64 palette or, as the user chooses,
// numbered by the C64's colour structure or through one palette; and shared colours chosen to
// suit a picture.
#include <string>
#include <variant>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/operations/labels.h"
#include "editor/operations/pictures.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

constexpr const char* kImportPartQuestion = "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?";
constexpr const char* kColoursPartQuestion = "Use which part of the image (X,Y,W,H or auto; empty for all)?";
constexpr const char* kPartFormatError = "ERROR: Give the part as X,Y,W,H or auto\r";

}  // namespace

std::optional<gfx::Image> Editor::askPicture(const char* titleSuffix, const std::optional<PartRequest>& part,
                                             bool showNotes) {
  const std::string path =
      ui_.openFileDialog(window_, {std::string(kProgramName) + titleSuffix, "MapImage.bmp", "All files (*.*)|*.*"});
  if (path.empty()) return std::nullopt;
  // A part may come from a picture larger than the map; the whole picture must fit it.
  const auto failed = [this](const Failure& failure) {
    showFailure(failure);
    return std::nullopt;
  };
  if (!part)
    if (const auto failure = checkPictureFits(gfx::pictureSize(path))) return failed(*failure);
  auto loaded = loadedPicture(gfx::loadPicture(path));
  if (const auto* failure = std::get_if<Failure>(&loaded)) return failed(*failure);
  gfx::Image picture = std::move(std::get<gfx::Image>(loaded));
  if (part) {
    auto taken = pictureUsingPart(picture, *part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return failed(*failure);
    picture = std::move(std::get<gfx::Image>(taken));
  } else if (const auto screen = screenInBorder(picture)) {
    if (ui_.messageBox(window_, "Screenshot", kScreenshotQuestion, gui::Buttons::YesNo) != gui::Answer::No)
      picture = cropPicture(picture, *screen);
  }
  return inEditorColours(picture, showNotes);
}

std::optional<gfx::Image> Editor::inEditorColours(const gfx::Image& picture, bool showNotes) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  std::optional<std::variant<EditorColours, Failure>> read;
  if (auto known = inKnownPalette(picture, colours)) read = std::move(*known);
  while (!read) {
    const std::string answer = ui_.inputBox(window_, "Palette", paletteQuestion(), kStructureAnswer).value_or("");
    if (answer.empty()) return std::nullopt;
    read = inAnsweredColours(picture, colours, answer);
  }
  if (const auto* failure = std::get_if<Failure>(&*read)) {
    showFailure(*failure);
    return std::nullopt;
  }
  EditorColours& result = std::get<EditorColours>(*read);
  if (showNotes && !result.note.empty()) ui_.messageBox(window_, kProgramName, result.note, gui::Buttons::Ok);
  return std::move(result.picture);
}

void Editor::importPicturePart() {
  if (!confirmDiscard()) return;
  const std::string answer = ui_.inputBox(window_, kProgramName, kImportPartQuestion, "auto").value_or("");
  if (answer.empty()) return;
  const std::optional<PartRequest> part = parsePartRequest(answer);
  if (!part) return showError(kPartFormatError);
  if (const auto picture = askPicture(" - Load Image For Conversion..", part, true)) importPreparedPicture(*picture);
}

void Editor::chooseColoursForPicture() {
  const std::string answer = ui_.inputBox(window_, kProgramName, kColoursPartQuestion, "").value_or("");
  std::optional<PartRequest> part;
  if (!answer.empty() && !(part = parsePartRequest(answer))) return showError(kPartFormatError);
  // How the picture's colours were read is said by the import that follows, once.
  const auto picture = askPicture(" - Load Image For Colours..", part, false);
  if (!picture) return;
  const auto choice = chooseColoursFor(*picture);
  if (const auto* failure = std::get_if<Failure>(&choice)) return showFailure(*failure);
  {
    const Edit step = edit(label::kChooseSharedColours);  // colours and hi-res go back together
    applyColourChoice(*document_, std::get<ColourChoice>(choice).colours);
    showSharedColours();
    ui_.setValue(window_, id::kHiResOnly, doc().hiResOnly ? 1 : 0);
    showHiResOnly();
  }
  ui_.messageBox(window_, kProgramName, colourChoiceReport(std::get<ColourChoice>(choice)), gui::Buttons::Ok);
}

}  // namespace editor
