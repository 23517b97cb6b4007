// The batch run's picture commands: the import, and shared colours chosen for a picture.
#include <sys/stat.h>

#include <sstream>
#include <string>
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

// The file by what the system knows of it (a later step may have written it) and the step's
// choices of part and palette.
std::string pictureKey(const BatchStep& step) {
  struct stat info {};
  // Without a stat there is nothing to tell one state of the file from another, so the key is
  // empty, which picture() treats as matching no kept picture.
  if (stat(step.file.c_str(), &info) != 0) return {};
  std::ostringstream key;
  // Size and nanosecond time together catch a file rewritten under the same name during the run,
  // for instance by an earlier step that saved to it.
  key << step.file << '\n' << info.st_dev << ':' << info.st_ino << ':' << info.st_size << ':' << info.st_mtim.tv_sec
      << '.' << info.st_mtim.tv_nsec << '\n';
  // A rectangle is written as "8,8,32,32", a part without one as "screen", and no part at all
  // leaves the line empty, so the same file cut in different ways gets different keys.
  if (const auto& part = step.part)
    key << (part->rect ? std::to_string(part->rect->x) + "," + std::to_string(part->rect->y) + "," +
                             std::to_string(part->rect->width) + "," + std::to_string(part->rect->height)
                       : "screen");
  key << '\n' << step.palette.value_or("");
  return key.str();
}

}  // namespace

// Keeps one prepared picture, so that choosing colours for a file and then importing it reads and
// converts it once. A null result has two meanings told apart by ok: true when the step names no
// file, false when something failed and was reported. The pointer is into prepared_ and holds only
// until the next call prepares another picture.
BatchCommands::Prepared* BatchCommands::picture(const BatchStep& step, bool showNotes, bool& ok) {
  ok = true;
  if (step.file.empty()) return nullptr;
  ok = false;
  // A part may come from a picture larger than the map; the whole picture must fit it.
  const std::optional<gfx::PictureSize> size = gfx::pictureSize(step.file);
  // This is checked on every call, even for a kept picture, because the limit depends on the
  // document's tile size, which is not in the key.
  if (const MaybeFailure failure = step.part ? checkPartFits(size, *step.part)
                                             : checkPictureFits(size, document_.data().tileWidth, document_.data().tileHeight))
    return fail(*failure), nullptr;
  const std::string key = pictureKey(step);
  if (!prepared_ || key.empty() || prepared_->key != key) {
    // A failed preparation leaves prepared_ empty, so the earlier picture is gone too and the next
    // call starts afresh.
    prepared_ = prepare(step);
    if (!prepared_) return nullptr;
    prepared_->key = key;
  }
  // The notes are kept with the picture, so an import still says them when a silent call for the
  // colours did the preparing.
  if (showNotes)
    for (const std::string& note : prepared_->notes) say(note);
  ok = true;
  return &*prepared_;
}

// Load, cut, renumber, then divide into cells: each stage works on the result of the one before,
// and the first failure ends it with nothing prepared.
std::optional<BatchCommands::Prepared> BatchCommands::prepare(const BatchStep& step) {
  auto loaded = loadedPicture(gfx::loadPicture(step.file));
  if (const auto* failure = std::get_if<Failure>(&loaded)) return fail(*failure), std::nullopt;
  Prepared prepared;
  gfx::Image picture = std::move(std::get<gfx::Image>(loaded));
  if (step.part) {
    auto taken = pictureUsingPart(picture, *step.part);
    if (const auto* failure = std::get_if<Failure>(&taken)) return fail(*failure), std::nullopt;
    picture = std::move(std::get<gfx::Image>(taken));
  } else if (screenInBorder(picture)) {
    // Without --crop the whole picture is taken. The import says so; the choice of colours before
    // it, asking the same, does not.
    prepared.notes.push_back(std::string(kScreenshotQuestion) + " No");
  }
  auto numbered = inEditorColours(step, picture, prepared.notes);
  if (!numbered) return std::nullopt;
  prepared.picture = std::move(*numbered);
  // The cells are built from the picture's final place in prepared; numbered has been moved from
  // by now.
  prepared.cells.emplace(prepared.picture);
  return prepared;
}

std::optional<gfx::Image> BatchCommands::inEditorColours(const BatchStep& step, const gfx::Image& picture,
                                                         std::vector<std::string>& notes) {
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  std::optional<std::variant<EditorColours, Failure>> read;
  // A known palette found in the picture wins over the one the step names. Only when neither is
  // there does read stay empty and the palette question count as unanswered.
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
  if (!result.note.empty()) notes.push_back(result.note);
  return std::move(result.picture);
}

bool BatchCommands::import(const BatchStep& step) {
  bool ok = true;
  Prepared* const prepared = picture(step, true, ok);
  // No picture is a success when the step named no file, so ok is handed on as it is.
  if (!prepared) return ok;
  // A picture that cannot be imported is refused before the Edit below exists.
  if (const auto failure = checkImport(prepared->picture, document_.data().tileWidth, document_.data().tileHeight,
                                       partialTiles(step)))
    return fail(*failure);
  const Edit edit(document_, label::kImportPicture, {});
  const ImportResult result = importPicture(document_, *prepared->cells, partialTiles(step));
  for (const std::string& message : result.messages) say(message);
  // A makefile must not go on with a project whose later cells were dropped.
  return !result.failed && (!result.leftOut || step.allowTruncation);
}

// Shares picture() with import but asks for no notes, so they are left for the import to say.
bool BatchCommands::chooseColours(const BatchStep& step) {
  bool ok = true;
  Prepared* const prepared = picture(step, false, ok);
  if (!prepared) return ok;
  const auto choice = chooseColoursAndSourceFor(*prepared->cells, document_.data().tileWidth,
                                                document_.data().tileHeight, partialTiles(step));
  if (const auto* failure = std::get_if<Failure>(&choice)) return fail(*failure);
  const ColourChoice& chosen = std::get<ColourChoice>(choice);
  {
    // Colours and source are applied under one Edit, whose block ends before the reports are said.
    const Edit edit(document_, label::kChooseSharedColours, {});
    applyColourChoice(document_, chosen.colours);
    applyColourSource(document_, chosen);
  }
  say(colourChoiceReport(chosen));
  say(colourSourceReport(chosen));
  return true;
}

}  // namespace editor
