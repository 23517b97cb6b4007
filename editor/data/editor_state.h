#pragma once

#include <cstdint>
#include <optional>

#include "editor/data/map_area.h"

namespace editor {

// What a left click on the map does in "Edit Map".
enum class BrushState { Painting, AwaitingTopLeft, AwaitingBottomRight, Stamping };

// The tool ticked in the "Tools" menu; painting when none is.
enum class Tool { Paint, Fill, Select };

// What the editor knows besides the document; none of it is saved.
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
  bool showGrid = true;
  bool hideTrigs = false;
  bool editTrigs = false;
  BrushState brushState = BrushState::Painting;
  bool brushCaptured = false;
  bool includeTrigsInBrush = false;
  Tool tool = Tool::Paint;
  // The map cells chosen with "Select Area", inside the map as it was then.
  std::optional<MapArea> selectedArea;
  bool quitRequested = false;
};

}  // namespace editor
