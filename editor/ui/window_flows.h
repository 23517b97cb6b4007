#pragma once

namespace editor {

class AreaSelection;
class FloodFiller;
class HistoryMoves;
class MapEditing;
class OverviewWindow;
class PaintPicker;
class Selection;
class StrokePainter;
class Views;

// The main window's views and the flows of editing that its events drive.
struct WindowFlows {
  Views& views;
  StrokePainter& painter;
  Selection& selection;
  PaintPicker& paint;
  MapEditing& map;
  AreaSelection& area;
  OverviewWindow& overview;
  FloodFiller& filler;
  HistoryMoves& history;
};

}  // namespace editor
