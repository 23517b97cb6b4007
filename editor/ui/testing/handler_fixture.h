#pragma once

#include <string>

#include "editor/ui/testing/editor_fixture.h"

namespace editor::testing {

// The main window as the user meets it: pages, pointer, clicks of every kind, spins and boxes.
class HandlerFixture : public EditorFixture {
 protected:
  static constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);

  void showPage(int page) {
    ui.switchPage(window, id::kPanel, page);
    pass();
  }
  // Places the pointer on a pixel of a gadget's picture and lets the loop track it.
  void pointAt(int id, int x, int y) {
    ui.movePointerTo(window, id, {x, y});
    pass();
  }
  void clickAt(int id, int x, int y, gui::Click kind) {
    pointAt(id, x, y);
    click(id, kind);
  }
  // A double click as Qt reports it: the single click of the first press, then the double click.
  void doubleClickAt(int id, int x, int y, gui::Click single, gui::Click twice) {
    clickAt(id, x, y, single);
    click(id, twice);
  }
  void clickMapCell(int column, int row, gui::Click kind) { clickAt(id::kMapImage, 64 * column + 20, 64 * row + 20, kind); }
  // The user types a value into a spin box.
  void setSpin(int id, int value) {
    ui.userSets(window, id, value);
    click(id);
  }
  void tick(int id, bool on) {
    ui.userSets(window, id, on ? 1 : 0);
    click(id);
  }
  std::string text(int id) const { return ui.text(window, id); }
  std::string lastFileDialogTitle() const {
    for (auto d = ui.dialogs().rbegin(); d != ui.dialogs().rend(); ++d)
      if (d->type != gui::FakeToolkit::Dialog::Type::Message) return d->title;
    return {};
  }
  const gfx::Image& mapView() const { return *gadget(id::kMapImage).image; }
  bool cellShowsNumber(int column, int row) const {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 28; ++x)
        if (mapView().pixel(64 * column + x, 64 * row + y) == kWhite) return true;
    return false;
  }
  // A 40 x 20 map of three tiles.
  void bigMap() {
    auto& p = editor.project();
    p.mapWidth = 40;
    p.mapHeight = 20;
    p.tileCount = 3;
    editor.mapEditing().resetMapView();
    editor.views().redrawAll();
  }
};

}  // namespace editor::testing
