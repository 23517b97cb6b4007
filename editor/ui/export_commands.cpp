// Exports for other tools: every table as assembler source or as a C header, and any raw
// binary as a PRG file with its load address.
#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"
#include "editor/ui/editor.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::exportAssembler() {
  std::optional<AsmDialect> dialect;
  while (!dialect) {
    const std::string answer = ui_.inputBox(window_, kProgramName, kAsmDialectPrompt, "acme").value_or("");
    if (answer.empty()) return;
    dialect = parseAsmDialect(answer);
  }
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Assembler Source As..", doc().name + ".asm",
                "Assembler source (.asm)|*.asm|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveAssemblerSource(*document_, *dialect, path)) showFailure(*failure);
}

void Editor::exportCHeader() {
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save C Header As..", doc().name + ".h",
                "C header (.h)|*.h|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveCHeader(*document_, path)) showFailure(*failure);
}

void Editor::savePrg(std::span<const std::uint8_t> bytes, const std::string& defaultName) {
  std::optional<int> address;
  while (!address) {
    const std::string answer = ui_.inputBox(window_, kProgramName, kLoadAddressPrompt, "$2000").value_or("");
    if (answer.empty()) return;
    address = parseLoadAddress(answer);
  }
  const auto file = prgBytes(bytes, *address);
  if (const auto* failure = std::get_if<Failure>(&file)) return showFailure(*failure);
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save PRG File As..", defaultName, "C64 program (.prg)|*.prg|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (const auto failure = saveBytes(path, std::get<std::vector<std::uint8_t>>(file))) showFailure(*failure);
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
