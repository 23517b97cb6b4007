#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/convert/crop.h"
#include "editor/data/component_files.h"

namespace editor {

// One step of a batch run: an editor command with the answers the arguments give to its
// questions, as the user would type them (nothing: the answer the dialog proposes).
struct BatchStep {
  enum class Kind {
    LoadProject, LoadComponent, SaveProject, SaveComponent, ExportMapPicture, ExportCharMap, ExportColourMap,
    ExportAssembler,
    ExportCHeader,
    Import,         // convert the picture in `file`
    ChooseColours,  // choose the shared colours for the picture in `file`
    RemoveDuplicateChars, RemoveDuplicateTiles, RemoveUnusedChars, RemoveUnusedTiles,
    ReplaceTile,    // every map cell of tile `tileToReplace` gets `replacementTile`
    HiResOnly,      // `value` 1: on, 0: off
    SharedColour,   // shared colour `colour` (0 background, 1 and 2 the multicolours) to `value`
    TriggerMap,     // `value` 1: on, 0: off
    MapSize,        // `width` x `height`
    TileSize,       // tiles of `width` x `height` characters
    ColourSource,   // `value`: the AttributeSource where the colours live
    ProjectName,    // the project is named `name`
  };
  std::string option;  // the argument that asked for it, for messages
  Kind kind = Kind::LoadProject;
  std::string file;
  Component component = Component::Charset;
  int value = 0;
  int colour = 0;
  std::optional<PartRequest> part;        // the part of the picture; nothing: the whole picture
  std::optional<std::string> palette;     // the answer to the palette question, when given
  std::optional<std::string> width, height;
  std::optional<std::string> tileToReplace, replacementTile;
  std::optional<std::string> loadAddress; // given: saved as a PRG file from that address
  std::string dialect = "acme";
  std::optional<std::string> segment;     // ca65's segment for the tables; nothing: the default
  std::string name;
  bool allowTruncation = false;           // a warning that data was left out is no failure
  bool completeTiles = false;             // partial tiles at the picture's edge are completed
};

// What the command line asks for: help, a bad argument, or the steps of a run.
struct BatchHelp {};
struct BatchUsageError {
  std::string message;
};
using BatchPlan = std::variant<BatchHelp, BatchUsageError, std::vector<BatchStep>>;

// Reads the arguments after the program name; the first must be --batch (or --help).
BatchPlan parseBatchArguments(const std::vector<std::string>& args);

extern const char* const kBatchUsage;
std::string batchHelp();

}  // namespace editor
