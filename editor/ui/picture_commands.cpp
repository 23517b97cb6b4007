// Importing a picture as characters, tiles and map, whole or a part of it, and choosing the
// shared colours that suit a picture.
#include <optional>
#include <string>

#include "editor/operations/labels.h"
#include "editor/operations/pictures.h"
#include "editor/ui/picture_commands.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr const char* kImportPartQuestion = "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?";
constexpr const char* kColoursPartQuestion = "Use which part of the image (X,Y,W,H or auto; empty for all)?";
constexpr const char* kPartFormatError = "ERROR: Give the part as X,Y,W,H or auto\r";

}  // namespace

void PictureCommands::importPicture() {
  if (!c_.dialogs.confirmDiscard()) return;
  if (const auto picture = askPicture(" - Load Image For Conversion..", std::nullopt, true))
    importPreparedPicture(*picture);
}

void PictureCommands::importPreparedPicture(const gfx::Image& picture) {
  const int tileWidth = c_.doc().tileWidth, tileHeight = c_.doc().tileHeight;
  // A picture refused here is reported before the user is asked about partial tiles.
  if (const auto failure = checkImport(picture, tileWidth, tileHeight)) return c_.dialogs.showFailure(*failure);
  PartialTiles partial = PartialTiles::LeaveOut;
  if (!fillsWholeTiles(picture.width(), picture.height(), tileWidth, tileHeight) &&
      c_.dialogs.confirm(kProgramName, partialTilesQuestion(picture, tileWidth, tileHeight)))
    partial = PartialTiles::Complete;
  // The answer changes the size of the map, so it needs its own check: 40 x 25 characters in tiles
  // of 4 x 4 make 10 x 7 tiles when completed, but 10 x 6 when the rest is left out.
  if (const auto failure = checkImport(picture, tileWidth, tileHeight, partial)) return c_.dialogs.showFailure(*failure);
  ImportResult result;
  {
    const Edit step = c_.edit(label::kImportPicture);  // undo returns to the selections from before
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // takes no arguments.
    result = editor::importPicture(c_.document, picture, partial);
    if (!result.failed) {
      c_.state.selectedTile = 0;
      c_.state.selectedChar = 0;
      // A count is one past the last index, so after an import of two characters the copy target
      // is 2, the first one not in use.
      c_.state.copyCharTarget = c_.doc().charCount;
      c_.state.copyTileTarget = c_.doc().tileCount;
      c_.state.restartMapView();
    }
  }
  // A failed import has its messages told too; the edit step has ended by then, so no dialog opens
  // inside it.
  for (const std::string& message : result.messages) c_.dialogs.tell(message);
}

void PictureCommands::importPicturePart() {
  if (!c_.dialogs.confirmDiscard()) return;
  const std::string answer = c_.ui.inputBox(c_.window, kProgramName, kImportPartQuestion, "auto").value_or("");
  if (answer.empty()) return;
  // Parsed before the file is asked for, so a mistyped part is reported without a file having to
  // be chosen.
  const std::optional<PartRequest> part = parsePartRequest(answer);
  if (!part) return c_.dialogs.tell(kPartFormatError);
  if (const auto picture = askPicture(" - Load Image For Conversion..", part, true)) importPreparedPicture(*picture);
}

void PictureCommands::chooseColoursForPicture() {
  const std::string answer = c_.ui.inputBox(c_.window, kProgramName, kColoursPartQuestion, "").value_or("");
  std::optional<PartRequest> part;
  // An empty answer skips the parse and leaves the part unset, which stands for the whole picture.
  if (!answer.empty() && !(part = parsePartRequest(answer))) return c_.dialogs.tell(kPartFormatError);
  // How the picture's colours were read is said by the import that follows, once.
  const auto picture = askPicture(" - Load Image For Colours..", part, false);
  if (!picture) return;
  // Worked out before the edit step opens, so a failure returns with the document untouched.
  const auto choice = chooseColoursFor(*picture);
  if (const auto* failure = std::get_if<Failure>(&choice)) return c_.dialogs.showFailure(*failure);
  {
    const Edit step = c_.edit(label::kChooseSharedColours);  // colours and hi-res go back together
    applyColourChoice(c_.document, std::get<ColourChoice>(choice).colours);
    // Sources 1 and 2 are the multicolours, which do not apply when the document is hi-res only; 0
    // and 3 stay as they are.
    if (c_.doc().hiResOnly && (c_.state.colourSource == 1 || c_.state.colourSource == 2)) c_.state.colourSource = 3;
  }
  c_.dialogs.tell(colourChoiceReport(std::get<ColourChoice>(choice)));
}

}  // namespace editor
