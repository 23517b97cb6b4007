#pragma once

#include <memory>

#include "editor/data/editor_state.h"
#include "editor/data/project_data.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

// The cell of a view under the pointer, and whether the view shows its hover frame.
struct HoverTracker {
  gui::Point cell{1, 1};
  bool shown = true;
};

// The off-screen pictures the views draw into before handing them to their gadgets.
struct ViewImages {
  gfx::Image map, strip, tileEditor, charset, charWork, charEditor, colourStrip;
  gfx::Image swatches[3];
};

// The editor: its one document, its state, the main window and the loop that dispatches the
// window's events to the commands.
class Editor {
 public:
  // `allocate` makes the document; tests hand in one that fails.
  using DocumentAllocator = std::unique_ptr<ProjectData> (*)();
  explicit Editor(gui::Toolkit& toolkit, DocumentAllocator allocate = &newDocument);
  static std::unique_ptr<ProjectData> newDocument() { return std::make_unique<ProjectData>(); }

  // Allocates the document, opens the main window and sets everything to its start-up state;
  // false when memory or the window cannot be had (the user has been told).
  bool start();
  // Runs the event loop until quitting is confirmed.
  void run();
  // One pass of the loop: waits up to 20 ms for an event and handles it; false once the user
  // has confirmed quitting.
  bool loopPass();

  // Redraws every view and count caption.
  void refreshAll();

  // Map view.
  void redrawMapView();
  void refreshMapView();
  void resetMapView();
  void mapLeftClick();
  void mapRightClick();
  void selectEditMap();
  void selectEditTrigs();

  ProjectData& project() { return *project_; }
  EditorState& state() { return state_; }
  const ViewImages& images() const { return images_; }
  const HoverTracker& mapHover() const { return mapHover_; }
  const HoverTracker& tileHover() const { return tileHover_; }
  const HoverTracker& charHover() const { return charHover_; }
  gui::WindowId window() const { return window_; }

 private:
  void allocateBuffers();
  void applyStartupStates();
  void resetCharset();
  void resetColourData();
  void resetTileData();
  void resetMapData();
  void takeBaseline();

  void trackMapPointer();
  void trackTilePagePointer();
  void syncStripScrollBars();
  void onPageChange();
  void dispatchControl(int id, gui::Click click);
  void dispatchMenu(int id);
  bool confirmQuit();
  void showAbout();

  bool onPage(int page) const;
  void setSpin(int id, int value);

  gui::Toolkit& ui_;
  DocumentAllocator allocate_;
  gui::WindowId window_ = 0;
  std::unique_ptr<ProjectData> project_;
  EditorState state_;
  ViewImages images_;
  HoverTracker mapHover_, tileHover_, charHover_;
  int lastMapStripScroll_ = 1;
  int lastTileStripScroll_ = 1;
  int savedBrushState_ = 0;
};

}  // namespace editor
