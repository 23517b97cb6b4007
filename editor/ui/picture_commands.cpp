// Importing a picture as characters, tiles and map; exporting the map as a picture and as a
// character map.
#include <optional>
#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"
#include "editor/operations/labels.h"
#include "editor/operations/pictures.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::importPicture() {
  if (!confirmDiscard()) return;
  if (const auto picture = askPicture(" - Load Image For Conversion..", std::nullopt, true))
    importPreparedPicture(*picture);
}

void Editor::importPreparedPicture(const gfx::Image& picture) {
  if (const auto failure = checkImport(picture)) return showFailure(*failure);
  const Edit step = edit(label::kImportPicture);  // undo returns to the selections from before
  state_.selectedTile = 0;
  state_.selectedChar = 0;
  for (const std::string& message : editor::importPicture(*document_, picture).messages) showError(message.c_str());
  ui_.setValue(window_, id::kCopyCharTarget, doc().charCount);
  ui_.setValue(window_, id::kCopyTileTarget, doc().tileCount);
  resetMapView();
}

void Editor::exportMapPicture() {
  if (const auto failure = checkMapPicture(doc())) return showFailure(*failure);
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Map As Image..", doc().name + "_exported_map.bmp",
                "All files (*.*)|*.*"});
  if (const auto failure = saveMapPicture(doc(), path)) showFailure(*failure);
}

std::optional<std::vector<std::uint8_t>> Editor::askCharMapRectangle() {
  if (const auto failure = checkCharMap(doc())) {
    showFailure(*failure);
    return std::nullopt;
  }
  const CharMapSize size = charMapSize(doc());
  const auto side = [](int largest) {
    return [largest](std::string_view answer) { return parseCharMapSide(answer, largest); };
  };
  const int width = askNumber("Save Charmap", kCharMapWidthPrompt, size.columns, side(size.columns));
  const int height = askNumber("Save Charmap", kCharMapHeightPrompt, size.rows, side(size.rows));
  return charMapPart(doc(), width, height);
}

void Editor::exportCharMap() {
  const auto rectangle = askCharMapRectangle();
  if (!rectangle) return;
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Character Map As..", doc().name + "_Charmap.bin",
                "All files (*.*)|*.*"});
  if (const auto failure = saveBytes(path, *rectangle)) showFailure(*failure);
}

}  // namespace editor
