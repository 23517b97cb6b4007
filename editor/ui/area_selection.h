#pragma once

#include <optional>

#include "editor/operations/painting.h"
#include "editor/ui/command_context.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/views/views.h"

namespace editor {

// A rectangle of map cells chosen with the "Select Area" tool, and the Edit menu's Cut, Copy,
// Paste, Delete and Drop Selection on it. Copied cells stay with the editor, whatever document
// is open, and go to the system clipboard as text; Paste prefers cells found there.
class AreaSelection {
 public:
  AreaSelection(CommandContext& context, Views& views, MapEditing& map) : c_(context), views_(views), map_(map) {}

  // The "Select Area" menu item: ticks or unticks the tool.
  void toggleTool();
  // The left button went down on the map view with the tool ticked: a new rectangle from there.
  void press();
  // Once a loop pass: the rectangle follows the pointer while the button is held, and the Edit
  // menu's items are enabled where they would act.
  void followDrag();

  void copy();
  void cut();
  // The cells become the brush, as "Make A Brush" leaves one: the next clicks stamp them.
  void paste();
  void deleteCells();
  void drop();
  // After the map's size changed: only the part of the rectangle still on the map stays.
  void keepOnMap();

 private:
  // The selected rectangle while the map page shows it.
  std::optional<MapArea> shownArea() const;
  bool canPaste() const;
  void extendTo(gui::Point cell);
  void putOnClipboard(Brush cells);
  std::optional<Brush> cellsToPaste();
  void enableMenus();

  CommandContext& c_;
  Views& views_;
  MapEditing& map_;
  // The cell where a drag began, while the button is held.
  std::optional<gui::Point> anchor_;
  std::optional<Brush> copied_;
  // The Edit menu's items as last enabled: the rectangle's, Paste's, Drop Selection's.
  struct Enabled {
    bool area, paste, drop;
    bool operator==(const Enabled&) const = default;
  };
  std::optional<Enabled> enabled_;
};

}  // namespace editor
