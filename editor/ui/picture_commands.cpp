// Importing a picture as characters, tiles and map; exporting the map as a picture and as a
// character map.
#include <optional>
#include <string>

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
namespace {

constexpr const char* kTooBig = "ERROR: Image too big (Map data max 65536 bytes)\r";

}  // namespace

void Editor::importPicture() {
  if (!confirmDiscard()) return;
  if (const auto picture = askPicture(" - Load Image For Conversion..", std::nullopt, true))
    importPreparedPicture(*picture);
}

bool Editor::pictureFitsMap(const std::string& path) {
  // Read from the header alone, so a picture far too big is refused before any pixel is decoded.
  const std::optional<gfx::PictureSize> size = gfx::pictureSize(path);
  if (size && checkImportSize(size->width, size->height) == ImportCheck::MapTooBig) {
    showError(kTooBig);
    return false;
  }
  return true;
}

void Editor::importPreparedPicture(const gfx::Image& picture) {
  switch (checkImportSize(picture.width(), picture.height())) {
    case ImportCheck::NoCells: return showError("ERROR: Cannot allocate enough memory\r");
    // A map of more than 65536 cells does not fit the editor's map.
    case ImportCheck::MapTooBig: return showError(kTooBig);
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
    const std::string answer = ui_.inputBox(window_, "Save Charmap", prompt, std::to_string(largest)).value_or("");
    const int value = gui::parseTypedNumber(answer);
    if (value >= 1 && value <= largest) return value;
  }
}

std::optional<std::vector<std::uint8_t>> Editor::askCharMapRectangle() {
  const int columns = 4 * doc().mapWidth, rows = 4 * doc().mapHeight;
  if (columns == 0 || rows == 0) {
    showError("ERROR: Cannot allocate memory for buffer\r");
    return std::nullopt;
  }
  const std::vector<std::uint8_t> charMap = characterMap(doc());
  const int width = askCharMapSide("Charmap width?", columns);
  const int height = askCharMapSide("Charmap height?", rows);
  return charMapRectangle(charMap, columns, width, height);
}

void Editor::exportCharMap() {
  const auto rectangle = askCharMapRectangle();
  if (!rectangle) return;
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Character Map As..", doc().name + "_Charmap.bin",
                "All files (*.*)|*.*"});
  if (!files::writeFileAtomically(path, *rectangle)) showError("ERROR: Cannot create file\r");
}

}  // namespace editor
