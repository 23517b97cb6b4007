// Exports for other tools: every table as assembler source or as a C header, and any raw
// binary as a PRG file with its load address.
#include <algorithm>
#include <cctype>
#include <string>

#include "editor/convert/export_tables.h"
#include "editor/convert/prg_file.h"
#include "editor/convert/source_export.h"
#include "editor/ui/editor.h"
#include "editor/ui/main_layout.h"
#include "platform/files/atomic_file.h"
#include "platform/gui/typed_number.h"

namespace editor {
namespace {

bool writeText(const std::string& path, const std::string& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return files::writeFileAtomically(path, std::span(bytes, text.size()));
}

}  // namespace

void Editor::exportAssembler() {
  std::optional<AsmDialect> dialect;
  while (!dialect) {
    const std::string answer =
        ui_.inputBox(window_, kProgramName, "Assembler (acme, 64tass, ca65 or kickass)?", "acme").value_or("");
    if (answer.empty()) return;
    dialect = parseAsmDialect(answer);
  }
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Assembler Source As..", doc().name + ".asm",
                "Assembler source (.asm)|*.asm|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (!writeText(path, assemblerSource(exportContent(doc(), trigMapOn()), *dialect)))
    showError("ERROR: Cannot create file\r");
}

void Editor::exportCHeader() {
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save C Header As..", doc().name + ".h",
                "C header (.h)|*.h|All files (*.*)|*.*"});
  if (path.empty()) return;
  std::string guard = labelPrefix(doc().name);
  std::transform(guard.begin(), guard.end(), guard.begin(), [](unsigned char c) { return std::toupper(c); });
  guard = (guard.empty() ? "" : guard + "_") + "MOSAIKER_H";
  if (!writeText(path, cHeader(exportContent(doc(), trigMapOn()), guard))) showError("ERROR: Cannot create file\r");
}

void Editor::savePrg(std::span<const std::uint8_t> bytes, const std::string& defaultName) {
  int address = -1;
  while (address < 0 || address > 0xFFFF) {
    const std::string answer = ui_.inputBox(window_, kProgramName, "Load address?", "$2000").value_or("");
    if (answer.empty()) return;
    address = gui::parseTypedNumber(answer);
  }
  const auto file = prgFile(bytes, address);
  if (!file) return showError("ERROR: The data would run past $FFFF from that load address\r");
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save PRG File As..", defaultName, "C64 program (.prg)|*.prg|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (!files::writeFileAtomically(path, *file)) showError("ERROR: Cannot create file\r");
}

void Editor::saveComponentPrg(Component component) {
  std::string name = doc().name + componentFormat(component).fileSuffix;
  name.replace(name.size() - 4, 4, ".prg");  // every suffix ends in ".bin"
  savePrg(componentBytes(doc(), component), name);
}

void Editor::exportCharMapPrg() {
  if (const auto rectangle = askCharMapRectangle()) savePrg(*rectangle, doc().name + "_Charmap.prg");
}

}  // namespace editor
