#pragma once

#include "editor/commands/workspace.h"

namespace editor {

// The workspace of commands run without a window (a batch run, a fuzz target): no selection, no
// view and nothing under a pointer.
class NoWorkspace final : public Workspace {
 public:
  Place place() const override { return {}; }
  int selectedChar() const override { return 0; }
  int selectedTile() const override { return 0; }
  void selectChar(int) override {}
  void selectTile(int) override {}
  void restartCharSelection() override {}
  void restartTileSelection() override {}
  void setCharCopyTarget(int) override {}
  void setTileCopyTarget(int) override {}
  int paintAttribute() const override { return 1; }
  void restartMapView() override {}
  void restartEditing(bool) override {}
  std::optional<int> tileUnderPointer() const override { return std::nullopt; }
  std::optional<MapCell> aimedCell(bool) const override { return std::nullopt; }
  std::string projectFile() const override { return {}; }
  void setProjectFile(const std::string&) override {}
  std::optional<CharShape> copiedChar() const override { return std::nullopt; }
  void keepCopiedChar(const CharShape&) override {}
};

}  // namespace editor
