// One component of the project read from or written to a raw binary of its own, or written as a
// C64 program file from a load address.
#include "editor/commands/component_commands.h"

#include <variant>

#include "editor/operations/answers.h"
#include "editor/operations/files.h"

namespace editor {
namespace {

constexpr const char* kAllFiles = "All files (*.*)|*.*";

}  // namespace

// Asks, reads, then changes: a cancelled dialog (empty path) or a Failure returns before s.edit()
// is reached, with the document untouched. The file's note is told before the load, its warning
// after it.
void loadComponentCommand(CommandScope& s, int which) {
  const Component component = static_cast<Component>(which);
  const ComponentFormat& format = componentFormat(component);
  const std::string path = s.ask.file({FileQuestion::Purpose::Open, std::string(kProgramName) + format.loadCaption,
                                       s.doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  const auto read = readComponentFile(component, path, s.doc());
  if (const auto* failure = std::get_if<Failure>(&read)) return s.ask.fail(*failure);
  const ComponentFile& file = std::get<ComponentFile>(read);
  if (!file.note.empty()) s.ask.tell(file.note);
  {
    // The block ends the life of `step` before the warning is shown, so the edit is not held open
    // while the message is up.
    const Edit step = s.edit(format.loadLabel);
    loadComponent(s.document, component, file);
    if (component == Component::Charset) s.workspace.restartCharSelection();
    if (component == Component::Tiles) s.workspace.restartTileSelection();
  }
  if (!file.warning.empty()) s.ask.warn({file.warning, "Warning"});
}

// The component's bytes are built only once a path is given; an empty one ends the command
// silently.
void saveComponentCommand(CommandScope& s, int which) {
  const Component component = static_cast<Component>(which);
  const ComponentFormat& format = componentFormat(component);
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + format.saveCaption,
                                       s.doc().name + format.fileSuffix, kAllFiles});
  if (!path.empty()) succeeded(s, saveBytes(path, componentBytes(s.doc(), component)));
}

void saveComponentPrgCommand(CommandScope& s, int which) {
  const Component component = static_cast<Component>(which);
  std::string name = s.doc().name + componentFormat(component).fileSuffix;
  // Cuts exactly four characters off the end, so a suffix with a longer or shorter ending would
  // spoil the name. With a suffix "_x.bin" the document "game" is proposed as "game_x.prg".
  name.replace(name.size() - 4, 4, ".prg");  // every suffix ends in ".bin"
  savePrg(s, componentBytes(s.doc(), component), name);
}

bool componentAvailable(const Document& document, Component component) {
  return component != Component::Trigs || document.trigMapOn();
}

// The PRG file is built in memory between the two questions, so a Failure from prgBytes() is
// reported before a file name is asked for and before anything is written. `bytes` is only a view:
// the caller's buffer must live until this returns, as a temporary argument does.
void savePrg(CommandScope& s, std::span<const std::uint8_t> bytes, const std::string& proposedName) {
  const auto address =
      s.ask.number({"address", kProgramName, kLoadAddressPrompt, parseLoadAddress, true}, "$2000");
  if (!address) return;
  const auto file = prgBytes(bytes, *address);
  if (const auto* failure = std::get_if<Failure>(&file)) return s.ask.fail(*failure);
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + " - Save PRG File As..",
                                       proposedName, "C64 program (.prg)|*.prg|All files (*.*)|*.*"});
  if (!path.empty()) succeeded(s, saveBytes(path, std::get<std::vector<std::uint8_t>>(file)));
}

}  // namespace editor
