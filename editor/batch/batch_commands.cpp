// The batch run's commands on the document and its files.
#include "editor/batch/batch_commands.h"

#include <variant>

#include "editor/operations/answers.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"
#include "editor/operations/labels.h"
#include "editor/operations/map_edits.h"
#include "editor/operations/tile_size.h"
#include "editor/operations/usage.h"
#include "editor/operations/whole_document.h"

namespace editor {

// Carries out one parsed step at a time on the document. The switch in perform picks the work by
// the step's kind, and a handler returns false only after a message has gone to err_. Results of
// the operations pass through failed, which turns an empty one into true and prints the others by
// way of fail and say. Handlers parse their answers before they change or write, so a refused
// answer leaves document and files alone. Editing commands work while a labelled Edit is alive;
// loading a project and naming it go without one.
void BatchCommands::say(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (c == '\r') c = '\n';
  // The empty test comes first because back() on an empty string is undefined. "a\rb" leaves here
  // as "a\nb\n", and an empty message as a single line break.
  if (line.empty() || line.back() != '\n') line += '\n';
  err_ << line << std::flush;
}

// The constant false lets a handler report and stop in one statement, as in "return
// fail(*failure)".
bool BatchCommands::fail(const Failure& failure) {
  say(failure.text);
  return false;
}

bool BatchCommands::unanswered(const BatchStep& step, const std::string& prompt) {
  err_ << "mosaiker: " << step.option << ": the arguments give no (acceptable) answer to \"" << prompt << "\"\n";
  return false;
}

// Only trigger files are held back. The state is read when the step runs, so an earlier
// --trigger-map on in the same run counts.
bool BatchCommands::trigMapAvailable(const BatchStep& step) {
  if (step.component != Component::Trigs || document_.trigMapOn()) return true;
  err_ << "mosaiker: " << step.option << " needs the trigger map (--trigger-map on)\n";
  return false;
}

bool BatchCommands::perform(const BatchStep& step) {
  using Kind = BatchStep::Kind;
  const Place nowhere;
  switch (step.kind) {
    case Kind::LoadProject: return loadProject(step);
    case Kind::LoadComponent: return loadComponent(step);
    // An empty name counts as success: the || stops before the save is called.
    case Kind::SaveProject: return step.file.empty() || failed(editor::saveProject(document_, step.file));
    case Kind::SaveComponent: return saveComponent(step);
    case Kind::ExportMapPicture:
      // The check runs first, and its failure stops the && before the file is touched.
      return failed(checkMapPicture(document_.data())) && failed(saveMapPicture(document_.data(), step.file));
    case Kind::ExportCharMap:
    case Kind::ExportColourMap: return exportCharMap(step);
    case Kind::ExportAssembler: return exportAssembler(step);
    case Kind::ExportCHeader: return step.file.empty() || failed(saveCSources(document_, step.file));
    case Kind::Import: return import(step);
    case Kind::ChooseColours: return chooseColours(step);
    case Kind::RemoveDuplicateChars: {
      // The Edit needs a name to live until the block ends; a temporary would be gone before the
      // change. The braces keep later case labels from jumping past its initialisation, which C++
      // forbids.
      const Edit edit(document_, label::kRemoveDuplicateChars, nowhere);
      removeDuplicateChars(document_);
      return true;
    }
    case Kind::RemoveDuplicateTiles: {
      const Edit edit(document_, label::kRemoveDuplicateTiles, nowhere);
      removeDuplicateTiles(document_);
      return true;
    }
    case Kind::RemoveUnusedChars: {
      const Edit edit(document_, label::kRemoveUnusedChars, nowhere);
      removeUnusedChars(document_);
      return true;
    }
    case Kind::RemoveUnusedTiles: {
      const Edit edit(document_, label::kRemoveUnusedTiles, nowhere);
      removeUnusedTiles(document_);
      return true;
    }
    case Kind::ReplaceTile: return replaceTile(step);
    case Kind::HiResOnly: {
      const Edit edit(document_, label::kHiResOnly, nowhere);
      setHiResOnly(document_, step.value != 0);
      return true;
    }
    case Kind::SharedColour: return setSharedColour(step);
    case Kind::TriggerMap:
      // Setting the state the map already has opens no Edit and still succeeds.
      if (document_.trigMapOn() != (step.value != 0)) {
        const Edit edit(document_, step.value ? label::kUseTrigMap : label::kStopTrigMap, nowhere);
        setTrigMap(document_, step.value != 0);
      }
      return true;
    case Kind::MapSize: return setMapSize(step);
    case Kind::TileSize: {
      const Edit edit(document_, label::kSetTileSize, nowhere);
      // Both optionals must be set and start with a number by now: they are dereferenced untested,
      // and stoi throws on other text.
      return failed(setTileSize(document_, std::stoi(*step.width), std::stoi(*step.height)));
    }
    case Kind::ColourSource: {
      const Edit edit(document_, label::kSetColourSource, nowhere);
      return failed(setAttributeSource(document_, static_cast<AttributeSource>(step.value)));
    }
    case Kind::ProjectName:
      // The name is no part of the history, as New Project's is not.
      document_.unrecorded().name = step.name;
      return true;
  }
  // The switch has no default, so a kind without a case would end here and count as done.
  return true;
}

bool BatchCommands::loadProject(const BatchStep& step) {
  if (step.file.empty()) return true;
  // The editor:: prefix is needed, as the member of the same name hides the free function.
  if (const auto failure = editor::loadProject(document_, step.file)) return fail(*failure);
  // Reached only after a successful load, so a failed one keeps the history.
  document_.clearHistory();
  return true;
}

bool BatchCommands::loadComponent(const BatchStep& step) {
  // Tested before the file name, so a trigger step fails while the map is off even if its name is
  // empty.
  if (!trigMapAvailable(step)) return false;
  if (step.file.empty()) return true;
  // Reading comes before the Edit, so an unreadable file adds no edit.
  const auto read = readComponentFile(step.component, step.file, document_.data());
  if (const auto* failure = std::get_if<Failure>(&read)) return fail(*failure);
  const ComponentFile& file = std::get<ComponentFile>(read);
  if (!file.note.empty()) say(file.note);
  {
    // The inner block ends the Edit before the warning is written.
    const Edit edit(document_, componentFormat(step.component).loadLabel, {});
    editor::loadComponent(document_, step.component, file);
  }
  if (!file.warning.empty()) say(file.warning);
  return true;
}

bool BatchCommands::saveComponent(const BatchStep& step) {
  return trigMapAvailable(step) && saveRaw(step, componentBytes(document_.data(), step.component));
}

bool BatchCommands::saveRaw(const BatchStep& step, std::span<const std::uint8_t> bytes) {
  if (!step.loadAddress) return step.file.empty() || failed(saveBytes(step.file, bytes));
  // The address is judged before the file name, so a bad one fails the step even when nothing
  // would be written.
  const auto address = parseLoadAddress(*step.loadAddress);
  if (!address) return unanswered(step, kLoadAddressPrompt);
  const auto file = prgBytes(bytes, *address);
  if (const auto* failure = std::get_if<Failure>(&file)) return fail(*failure);
  return step.file.empty() || failed(saveBytes(step.file, std::get<std::vector<std::uint8_t>>(file)));
}

bool BatchCommands::exportCharMap(const BatchStep& step) {
  if (const auto failure = checkCharMap(document_.data())) return fail(*failure);
  const CharMapSize size = charMapSize(document_.data());
  // A missing side becomes the full one and takes the same path as a given answer: with 40 columns
  // and no width, "40" is parsed.
  const auto width = parseCharMapSide(step.width.value_or(std::to_string(size.columns)), size.columns);
  if (!width) return unanswered(step, kCharMapWidthPrompt);
  const auto height = parseCharMapSide(step.height.value_or(std::to_string(size.rows)), size.rows);
  if (!height) return unanswered(step, kCharMapHeightPrompt);
  const std::vector<std::uint8_t> part = step.kind == BatchStep::Kind::ExportColourMap
                                             ? colourMapPart(document_.data(), *width, *height)
                                             : charMapPart(document_.data(), *width, *height);
  // The plain export writes even to an empty name, and says it could not.
  if (!step.loadAddress) return failed(saveBytes(step.file, part));
  // From here an empty name writes nothing and succeeds, unlike in the plain export.
  return saveRaw(step, part);
}

bool BatchCommands::exportAssembler(const BatchStep& step) {
  const auto dialect = parseAsmDialect(step.dialect);
  if (!dialect) return unanswered(step, kAsmDialectPrompt);
  return step.file.empty() ||
         failed(saveAssemblerSource(document_, *dialect, step.segment.value_or(kDefaultAsmSegment), step.file));
}

bool BatchCommands::setSharedColour(const BatchStep& step) {
  const ProjectData& p = document_.data();
  // The multicolour spins are disabled while hi-res only is on.
  if (step.colour > 0 && p.hiResOnly) {
    err_ << "mosaiker: " << step.option << " cannot be set while hi-res only is on\n";
    return false;
  }
  // The setter takes all three colours, so the current ones are read and one is replaced.
  // step.colour must be 0 to 2: with {0, 11, 12}, colour 1 and value 7 give {0, 7, 12}.
  int colours[3] = {p.background, p.multicolour0, p.multicolour1};
  colours[step.colour] = step.value;
  const Edit edit(document_, label::kSetSharedColours, {});
  setSharedColours(document_, colours[0], colours[1], colours[2]);
  return true;
}

bool BatchCommands::setMapSize(const BatchStep& step) {
  const auto width = parseMapSide(step.width.value_or(""));
  if (!width) return unanswered(step, kMapWidthPrompt);
  const auto height = parseMapSide(step.height.value_or(""));
  if (!height) return unanswered(step, kMapHeightPrompt);
  // Opened only once both sides have parsed, so a refused answer leaves no edit behind.
  const Edit edit(document_, label::kSetMapSize, {});
  return failed(editor::setMapSize(document_, *width, *height));
}

bool BatchCommands::replaceTile(const BatchStep& step) {
  const auto from = parseTileNumber(step.tileToReplace.value_or(""));
  if (!from) return unanswered(step, kReplaceTilePrompt);
  const auto to = parseTileNumber(step.replacementTile.value_or(""));
  if (!to) return unanswered(step, kReplacementTilePrompt);
  const Edit edit(document_, label::kReplaceTile, {});
  return failed(editor::replaceTile(document_, *from, *to));
}

}  // namespace editor
