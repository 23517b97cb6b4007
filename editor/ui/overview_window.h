#pragma once

#include "editor/ui/map_editing.h"
#include "editor/ui/views/overview_view.h"
#include "platform/gui/gui.h"

namespace editor {

// The "Map Overview" window beside the main window: its menu item opens and closes it, it shows
// the overview's picture, and a left click there centres the map view on the clicked cell (a
// drag keeps centring it under the pointer). The main window's keys work in it too.
class OverviewWindow {
 public:
  OverviewWindow(gui::Toolkit& ui, gui::WindowId mainWindow, OverviewView& view, MapEditing& map)
      : ui_(ui), main_(mainWindow), view_(view), map_(map) {}

  // The menu item: opens the window, or closes it when it is open.
  void toggle();
  void close();
  bool isOpen() const { return window_ != 0; }
  // Whether the event comes from the overview window.
  bool owns(const gui::Event& event) const { return window_ != 0 && event.window == window_; }
  // The window's close box and clicks on its picture; its menu events are the main window's.
  void handle(const gui::Event& event);
  // Once a pass: while the left button stays down after a click on the picture, the map view
  // follows the pointer.
  void followDrag();
  gui::WindowId window() const { return window_; }

 private:
  void open();
  void centreMapViewOnPointer();

  gui::Toolkit& ui_;
  gui::WindowId main_;
  OverviewView& view_;
  MapEditing& map_;
  gui::WindowId window_ = 0;
  bool dragging_ = false;
};

}  // namespace editor
