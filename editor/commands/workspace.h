#pragma once

#include <optional>
#include <string>

#include "editor/data/history.h"
#include "editor/operations/char_transforms.h"

namespace editor {

struct MapCell {
  int x, y;
};

// Where the user works, as far as commands look at it or move it: the window keeps it; a batch
// run has none. Commands change these and the window's views show them; commands never draw.
class Workspace {
 public:
  // Where undo and redo of a step come back to.
  virtual Place place() const = 0;
  virtual int selectedChar() const = 0;
  virtual int selectedTile() const = 0;
  virtual void selectChar(int c) = 0;
  virtual void selectTile(int t) = 0;
  // The characters (or tiles) were replaced: the selection goes back to the first, and the
  // copy target to the count.
  virtual void restartCharSelection() = 0;
  virtual void restartTileSelection() = 0;
  // What the "Copy char to:" and "Copy tile to:" spins propose next.
  virtual void setCharCopyTarget(int c) = 0;
  virtual void setTileCopyTarget(int t) = 0;
  // The attribute the colour strip chose, placed where colours belong to tile or screen cells.
  virtual int paintAttribute() const = 0;
  // The map was replaced or cut anew: its view starts again at the top left with no area selected.
  virtual void restartMapView() = 0;
  // Another project: back to map editing with the trigger bytes shown, and no brush.
  virtual void restartEditing(bool releaseBrush) = 0;
  // The tile under the pointer on the map page, if any.
  virtual std::optional<int> tileUnderPointer() const = 0;
  // The map cell a row or column command acts at: by a key, the cell under the pointer; from
  // the menu, the selected area's top left, else the cell the pointer rested on last.
  virtual std::optional<MapCell> aimedCell(bool byKey) const = 0;
  // The project file that Save writes; empty before the project was saved or loaded.
  virtual std::string projectFile() const = 0;
  virtual void setProjectFile(const std::string& path) = 0;
  // The character kept between Copy Character and Paste Character, across projects.
  virtual std::optional<CharShape> copiedChar() const = 0;
  virtual void keepCopiedChar(const CharShape& shape) = 0;

 protected:
  ~Workspace() = default;
};

}  // namespace editor
