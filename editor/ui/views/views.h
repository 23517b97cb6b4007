#pragma once

#include "editor/operations/painting.h"
#include "editor/ui/views/char_editor_view.h"
#include "editor/ui/views/charset_view.h"
#include "editor/ui/views/colour_strip.h"
#include "editor/ui/views/controls_view.h"
#include "editor/ui/views/map_view.h"
#include "editor/ui/views/overview_view.h"
#include "editor/ui/views/status_view.h"
#include "editor/ui/views/swatches.h"
#include "editor/ui/views/tile_editor_view.h"
#include "editor/ui/views/tile_strip.h"
#include "editor/ui/views/usage_counts.h"
#include "editor/ui/views/usage_readout.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The views of the main window and of the overview window, and the main window's controls. Each
// shows what it is told: the document's changes, the editor's state after every pass of the
// loop, and the pointer.
class Views {
 public:
  Views(const ViewContext& context, const Brush& brush);
  Views(const Views&) = delete;
  Views& operator=(const Views&) = delete;

  // Every view and count caption. The overview keeps its picture while the document shows as
  // it was drawn (every change reaches it through `show`).
  void redrawAll();
  // What shows the changed parts of the document.
  void show(const Changes& changes);
  // The views whose part of the editor's state changed since they were drawn.
  void followState();
  // The hover frames of the views on the page shown, and the status bar's line.
  void trackPointer(bool onMapPage, bool onTilePage);

  MapView& map() { return map_; }
  TileStrip& strip() { return strip_; }
  TileEditorView& tileEditor() { return tileEditor_; }
  CharsetView& charset() { return charset_; }
  CharEditorView& charEditor() { return charEditor_; }
  const ColourStrip& colourStrip() const { return colourStrip_; }
  const ColourStrip& mapColourStrip() const { return mapColourStrip_; }
  const Swatches& swatches() const { return swatches_; }
  OverviewView& overview() { return overview_; }
  ControlsView& controls() { return controls_; }
  const StatusView& status() const { return status_; }

 private:
  void redrawMainWindow();

  ViewContext ctx_;
  // Counted before the views that show it draw.
  UsageCounts usage_;
  MapView map_;
  TileStrip strip_;
  TileEditorView tileEditor_;
  CharsetView charset_;
  CharEditorView charEditor_;
  ColourStrip colourStrip_, mapColourStrip_;
  Swatches swatches_;
  UsageReadout usageReadout_;
  OverviewView overview_;
  ControlsView controls_;
  // Reads the hovers the views above have followed.
  StatusView status_;
};

}  // namespace editor
