#include "editor/commands/picture_reading.h"

#include <string>
#include <variant>
#include <vector>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/operations/pictures.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

std::string partKey(const PartRequest& part) {
  if (!part.rect) return "screen";
  return std::to_string(part.rect->x) + "," + std::to_string(part.rect->y) + "," + std::to_string(part.rect->width) +
         "," + std::to_string(part.rect->height);
}

// The numbering of colours in no known palette that the user chooses, and its name; nothing
// when none is chosen or it cannot number them (the user has been told). Batch mode names it
// (the structure or a palette); the window offers those that number the colours, in a list.
std::optional<std::string> askNumbering(CommandScope& s, const std::vector<gfx::Rgb>& colours,
                                        ColourNumbering& chosen) {
  const std::string named = s.ask.setting("palette", "");
  if (!named.empty()) {
    auto numbering = numberAsAnswered(colours, named);
    if (numbering && !numbering->error.empty()) return s.ask.fail(Failure{numbering->error, ""}), std::nullopt;
    if (numbering) {
      chosen = std::move(*numbering);
      return named;
    }
  }
  const ColourNumbering structure = numberByStructure(colours);
  std::vector<NumberingChoice> choices = numberingChoices(colours, structure);
  if (choices.empty()) return s.ask.fail(Failure{structure.error, ""}), std::nullopt;
  ChoiceQuestion question{"palette", "Palette", numberingChoiceQuestion(structure), {}, paletteQuestion()};
  for (const NumberingChoice& choice : choices) question.labels.push_back(choice.label);
  const auto index = s.ask.choice(question, 0);
  if (!index) return std::nullopt;
  chosen = std::move(choices[*index].numbering);
  return choices[*index].name;
}

// The picture's part (or screen, or all of it) in the editor's palette, kept in the cache under
// the region and how its colours were read.
PictureCache::Read* readColours(CommandScope& s, const gfx::Image& whole, const std::optional<PartRequest>& part,
                                const std::optional<CropRect>& screen, const std::string& region) {
  std::optional<gfx::Image> cut;
  if (part) {
    auto taken = pictureUsingPart(whole, *part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return s.ask.fail(*failure), nullptr;
    cut = std::move(std::get<gfx::Image>(taken));
  } else if (screen) {
    cut = cropPicture(whole, *screen);
  }
  const gfx::Image& picture = cut ? *cut : whole;
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  if (std::optional<EditorColours> known = inKnownPalette(picture, colours))
    return &s.pictures.keep(region + "\nknown", std::move(known->picture), known->note);
  ColourNumbering numbering;
  const auto name = askNumbering(s, colours, numbering);
  if (!name) return nullptr;
  const std::string key = region + "\nnumbered " + *name;
  if (PictureCache::Read* read = s.pictures.decodedIdentity().empty() ? nullptr : s.pictures.find(key)) return read;
  return &s.pictures.keep(key, inEditorPalette(picture, numbering.numbers), numbering.note);
}

}  // namespace

PictureCache::Read* askPicture(CommandScope& s, const char* titleSuffix, const std::optional<PartRequest>& part,
                               bool showNotes) {
  const std::string path = s.ask.file(
      {FileQuestion::Purpose::Open, std::string(kProgramName) + titleSuffix, "MapImage.bmp", "All files (*.*)|*.*"});
  if (path.empty()) return nullptr;
  // A part may come from a picture larger than the map; the whole picture must fit it.
  const auto size = gfx::pictureSize(path);
  if (!succeeded(s, part ? checkPartFits(size, *part) : checkPictureFits(size, s.doc().tileWidth, s.doc().tileHeight)))
    return nullptr;
  auto decoded = s.pictures.decoded(path);
  if (const auto* failure = std::get_if<Failure>(&decoded)) return s.ask.fail(*failure), nullptr;
  const gfx::Image& whole = *std::get<const gfx::Image*>(decoded);
  // What the part or the screenshot question takes of the picture.
  std::string region = s.pictures.decodedIdentity();
  std::optional<CropRect> screen;
  if (part) {
    region += "\npart " + partKey(*part);
  } else if ((screen = screenInBorder(whole))) {
    if (!s.ask.yesNo({"screenshot", "Screenshot", kScreenshotQuestion, showNotes})) screen.reset();
    region += screen ? "\nscreen" : "\nwhole";
  }
  // The picture read before under the same answers is taken as it was: a picture in a known
  // palette needs no answer, one in none the numbering named.
  const bool kept = !s.pictures.decodedIdentity().empty();
  const std::string named = s.ask.setting("palette", "");
  PictureCache::Read* read = kept ? s.pictures.find(region + "\nknown") : nullptr;
  if (!read && kept && !named.empty()) read = s.pictures.find(region + "\nnumbered " + named);
  if (!read) read = readColours(s, whole, part, screen, region);
  if (!read) return nullptr;
  if (showNotes && !read->note.empty()) s.ask.tell(read->note);
  return read;
}

}  // namespace editor
