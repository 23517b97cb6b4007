#pragma once

#include <memory>
#include <string>

#include "editor/data/document.h"
#include "editor/ui/editor_state.h"
#include "editor/data/project_data.h"
#include "editor/operations/painting.h"
#include "editor/commands/picture_cache.h"
#include "editor/commands/questions.h"
#include "editor/ui/window_context.h"
#include "editor/ui/views/views.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

class AreaSelection;
class PaintPicker;
class FloodFiller;
class HistoryMoves;
class MapEditing;
class OverviewWindow;
class Selection;
class StrokePainter;
class WindowDispatch;
class WindowWorkspace;

// The editor: its one document, its state, the main window and the loop that dispatches the
// window's events to the commands and to the flows of map editing, painting and selection.
class Editor {
 public:
  // `allocate` makes the document; tests hand in one that fails.
  using DocumentAllocator = std::unique_ptr<ProjectData> (*)();
  explicit Editor(gui::Toolkit& toolkit, DocumentAllocator allocate = &newDocument);
  ~Editor();
  static std::unique_ptr<ProjectData> newDocument() { return std::make_unique<ProjectData>(); }

  // Allocates the document, opens the main window and sets everything to its start-up state;
  // false when memory or the window cannot be had (the user has been told).
  bool start();
  // Runs the event loop until quitting is confirmed.
  void run();
  // One pass of the loop: waits up to 20 ms for an event and handles it; false once the user
  // has confirmed quitting.
  bool loopPass();

  // Undo and redo of document changes; both go back to where the change was made.
  void undo();
  void redo();

  // Tests and benchmarks arrange documents through these; commands change it only in steps.
  ProjectData& project() { return document_->unrecorded(); }
  Document& document() { return *document_; }
  bool trigMapOn() const { return document_->trigMapOn(); }
  EditorState& state() { return state_; }
  Views& views() { return *views_; }
  gui::WindowId window() const { return window_; }
  // Runs the command of the table as its menu item (or gadget) does, asking with dialogs
  // (after start()).
  void runCommand(int id);
  void runCommand(int id, Questions& ask);
  // Whether the changes not saved in a project file may go; asks when there are any.
  bool changesMayGo();
  // Opens a project file as Load Project does once it has the file.
  void openProjectFile(const std::string& path);
  // The flows of map editing, painting, filling and the map's selected area (after start()).
  MapEditing& mapEditing() { return *map_; }
  StrokePainter& painter() { return *painter_; }
  FloodFiller& filler() { return *filler_; }
  AreaSelection& areaSelection() { return *area_; }
  OverviewWindow& overview() { return *overview_; }

 private:
  const ProjectData& doc() const { return document_->data(); }

  void allocateBuffers();

  void onPageChange();
  // Lays the gadgets out for the window's client size; the map view shows what fits.
  void followWindowSize();
  CommandScope scope(Questions& ask, bool byKey = false);
  void run(int id, Questions& ask, bool byKey);
  bool confirmQuit();

  bool onPage(int page) const;

  gui::Toolkit& ui_;
  gui::Point laidOutFor_;  // the client size the gadgets were last placed for
  DocumentAllocator allocate_;
  gui::WindowId window_ = 0;
  std::unique_ptr<Document> document_;
  std::unique_ptr<WindowContext> context_;
  std::unique_ptr<WindowWorkspace> workspace_;
  PictureCache pictures_;
  EditorState state_;
  Brush brush_;
  std::unique_ptr<Views> views_;
  std::unique_ptr<StrokePainter> painter_;
  std::unique_ptr<Selection> selection_;
  std::unique_ptr<PaintPicker> paint_;
  std::unique_ptr<MapEditing> map_;
  std::unique_ptr<AreaSelection> area_;
  std::unique_ptr<OverviewWindow> overview_;
  std::unique_ptr<FloodFiller> filler_;
  std::unique_ptr<HistoryMoves> history_;
  std::unique_ptr<WindowDispatch> dispatch_;
};

}  // namespace editor
