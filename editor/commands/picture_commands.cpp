// Importing a picture as characters, tiles and map, whole or a part of it, and choosing the
// shared colours that suit a picture.
#include "editor/commands/picture_commands.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/commands/picture_cache.h"
#include "editor/commands/picture_reading.h"
#include "editor/operations/labels.h"
#include "editor/operations/pictures.h"

namespace editor {
namespace {

constexpr const char* kImportTitle = " - Load Image For Conversion..";
constexpr const char* kImportPartQuestion = "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?";
constexpr const char* kColoursPartQuestion = "Use which part of the image (X,Y,W,H or auto; empty for all)?";
constexpr const char* kPartFormatError = "ERROR: Give the part as X,Y,W,H or auto\r";

// Whether the tiles the picture fills only in part are completed, asked when there are such.
PartialTiles askPartialTiles(CommandScope& s, const gfx::Image& picture) {
  const int tileWidth = s.doc().tileWidth, tileHeight = s.doc().tileHeight;
  if (fillsWholeTiles(picture.width(), picture.height(), tileWidth, tileHeight)) return PartialTiles::LeaveOut;
  return s.ask.yesNo({"partial-tiles", kProgramName, partialTilesQuestion(picture, tileWidth, tileHeight)})
             ? PartialTiles::Complete
             : PartialTiles::LeaveOut;
}

void importRead(CommandScope& s, PictureCache::Read& read) {
  const int tileWidth = s.doc().tileWidth, tileHeight = s.doc().tileHeight;
  if (!succeeded(s, checkImport(read.picture, tileWidth, tileHeight))) return;
  const PartialTiles partial = askPartialTiles(s, read.picture);
  if (!succeeded(s, checkImport(read.picture, tileWidth, tileHeight, partial))) return;
  ImportResult result;
  {
    const Edit step = s.edit(label::kImportPicture);  // undo returns to the selections from before
    result = importPicture(s.document, read.cells, partial);
    if (!result.failed) {
      s.workspace.restartCharSelection();
      s.workspace.restartTileSelection();
      s.workspace.restartMapView();
    }
  }
  for (const std::string& message : result.messages) s.ask.tell(message);
  // A makefile must not go on with a project whose later cells were dropped.
  if (result.failed || (result.leftOut && s.ask.setting("allow-truncation", "yes") != "yes")) s.ask.failed();
}

// The part the answer names; nothing (after saying so) for one that does not read.
std::optional<std::optional<PartRequest>> partAnswered(CommandScope& s, const std::string& answer) {
  if (answer.empty()) return std::optional<PartRequest>();
  if (auto part = parsePartRequest(answer)) return std::optional<PartRequest>(part);
  s.ask.tell(kPartFormatError);
  return std::nullopt;
}

}  // namespace

void importPictureCommand(CommandScope& s, int) {
  if (!changesMayGo(s)) return;
  if (PictureCache::Read* read = askPicture(s, kImportTitle, std::nullopt, true)) importRead(s, *read);
}

void importPicturePartCommand(CommandScope& s, int) {
  if (!changesMayGo(s)) return;
  const std::string answer = s.ask.text({"part", kProgramName, kImportPartQuestion}, "auto").value_or("");
  if (answer.empty()) return;
  const auto part = partAnswered(s, answer);
  if (!part) return;
  if (PictureCache::Read* read = askPicture(s, kImportTitle, *part, true)) importRead(s, *read);
}

void chooseColoursCommand(CommandScope& s, int) {
  const auto part = partAnswered(s, s.ask.text({"part", kProgramName, kColoursPartQuestion}, "").value_or(""));
  if (!part) return;
  // How the picture's colours were read is said by the import that follows, once.
  PictureCache::Read* read = askPicture(s, " - Load Image For Colours..", *part, false);
  if (!read) return;
  const auto choice = chooseColoursFor(read->picture);
  if (const auto* failure = std::get_if<Failure>(&choice)) return s.ask.fail(*failure);
  {
    const Edit step = s.edit(label::kChooseSharedColours);  // colours and hi-res go back together
    applyColourChoice(s.document, std::get<ColourChoice>(choice).colours);
  }
  s.ask.tell(colourChoiceReport(std::get<ColourChoice>(choice)));
}

// As above for the import after it, with its part, and where the colours live for the picture.
void chooseColoursAndSourceCommand(CommandScope& s, int) {
  const auto part = partAnswered(s, s.ask.setting("part", ""));
  if (!part) return;
  PictureCache::Read* read = askPicture(s, " - Load Image For Colours..", *part, false);
  if (!read) return;
  const PartialTiles partial =
      s.ask.setting("partial-tiles", "no") == "yes" ? PartialTiles::Complete : PartialTiles::LeaveOut;
  const auto choice = chooseColoursAndSourceFor(read->cells, s.doc().tileWidth, s.doc().tileHeight, partial);
  if (const auto* failure = std::get_if<Failure>(&choice)) return s.ask.fail(*failure);
  const ColourChoice& chosen = std::get<ColourChoice>(choice);
  {
    const Edit step = s.edit(label::kChooseSharedColours);
    applyColourChoice(s.document, chosen.colours);
    applyAttributeSource(s.document, chosen);
  }
  s.ask.tell(colourChoiceReport(chosen));
  s.ask.tell(attributeSourceReport(chosen));
}

}  // namespace editor
