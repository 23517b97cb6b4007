#pragma once

#include <map>
#include <optional>
#include <string>

#include "editor/ui/views/view_context.h"

namespace editor {

// The window's controls that show the document or the editor's state: the shared colours and
// hi-res only, the paint sources, the trigger map's controls and menu items, map editing's
// controls, the copy targets, the map's size and scroll bars, the strips' scroll bars, the
// menu ticks, undo and redo, and the title. Each is set when what it shows changed since it
// was last set, and only where the gadget does not show it already, so that a spin the user is
// typing into keeps its text.
class ControlsView {
 public:
  explicit ControlsView(const ViewContext& context) : ctx_(context) {}

  // Every control again, as after start-up or another page, where a spin may show what the
  // user typed and nothing took.
  void refresh();
  // The controls whose document field or state changed.
  void showChanges();

 private:
  void showTiles();
  void showColours();
  void showTrigMap();
  void showMapEditing();
  void showMapSize();
  void showHistory();

  void value(int id, int v);
  void select(int group, int option);
  void enabled(int id, bool on);
  void menuEnabled(int id, bool on);
  void menuChecked(int id, bool on);
  void menuText(int id, const std::string& text);
  void text(int id, const std::string& text);
  void maximum(int id, int m);

  const ViewContext& ctx_;
  // What each control was last set to, by gadget or menu item.
  std::map<int, int> values_, selected_, maxima_;
  std::map<int, bool> enabled_, menuEnabled_, menuChecked_;
  std::map<int, std::string> texts_, menuTexts_;
  std::optional<std::string> title_;
};

}  // namespace editor
