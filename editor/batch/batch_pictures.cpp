// The batch run's picture commands: the import, and shared colours chosen for a picture.
#include <variant>

#include "editor/batch/batch_commands.h"
#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/operations/labels.h"
#include "editor/operations/pictures.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

PartialTiles partialTiles(const BatchStep& step) {
  return step.completeTiles ? PartialTiles::Complete : PartialTiles::LeaveOut;
}

}  // namespace

std::optional<gfx::Image> BatchCommands::picture(const BatchStep& step, bool showNotes, bool& ok) {
  ok = true;
  if (step.file.empty()) return std::nullopt;
  ok = false;
  const auto stop = [this](const Failure& failure) {
    fail(failure);
    return std::nullopt;
  };
  // A part may come from a picture larger than the map; the whole picture must fit it.
  if (!step.part)
    if (const auto failure = checkPictureFits(gfx::pictureSize(step.file), document_.data().tileWidth,
                                              document_.data().tileHeight))
      return stop(*failure);
  if (step.part)
    if (const auto failure = checkPartFits(gfx::pictureSize(step.file), *step.part)) return stop(*failure);
  auto loaded = loadedPicture(gfx::loadPicture(step.file));
  if (const auto* failure = std::get_if<Failure>(&loaded)) return stop(*failure);
  gfx::Image picture = std::move(std::get<gfx::Image>(loaded));
  if (step.part) {
    auto taken = pictureUsingPart(picture, *step.part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return stop(*failure);
    picture = std::move(std::get<gfx::Image>(taken));
  } else if (screenInBorder(picture) && showNotes) {
    // Without --crop the whole picture is taken. The import says so; the choice of colours before
    // it, asking the same, does not.
    say(std::string(kScreenshotQuestion) + " No");
  }
  return inEditorColours(step, picture, showNotes, ok);
}

std::optional<gfx::Image> BatchCommands::inEditorColours(const BatchStep& step, const gfx::Image& picture,
                                                         bool showNotes, bool& ok) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  std::optional<std::variant<EditorColours, Failure>> read;
  if (auto known = inKnownPalette(picture, colours))
    read = std::move(*known);
  else if (step.palette)
    read = inAnsweredColours(picture, colours, *step.palette);
  if (!read) {
    unanswered(step, paletteQuestion());
    return std::nullopt;
  }
  if (const auto* failure = std::get_if<Failure>(&*read)) {
    fail(*failure);
    return std::nullopt;
  }
  EditorColours& result = std::get<EditorColours>(*read);
  if (showNotes && !result.note.empty()) say(result.note);
  ok = true;
  return std::move(result.picture);
}

bool BatchCommands::import(const BatchStep& step) {
  bool ok = true;
  const auto converted = picture(step, true, ok);
  if (!converted) return ok;
  if (const auto failure =
          checkImport(*converted, document_.data().tileWidth, document_.data().tileHeight, partialTiles(step)))
    return fail(*failure);
  const Edit edit(document_, label::kImportPicture, {});
  const ImportResult result = importPicture(document_, *converted, partialTiles(step));
  for (const std::string& message : result.messages) say(message);
  // A makefile must not go on with a project whose later cells were dropped.
  return !result.failed && (!result.leftOut || step.allowTruncation);
}

bool BatchCommands::chooseColours(const BatchStep& step) {
  bool ok = true;
  const auto converted = picture(step, false, ok);
  if (!converted) return ok;
  const auto choice = chooseColoursAndSourceFor(*converted, document_.data().tileWidth, document_.data().tileHeight,
                                                partialTiles(step));
  if (const auto* failure = std::get_if<Failure>(&choice)) return fail(*failure);
  const ColourChoice& chosen = std::get<ColourChoice>(choice);
  {
    const Edit edit(document_, label::kChooseSharedColours, {});
    applyColourChoice(document_, chosen.colours);
    applyColourSource(document_, chosen);
  }
  say(colourChoiceReport(chosen));
  say(colourSourceReport(chosen));
  return true;
}

}  // namespace editor
