/*
 * Lets commands read and change the main window's state through the `Workspace` interface, without
 * knowing the window. Nearly every method goes straight to the state in the shared context, so a
 * change made here is what the views and the dispatch see next. Only the questions about the
 * pointer also need the map view.
 */
#pragma once

#include <optional>
#include <string>

#include "editor/commands/workspace.h"
#include "editor/ui/window_context.h"
#include "editor/ui/views/map_view.h"

namespace editor {

// The commands' view of the main window: its selections, what the pointer is on, the project
// file and the character kept for Paste Character.
class WindowWorkspace final : public Workspace {
 public:
  // Both references are kept, so the context and the map view must outlive this object.
  WindowWorkspace(WindowContext& context, const MapView& map) : c_(context), map_(map) {}

  Place place() const override { return c_.place(); }
  int selectedChar() const override { return c_.state.selectedChar; }
  int selectedTile() const override { return c_.state.selectedTile; }
  void selectChar(int c) override { c_.state.selectedChar = c; }
  void selectTile(int t) override { c_.state.selectedTile = t; }
  void restartCharSelection() override;
  void restartTileSelection() override;
  void setCharCopyTarget(int c) override { c_.state.copyCharTarget = c; }
  void setTileCopyTarget(int t) override { c_.state.copyTileTarget = t; }
  int paintAttribute() const override { return c_.state.paintAttribute; }
  void restartMapView() override { c_.state.restartMapView(); }
  // With `releaseBrush` false a captured brush stays captured; the rest of the editing state
  // restarts either way.
  void restartEditing(bool releaseBrush) override;
  MapCell mapViewTopLeft() const override { return {c_.state.scrollX, c_.state.scrollY}; }
  std::optional<int> tileUnderPointer() const override;
  // Nothing is returned when another page than the map is shown or no cell is aimed at.
  std::optional<MapCell> aimedCell(bool byKey) const override;
  std::string projectFile() const override { return c_.state.projectFile; }
  void setProjectFile(const std::string& path) override { c_.state.projectFile = path; }
  // Empty until a character has been kept.
  std::optional<CharShape> copiedChar() const override { return c_.state.copiedChar; }
  void keepCopiedChar(const CharShape& shape) override { c_.state.copiedChar = shape; }

 private:
  bool onMapPage() const;

  WindowContext& c_;
  const MapView& map_;
};

}  // namespace editor
