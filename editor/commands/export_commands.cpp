// Exports for other tools: the map as a picture and as a character map, every table as
// assembler source or as a C header and source.
#include "editor/commands/export_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/component_commands.h"
#include "editor/operations/answers.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"

namespace editor {
namespace {

// A table that can be cut to a rectangle. `part` takes the width before the height; `suffix` and
// `prgName` are both appended to the document's name.
struct MapTableFormat {
  std::vector<std::uint8_t> (*part)(const ProjectData&, int, int);
  const char* caption;
  const char* suffix;
  const char* prgName;
};
// Indexed by MapTable without a check, so the rows must keep its order: Chars is 0, Colours is 1.
const MapTableFormat kMapTables[] = {
    {charMapPart, " - Save Character Map As..", "_Charmap.bin", "_Charmap.prg"},
    {colourMapPart, " - Save Colour Map As..", "_Colourmap.bin", "_Colourmap.prg"},
};

// The rectangle of the table from the map's top left that the user asks for.
std::optional<std::vector<std::uint8_t>> askRectangle(CommandScope& s, const MapTableFormat& table) {
  // Checked before the size is used as limit and proposal. A failure is reported here, so for
  // callers an empty result means only that they should stop, whether the check failed or a
  // question was cancelled.
  if (const auto failure = checkCharMap(s.doc())) {
    s.ask.fail(*failure);
    return std::nullopt;
  }
  const CharMapSize size = charMapSize(s.doc());
  // Makes a parser bound to the limit of one side. `largest` is captured by value because the
  // parser is used after the call that made it has returned.
  const auto side = [](int largest) {
    return [largest](std::string_view answer) { return parseCharMapSide(answer, largest); };
  };
  const auto width =
      s.ask.number({"width", "Save Charmap", kCharMapWidthPrompt, side(size.columns)}, std::to_string(size.columns));
  if (!width) return std::nullopt;
  const auto height =
      s.ask.number({"height", "Save Charmap", kCharMapHeightPrompt, side(size.rows)}, std::to_string(size.rows));
  if (!height) return std::nullopt;
  return table.part(s.doc(), *width, *height);
}

}  // namespace

void exportMapPictureCommand(CommandScope& s, int) {
  // Checked before the file question, so a map that cannot become a picture is reported without
  // asking for a name.
  if (!succeeded(s, checkMapPicture(s.doc()))) return;
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + " - Save Map As Image..",
                                       s.doc().name + "_exported_map.bmp", "All files (*.*)|*.*"});
  succeeded(s, saveMapPicture(s.doc(), path));
}

// The plain export writes even to an empty name, and says it could not.
void exportCharMapCommand(CommandScope& s, int which) {
  const MapTableFormat& table = kMapTables[which];
  const auto rectangle = askRectangle(s, table);
  if (!rectangle) return;
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + table.caption,
                                       s.doc().name + table.suffix, "All files (*.*)|*.*"});
  succeeded(s, saveBytes(path, *rectangle));
}

void exportCharMapPrgCommand(CommandScope& s, int which) {
  const MapTableFormat& table = kMapTables[which];
  // The questions come in the order width, height, address, file, the last two from savePrg().
  // `rectangle` lives through the whole call, which only views its bytes.
  if (const auto rectangle = askRectangle(s, table)) savePrg(s, *rectangle, s.doc().name + table.prgName);
}

void exportAssemblerCommand(CommandScope& s, int) {
  std::optional<AsmDialect> dialect;
  // Asks again until the answer names a dialect. A cancelled question is turned into an empty
  // answer, and that leaves the command, so `dialect` holds a value once the loop is done.
  while (!dialect) {
    const std::string answer = s.ask.text({"dialect", kProgramName, kAsmDialectPrompt}, "acme").value_or("");
    if (answer.empty()) return;
    dialect = parseAsmDialect(answer);
  }
  const std::string segment = s.ask.setting("segment", kDefaultAsmSegment);
  const std::string path =
      s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + " - Save Assembler Source As..",
                  s.doc().name + ".asm", "Assembler source (.asm)|*.asm|All files (*.*)|*.*"});
  if (!path.empty()) succeeded(s, saveAssemblerSource(s.document, *dialect, segment, path));
}

void exportCHeaderCommand(CommandScope& s, int) {
  // One path is asked for though two files result: the header is named here, and the .c file with
  // the tables goes beside it.
  const std::string path = s.ask.file(
      {FileQuestion::Purpose::Save, std::string(kProgramName) + " - Save C Header As.. (its tables go into a .c beside it)",
       s.doc().name + ".h", "C header (.h)|*.h|All files (*.*)|*.*"});
  if (!path.empty()) succeeded(s, saveCSources(s.document, path));
}

}  // namespace editor
