// The two dispatch tables of the main window: gadget events and menu events, keyed by the
// identifiers of the layout.
#include <functional>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::dispatchControl(int id, gui::Click click) {
  using Condition = std::function<bool(Editor&, gui::Click)>;
  struct Row {
    int id;
    Condition when;
    std::function<void(Editor&)> action;
  };
  const Condition any = [](Editor&, gui::Click) { return true; };
  const Condition leftClick = [](Editor&, gui::Click c) { return c == gui::Click::Left; };
  const Condition rightClick = [](Editor&, gui::Click c) { return c == gui::Click::Right; };

  // Every row whose identifier and condition match runs, top to bottom.
  static const Row rows[] = {
      {id::kMapImage, leftClick, [](Editor& e) { e.mapLeftClick(); }},
      {id::kMapImage, rightClick, [](Editor& e) { e.mapRightClick(); }},
      {id::kHideTrigs, any,
       [](Editor& e) {
         e.state_.hideTrigs = e.ui_.value(e.window_, id::kHideTrigs) != 0;
         e.refreshMapView();
       }},
      {id::kCurrentTrigSpin, any,
       [](Editor& e) { e.state_.currentTrig = e.ui_.value(e.window_, id::kCurrentTrigSpin); }},
      {id::kEditMap, any, [](Editor& e) { e.selectEditMap(); }},
      {id::kEditTrigs, any, [](Editor& e) { e.selectEditTrigs(); }},
      {id::kShowGrid, any,
       [](Editor& e) {
         e.state_.showGrid = e.ui_.value(e.window_, id::kShowGrid) != 0;
         e.refreshMapView();
       }},
  };
  for (const Row& row : rows)
    if (row.id == id && row.when(*this, click)) row.action(*this);
}

void Editor::dispatchMenu(int id) {
  struct Row {
    int id;
    std::function<void(Editor&)> action;
  };
  static const Row rows[] = {
      {id::kQuit, [](Editor& e) { e.state_.quitRequested = true; }},
      {id::kAbout, [](Editor& e) { e.showAbout(); }},
  };
  for (const Row& row : rows)
    if (row.id == id) row.action(*this);
}

}  // namespace editor
