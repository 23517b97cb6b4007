#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "editor/batch/batch_plan.h"
#include "editor/convert/cell_table.h"
#include "editor/data/document.h"
#include "editor/operations/failure.h"
#include "platform/gfx/image.h"

namespace editor {

// The editor's commands as a batch run takes them: the answers come from the step, messages
// are written in the editor's words, and a failure ends the run.
class BatchCommands {
 public:
  BatchCommands(Document& document, std::ostream& err) : document_(document), err_(err) {}

  // Performs the step; false (after saying why) when it failed.
  bool perform(const BatchStep& step);

 private:
  // Writes a message as the editor shows it, "\r" ending a line.
  void say(const std::string& text);
  bool fail(const Failure& failure);
  bool failed(const MaybeFailure& failure) { return failure ? fail(*failure) : true; }
  // A question whose answer the arguments do not give, or a refused answer asked again.
  bool unanswered(const BatchStep& step, const std::string& prompt);
  // Trigger-map files need the trigger map switched on, as their menu items do.
  bool trigMapAvailable(const BatchStep& step);

  bool loadProject(const BatchStep& step);
  bool loadComponent(const BatchStep& step);
  bool saveComponent(const BatchStep& step);
  bool exportCharMap(const BatchStep& step);
  bool exportAssembler(const BatchStep& step);
  // Raw bytes as a PRG file when the step gives a load address, else as they are.
  bool saveRaw(const BatchStep& step, std::span<const std::uint8_t> bytes);
  bool setSharedColour(const BatchStep& step);
  bool setMapSize(const BatchStep& step);
  bool replaceTile(const BatchStep& step);

  bool import(const BatchStep& step);
  bool chooseColours(const BatchStep& step);
  // A picture decoded, cut and numbered, with the notes its import shows. `--colours auto` asks
  // for the same picture as the import after it: it is made once, and its cells are read once
  // and converted once with the colours chosen.
  struct Prepared {
    std::string key;  // the file as it stands and what the step takes of it
    gfx::Image picture;
    std::vector<std::string> notes;
    std::optional<CellTable> cells;
  };
  // The step's picture in the editor's palette; nothing when there is none: `ok` says whether
  // that is a failure (already told) or an empty file name, which does nothing.
  Prepared* picture(const BatchStep& step, bool showNotes, bool& ok);
  std::optional<Prepared> prepare(const BatchStep& step);
  std::optional<gfx::Image> inEditorColours(const BatchStep& step, const gfx::Image& picture,
                                            std::vector<std::string>& notes);

  Document& document_;
  std::ostream& err_;
  std::optional<Prepared> prepared_;
};

}  // namespace editor
