#include "editor/ui/overview_window.h"

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kMargin = 8;
constexpr int kImageBorder = 2;
constexpr int kClientSide = 2 * (kMargin + kImageBorder) + OverviewView::kSide;
// The top-left corner of the screen, where it covers as little of the centred main window as can be.
constexpr gui::Point kPosition{0, 0};

}  // namespace

void OverviewWindow::toggle() {
  if (isOpen()) close();
  else open();
}

void OverviewWindow::open() {
  window_ = ui_.openWindow({"Map Overview", kClientSide, kClientSide, kPosition, false, false, std::nullopt});
  // A window that cannot be opened leaves the item unticked; nothing more is to be said.
  if (window_ == 0) return;
  ui_.addImage(window_, id::kOverviewImage, gui::kNoPage, {kMargin, kMargin}, OverviewView::kSide,
               OverviewView::kSide);
  addMenuKeys(ui_, window_);
  ui_.setMenuChecked(main_, id::kMapOverview, true);
  view_.showIn(window_);
}

void OverviewWindow::close() {
  if (!isOpen()) return;
  view_.showIn(0);
  ui_.closeWindow(window_);
  window_ = 0;
  ui_.setMenuChecked(main_, id::kMapOverview, false);
}

void OverviewWindow::handle(const gui::Event& event) {
  if (event.kind == gui::EventKind::Close) return close();
  if (event.kind == gui::EventKind::Gadget && event.id == id::kOverviewImage && event.click == gui::Click::Left) {
    centreMapViewOnPointer();
    dragging_ = true;
  }
}

void OverviewWindow::followDrag() {
  if (!dragging_) return;
  dragging_ = isOpen() && ui_.leftButtonDown();
  if (dragging_) centreMapViewOnPointer();
}

void OverviewWindow::centreMapViewOnPointer() {
  const auto pointer = ui_.pointerIn(window_, id::kOverviewImage);
  if (!pointer) return;
  const auto cell = view_.mapCellAt(*pointer);
  if (!cell) return;
  map_.centreOn(cell->x, cell->y);
}

}  // namespace editor
