// Importing a picture as characters, tiles and map; exporting the map as a picture and as a
// character map.
#include <string>
#include <variant>

#include "editor/convert/map_export.h"
#include "editor/convert/picture_import.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/files/atomic_file.h"
#include "platform/gfx/bmp_writer.h"
#include "platform/gfx/picture_loader.h"
#include "platform/gui/typed_number.h"

namespace editor {

void Editor::importPicture() {
  if (!confirmDiscard()) return;
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + " - Load Image For Conversion..", "MapImage.bmp", "All files (*.*)|*.*"});
  if (path.empty()) return;
  const auto loaded = gfx::loadPicture(path);
  if (!std::holds_alternative<gfx::Image>(loaded)) return showError("ERROR: Cannot load image file\r");
  const gfx::Image& picture = std::get<gfx::Image>(loaded);
  switch (checkImportSize(picture.width(), picture.height())) {
    case ImportCheck::NoCells: return showError("ERROR: Cannot allocate enough memory\r");
    // A map of more than 65536 cells does not fit the editor's map.
    case ImportCheck::MapTooBig: return showError("ERROR: Image too big (Map data max 65536 bytes)\r");
    case ImportCheck::Ok: break;
  }
  const Edit step = edit("Import Picture");  // undo returns to the selections from before
  state_.selectedTile = 0;
  state_.selectedChar = 0;
  for (const std::string& message : importPictureInto(picture, document_->whole()).messages)
    showError(message.c_str());
  ui_.setValue(window_, id::kCopyCharTarget, doc().charCount);
  ui_.setValue(window_, id::kCopyTileTarget, doc().tileCount);
  resetMapView();
  refreshAll();
}

void Editor::exportMapPicture() {
  // A map without cells makes a picture without pixels, which no program can use.
  if (doc().mapWidth == 0 || doc().mapHeight == 0) return showError("ERROR: Map is empty\r");
  const gfx::Image picture = mapPicture(doc());
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Map As Image..", doc().name + "_exported_map.bmp",
                "All files (*.*)|*.*"});
  if (!gfx::saveBmp24(picture, path)) showError("ERROR: Cannot save file\r");
}

int Editor::askCharMapSide(const char* prompt, int largest) {
  for (;;) {
    const int value = gui::parseTypedNumber(ui_.inputBox(window_, "Save Charmap", prompt, std::to_string(largest)));
    if (value >= 1 && value <= largest) return value;
  }
}

void Editor::exportCharMap() {
  const int columns = 4 * doc().mapWidth, rows = 4 * doc().mapHeight;
  if (columns == 0 || rows == 0) return showError("ERROR: Cannot allocate memory for buffer\r");
  const std::vector<std::uint8_t> charMap = characterMap(doc());
  const int width = askCharMapSide("Charmap width?", columns);
  const int height = askCharMapSide("Charmap height?", rows);
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Character Map As..", doc().name + "_Charmap.bin",
                "All files (*.*)|*.*"});
  if (!files::writeFileAtomically(path, charMapRectangle(charMap, columns, width, height)))
    showError("ERROR: Cannot create file\r");
}

}  // namespace editor
