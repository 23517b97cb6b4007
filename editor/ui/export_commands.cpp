// Exports for other tools: the map as a picture and as a character map, every table as
// assembler source or as a C header and source, and any raw binary as a PRG file with its load
// address.
#include "editor/ui/export_commands.h"

#include "editor/operations/answers.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"
#include "editor/ui/main_layout.h"

namespace editor {

// checkMapPicture runs before the dialog, so a map that cannot be exported gives its message
// without a file name being asked for first.
void ExportCommands::exportMapPicture() {
  if (const auto failure = checkMapPicture(c_.doc())) return c_.dialogs.showFailure(*failure);
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + " - Save Map As Image..", c_.doc().name + "_exported_map.bmp",
                  "All files (*.*)|*.*"});
  if (const auto failure = saveMapPicture(c_.doc(), path)) c_.dialogs.showFailure(*failure);
}

// Shared by the four character and colour map exports: part is the function that cuts the bytes
// out, so both maps put the same questions. An empty result means checkCharMap refused and its
// message has been shown, so callers just return.
std::optional<std::vector<std::uint8_t>> ExportCommands::askCharMapRectangle(MapPart part) {
  if (const auto failure = checkCharMap(c_.doc())) {
    c_.dialogs.showFailure(*failure);
    return std::nullopt;
  }
  const CharMapSize size = charMapSize(c_.doc());
  // Builds one answer parser per question, each tied to its own limit. The inner lambda copies
  // largest, because it is used after the call that made it has returned.
  const auto side = [](int largest) {
    return [largest](std::string_view answer) { return parseCharMapSide(answer, largest); };
  };
  const int width = c_.dialogs.askNumber("Save Charmap", kCharMapWidthPrompt, size.columns, side(size.columns));
  const int height = c_.dialogs.askNumber("Save Charmap", kCharMapHeightPrompt, size.rows, side(size.rows));
  return part(c_.doc(), width, height);
}

// The rectangle is settled before the file dialog opens, so a refused map never leads to a
// question about a file name.
void ExportCommands::saveMapPart(MapPart part, const char* caption, const char* suffix) {
  const auto rectangle = askCharMapRectangle(part);
  if (!rectangle) return;
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + caption, c_.doc().name + suffix, "All files (*.*)|*.*"});
  if (const auto failure = saveBytes(path, *rectangle)) c_.dialogs.showFailure(*failure);
}

void ExportCommands::exportCharMap() { saveMapPart(charMapPart, " - Save Character Map As..", "_Charmap.bin"); }

void ExportCommands::exportColourMap() { saveMapPart(colourMapPart, " - Save Colour Map As..", "_Colourmap.bin"); }

void ExportCommands::exportAssembler() {
  std::optional<AsmDialect> dialect;
  // An unknown name leaves dialect empty and the question comes again: "dasm" then "ca65" asks
  // twice. Cancel and an empty answer both become "" here and are the one way out without a
  // dialect.
  while (!dialect) {
    const std::string answer = c_.ui.inputBox(c_.window, kProgramName, kAsmDialectPrompt, "acme").value_or("");
    if (answer.empty()) return;
    dialect = parseAsmDialect(answer);
  }
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + " - Save Assembler Source As..", c_.doc().name + ".asm",
                  "Assembler source (.asm)|*.asm|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveAssemblerSource(c_.document, *dialect, kDefaultAsmSegment, path))
    c_.dialogs.showFailure(*failure);
}

// One path is asked for, the header's; saveCSources works out the .c file beside it and refuses a
// header that is itself named .c.
void ExportCommands::exportCHeader() {
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + " - Save C Header As.. (its tables go into a .c beside it)",
                  c_.doc().name + ".h", "C header (.h)|*.h|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveCSources(c_.document, path)) c_.dialogs.showFailure(*failure);
}

// The address comes first and the file is built before the save dialog, so data that does not fit
// is reported before a name is asked for. Example: 16 bytes at $FFF8 would end at $10007, past
// $FFFF.
void ExportCommands::savePrg(std::span<const std::uint8_t> bytes, const std::string& defaultName) {
  const auto address = c_.dialogs.askNumberOrNothing(kProgramName, kLoadAddressPrompt, "$2000", parseLoadAddress);
  if (!address) return;
  const auto file = prgBytes(bytes, *address);
  // Past this return the variant holds the bytes, which the std::get below relies on.
  if (const auto* failure = std::get_if<Failure>(&file)) return c_.dialogs.showFailure(*failure);
  const std::string path = c_.ui.saveFileDialog(
      c_.window,
      {std::string(kProgramName) + " - Save PRG File As..", defaultName, "C64 program (.prg)|*.prg|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveBytes(path, std::get<std::vector<std::uint8_t>>(file))) c_.dialogs.showFailure(*failure);
}

void ExportCommands::saveComponentPrg(Component component) {
  std::string name = c_.doc().name + componentFormat(component).fileSuffix;
  // "level_Charset.bin" becomes "level_Charset.prg". A suffix whose extension is not four
  // characters long, dot included, would be cut in the wrong place.
  name.replace(name.size() - 4, 4, ".prg");  // every suffix ends in ".bin"
  savePrg(componentBytes(c_.doc(), component), name);
}

void ExportCommands::exportCharMapPrg() {
  // savePrg gets a view, not a copy; rectangle lives until the end of the if statement and so
  // outlasts the call.
  if (const auto rectangle = askCharMapRectangle(charMapPart)) savePrg(*rectangle, c_.doc().name + "_Charmap.prg");
}

void ExportCommands::exportColourMapPrg() {
  if (const auto rectangle = askCharMapRectangle(colourMapPart)) savePrg(*rectangle, c_.doc().name + "_Colourmap.prg");
}

}  // namespace editor
