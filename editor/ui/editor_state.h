#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/data/map_area.h"
#include "editor/operations/char_transforms.h"

namespace editor {

// What a left click on the map does in "Edit Map".
enum class BrushState { Painting, AwaitingTopLeft, AwaitingBottomRight, Stamping };

// The tool ticked in the "Tools" menu; painting when none is.
enum class Tool { Paint, Fill, Select };

// What the editor knows besides the document; only the zoom is kept between runs, with the
// window's size. The window's controls show it; the user's input on a control comes back here
// first.
struct EditorState {
  int selectedChar = 0;
  int selectedTile = 0;
  int currentTrig = 0;
  int colourSource = 3;  // 0 background, 1 multicolour 0, 2 multicolour 1, 3 character colour
  // Where colours belong to tile cells or screen cells: the attribute the colour strip chose,
  // placed with a character in the tile editor or with a tile on the map.
  int paintAttribute = 1;
  int scrollX = 0;
  int scrollY = 0;
  int stripScroll = 0;
  // The map view's picture in pixels, as the window's size gives it, and its zoom (1 to 4).
  int mapViewWidth = 640;
  int mapViewHeight = 384;
  int mapZoom = 2;
  // The numbers the copy buttons copy onto.
  int copyCharTarget = 1;
  int copyTileTarget = 1;
  bool showGrid = true;
  // Dotted lines between the characters inside each map cell.
  bool charGrid = false;
  bool hideTrigs = false;
  bool editTrigs = false;
  BrushState brushState = BrushState::Painting;
  // The brush state when "Edit Trigs" was chosen, used once on the way back to "Edit Map".
  BrushState brushStateBeforeTrigs = BrushState::Painting;
  bool brushCaptured = false;
  // "Use Brush": ticked, and offered for the captured brush.
  bool useBrush = false;
  bool useBrushOffered = false;
  bool includeTrigsInBrush = false;
  // The character kept between Copy Character and Paste Character, across projects.
  std::optional<CharShape> copiedChar;
  Tool tool = Tool::Paint;
  // The map cells chosen with "Select Area", inside the map as it was then.
  std::optional<MapArea> selectedArea;
  // The project file last loaded or saved; empty for a project never saved.
  std::string projectFile;
  bool quitRequested = false;

  // The map view starts again at the top left, nothing selected, painting with tiles.
  void restartMapView() {
    scrollX = scrollY = 0;
    selectedArea.reset();
    brushState = BrushState::Painting;
    useBrush = useBrushOffered = false;
  }
  // Back to "Edit Map" from wherever, stamping again when it was on as "Edit Trigs" was chosen
  // and "Use Brush" still says so.
  void returnToMapEditing() {
    const bool fromTrigs = editTrigs;
    editTrigs = false;
    useBrushOffered = brushCaptured;
    if (fromTrigs && brushStateBeforeTrigs == BrushState::Stamping && brushCaptured && useBrush)
      brushState = BrushState::Stamping;
    brushStateBeforeTrigs = BrushState::Painting;
  }
  // Painting again with no brush.
  void releaseBrush() {
    brushState = BrushState::Painting;
    useBrush = useBrushOffered = false;
    brushCaptured = false;
  }
};

}  // namespace editor
