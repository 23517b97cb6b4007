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

// The numbering of colours in no known palette that the user chooses; its name, or nothing.
std::optional<std::string> askNumbering(CommandScope& s, const std::vector<gfx::Rgb>& colours,
                                        ColourNumbering& chosen) {
  const ColourNumbering structure = numberByStructure(colours);
  std::vector<NumberingChoice> choices = numberingChoices(colours, structure);
  if (choices.empty()) {
    s.ask.fail(Failure{structure.error, ""});
    return std::nullopt;
  }
  ChoiceQuestion question{"palette", "Palette", numberingChoiceQuestion(structure), {}, {}, paletteQuestion(), {}};
  for (const NumberingChoice& choice : choices) {
    question.labels.push_back(choice.label);
    question.names.push_back(choice.name);
  }
  question.refusal = [&colours](std::string_view name) -> MaybeFailure {
    const auto numbering = numberAsAnswered(colours, name);
    if (!numbering || numbering->error.empty()) return std::nullopt;
    return Failure{numbering->error, ""};
  };
  const auto index = s.ask.choice(question, 0);
  if (!index) return std::nullopt;
  chosen = std::move(choices[*index].numbering);
  return choices[*index].name;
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
  std::string key = s.pictures.decodedIdentity();
  // The picture as the part or the screenshot question leaves it.
  std::optional<gfx::Image> cut;
  if (part) {
    auto taken = pictureUsingPart(whole, *part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return s.ask.fail(*failure), nullptr;
    cut = std::move(std::get<gfx::Image>(taken));
    key += "\npart " + partKey(*part);
  } else if (const auto screen = screenInBorder(whole)) {
    const bool screenOnly = s.ask.yesNo({"screenshot", "Screenshot", kScreenshotQuestion, showNotes});
    if (screenOnly) cut = cropPicture(whole, *screen);
    key += screenOnly ? "\nscreen" : "\nwhole";
  }
  const gfx::Image& picture = cut ? *cut : whole;
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  std::optional<EditorColours> read = inKnownPalette(picture, colours);
  ColourNumbering numbering;
  if (!read) {
    const auto name = askNumbering(s, colours, numbering);
    if (!name) return nullptr;
    key += "\nnumbered " + *name;
  }
  PictureCache::Read* kept = s.pictures.decodedIdentity().empty() ? nullptr : s.pictures.find(key);
  if (!kept) {
    if (!read) read = EditorColours{inEditorPalette(picture, numbering.numbers), numbering.note};
    kept = &s.pictures.keep(key, std::move(read->picture), read->note);
  }
  if (showNotes && !kept->note.empty()) s.ask.tell(kept->note);
  return kept;
}

}  // namespace editor
