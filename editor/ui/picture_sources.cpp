// Pictures as emulators and pixel editors save them: the screen of a full-border screenshot or
// a part the user names, colours of another published C64 palette or, when the user agrees,
// the nearest colours; and shared colours chosen to suit a picture.
#include <cstdio>
#include <string>
#include <variant>

#include "editor/convert/auto_colours.h"
#include "editor/convert/palette_match.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

std::string hexColour(gfx::Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
  return text;
}

}  // namespace

std::optional<gfx::Image> Editor::askPicture(const char* titleSuffix, const std::optional<CropRect>& part) {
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
    if (!fitsInside(*part, picture)) {
      showError("ERROR: The part lies outside the image\r");
      return std::nullopt;
    }
    picture = cropPicture(picture, *part);
  } else if (const auto screen = screenshotScreen(picture)) {
    if (ui_.messageBox(window_, "Screenshot", "This is a full-border screenshot. Take only its 320 x 200 screen?",
                       gui::Buttons::YesNo) != gui::Answer::No)
      picture = cropPicture(picture, *screen);
  }
  return inEditorColours(picture);
}

std::optional<gfx::Image> Editor::inEditorColours(const gfx::Image& picture) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  if (const auto exact = exactPalette(colours)) {
    if (exact->editorPalette) return picture;
    ui_.messageBox(window_, kProgramName, "Image colours taken from the " + exact->name + " palette\r",
                   gui::Buttons::Ok);
    return inEditorPalette(picture, exact->numbers);
  }
  const NearestPalette nearest = nearestPalette(colours);
  const std::string question = "The image's colours are in no known C64 palette. The closest is " + nearest.name +
                               ", with colours up to " + std::to_string(nearest.largestDifference) +
                               " apart. Use its nearest colours?";
  // Declined, the picture goes on as it is and the conversion names its first foreign colour.
  if (ui_.messageBox(window_, "Palette", question, gui::Buttons::YesNo) == gui::Answer::No) return picture;
  if (nearest.merged) {
    showError(("ERROR: Colours " + hexColour(nearest.merged->first) + " and " + hexColour(nearest.merged->second) +
               " would both become C64 colour " + std::to_string(nearest.numbers.at(nearest.merged->first)) + "\r")
                  .c_str());
    return std::nullopt;
  }
  return inEditorPalette(picture, nearest.numbers);
}

void Editor::importPicturePart() {
  if (!confirmDiscard()) return;
  const std::string answer =
      ui_.inputBox(window_, kProgramName, "Import which part of the image (X,Y,W,H)?", "32,35,320,200");
  if (answer.empty()) return;
  const std::optional<CropRect> part = parseCropRect(answer);
  if (!part) return showError("ERROR: Give the part as X,Y,W,H\r");
  if (const auto picture = askPicture(" - Load Image For Conversion..", part)) importPreparedPicture(*picture);
}

void Editor::chooseColoursForPicture() {
  const std::string answer =
      ui_.inputBox(window_, kProgramName, "Use which part of the image (X,Y,W,H; empty for all)?", "");
  std::optional<CropRect> part;
  if (!answer.empty() && !(part = parseCropRect(answer))) return showError("ERROR: Give the part as X,Y,W,H\r");
  const auto picture = askPicture(" - Load Image For Colours..", part);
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
