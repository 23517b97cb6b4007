#pragma once

#include <memory>
#include <optional>

#include "editor/data/document.h"
#include "editor/data/editor_state.h"
#include "editor/data/project_data.h"
#include "editor/operations/painting.h"
#include "editor/ui/views/views.h"
#include "editor/operations/painting.h"
#include "editor/ui/command_context.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

// A drag with the left button held over a view that paints: every cell the pointer passes on the
// stroke's grid is painted, and the whole stroke is one step. A brush's grid is its own size from
// where the drag began, so its stamps lie side by side instead of over one another.
struct Stroke {
  int view = 0;  // the image gadget the stroke began on
  gui::Point lastCell;
  gui::Point origin;
  gui::Point grid{1, 1};
  bool onGrid(gui::Point cell) const {
    return (cell.x - origin.x) % grid.x == 0 && (cell.y - origin.y) % grid.y == 0;
  }
};

struct Commands;

// The editor: its one document, its state, the main window and the loop that dispatches the
// window's events to the commands.
class Editor : private WindowSync {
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

  // Map view.
  void resetMapView() override;
  void mapLeftClick();
  void mapRightClick();
  void selectEditMap();
  void selectEditTrigs();
  // One paint step of a click or a drag: a map cell (or trigger byte, or brush stamp) at map
  // coordinates, a tile-editor cell, a character pixel.
  void paintMapCell(int x, int y);
  void placeCharInTile(gui::Point cell);
  void paintCharPixel(gui::Point pixel);

  // Tile editor, tile strip and tile selection.
  void tileEditorLeftClick();
  void tileEditorRightClick();
  void stripLeftClick(int stripId);
  void stripRightDoubleClick();
  void selectTile();
  void previousTile();
  void nextTile();

  // Character set view, character editor and colours.
  void selectHoveredChar();
  void charEditorLeftClick();
  void charEditorRightClick();
  void colourStripClick();
  void selectColourSource();
  void previousChar();
  void nextChar();

  // Brush.
  void makeBrush();
  void brushClick(int x, int y);
  void setUseBrush();

  void toggleIncludeTrigsInBrush();
  void scrollMap(int dx, int dy);

  // Tests and benchmarks arrange documents through these; commands change it only in steps.
  ProjectData& project() { return document_->unrecorded(); }
  Document& document() { return *document_; }
  bool trigMapOn() const { return document_->trigMapOn(); }
  EditorState& state() { return state_; }
  Views& views() { return *views_; }
  gui::WindowId window() const { return window_; }
  // The commands that change the document or write its files (after start()).
  Commands& commands() { return *commands_; }

 private:
  const ProjectData& doc() const { return document_->data(); }
  Place place() const;
  // Opens a step for the life of the returned object.
  Edit edit(const char* label);
  void showHistory();
  void updateTitle() override;
  // Brings the controls that show document fields in line with the document.
  void syncControls() override;
  void showTrigMapControls(bool on) override;
  // Shows the document after undo or redo, back where the change was made.
  void goTo(const Changes& changes, const Place& where);
  void showMapSize();

  void beginStroke(int view, gui::Point cell, const char* label, gui::Point grid = {1, 1});
  void continueStroke();
  std::optional<gui::Point> strokeCell(int view) const;
  void paintStrokeCell(int view, gui::Point cell);

  void allocateBuffers();
  void applyStartupStates();
  // Back to "Edit Map" from wherever: the controls of map editing, and stamping again when it
  // was on as "Edit Trigs" was chosen and "Use Brush" still says so.
  void returnToMapEditing() override;
  void endBrushWithoutBrush();

  void syncStripScrollBars();
  void onPageChange();
  void dispatchControl(int id, gui::Click click);
  void dispatchMenu(int id);
  bool confirmQuit();
  void showAbout();

  void setColourSource(int source);
  void pickSwatch(int option);
  void enableMulticolourSources();
  // The controls that show the shared colours and hi-res only, after they changed.
  void showSharedColours() override;
  void showHiResOnly() override;

  bool onPage(int page) const;
  void setSpin(int id, int value);

  gui::Toolkit& ui_;
  DocumentAllocator allocate_;
  gui::WindowId window_ = 0;
  std::unique_ptr<Document> document_;
  std::unique_ptr<Commands> commands_;
  EditorState state_;
  int lastMapStripScroll_ = 1;
  int lastTileStripScroll_ = 1;
  // The brush state when "Edit Trigs" was chosen, used once on the way back to "Edit Map".
  BrushState savedBrushState_ = BrushState::Painting;
  Brush brush_;
  std::optional<Stroke> stroke_;
  std::unique_ptr<Views> views_;
};

}  // namespace editor
