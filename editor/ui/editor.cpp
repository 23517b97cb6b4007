#include "editor/ui/editor.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "editor/operations/whole_document.h"
#include "editor/ui/area_selection.h"
#include "editor/commands/command_table.h"
#include "editor/commands/project_commands.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/history_moves.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/paint_picker.h"
#include "editor/ui/selection.h"
#include "editor/ui/state_range.h"
#include "editor/ui/stroke_painter.h"
#include "editor/ui/window_dispatch.h"
#include "editor/ui/window_settings.h"
#include "editor/ui/window_workspace.h"

namespace editor {

namespace {

// With no events the loop still passes about 50 times a second, which keeps the polled pointer and
// scroll bars current.
constexpr int kLoopWaitMs = 20;

}  // namespace

// Allocates nothing: the document, views and flows stay null until start(), so the accessors that
// dereference them must not be used before it.
Editor::Editor(gui::Toolkit& toolkit, DocumentAllocator allocate) : ui_(toolkit), allocate_(allocate) {}

// Defined here because the header only forward-declares the flow classes, and unique_ptr needs the
// complete types to delete them. Members are destroyed in reverse order of declaration, so the
// flows go before the views and the document they refer to.
Editor::~Editor() = default;

// Runs before the window is opened, so window_ is still 0 when the view context is made. An
// allocation failure leaves as std::bad_alloc for start() to catch.
void Editor::allocateBuffers() {
  document_ = std::make_unique<Document>(allocate_());
  views_ = std::make_unique<Views>(ViewContext{ui_, window_, *document_, state_}, brush_);
}

bool Editor::start() {
  try {
    allocateBuffers();
  } catch (const std::bad_alloc&) {
    // The document's buffers are allocated once, here; without them there is no editor.
    ui_.messageBox(0, kProgramName, kNoMemoryToStart, gui::Buttons::Ok);
    return false;
  }
  const WindowSettings kept = loadWindowSettings(ui_);
  state_.mapZoom = kept.mapZoom;
  window_ =
      ui_.openWindow({kMainTitle, kMainClientWidth, kMainClientHeight, std::nullopt, true, true, kept.clientSize});
  if (window_ == 0) {
    ui_.messageBox(0, kProgramName, "Cant open main window.", gui::Buttons::Ok);
    return false;
  }
  context_ = std::make_unique<WindowContext>(WindowContext{ui_, window_, *document_, state_});
  WindowContext& context = *context_;
  workspace_ = std::make_unique<WindowWorkspace>(context, views_->map());
  painter_ = std::make_unique<StrokePainter>(context, *views_);
  selection_ = std::make_unique<Selection>(context, *views_);
  paint_ = std::make_unique<PaintPicker>(context, *views_);
  map_ = std::make_unique<MapEditing>(context, *views_, brush_, *painter_, *selection_);
  area_ = std::make_unique<AreaSelection>(context, *views_, *map_);
  overview_ = std::make_unique<OverviewWindow>(ui_, window_, views_->overview(), *map_);
  filler_ = std::make_unique<FloodFiller>(context, *views_);
  history_ = std::make_unique<HistoryMoves>(context, *map_);
  dispatch_ = std::make_unique<WindowDispatch>(
      context, WindowFlows{*views_, *painter_, *selection_, *paint_, *map_, *area_, *overview_, *filler_, *history_},
      [this](int command, Questions& ask, bool byKey) { run(command, ask, byKey); });
  createMainGadgets(ui_, window_);
  followWindowSize();
  // Every key a menu item shows is a window-wide shortcut.
  addMenuKeys(ui_, window_);
  startNewProject(*document_);
  document_->listen([this](const Changes& changes) {
    // The state keeps to the map's size and the counts before anything shows it.
    if (changes.fields) {
      keepStateInRange(state_, doc());
      area_->keepOnMap();
      // Without a trigger map there are no trigger bytes to edit.
      if (!trigMapOn() && state_.editTrigs) state_.returnToMapEditing();
    }
    views_->show(changes);
  });
  views_->redrawAll();
  return true;
}

void Editor::run() {
  while (loopPass()) {
  }
  overview_->close();
  saveWindowSettings(ui_, {ui_.clientSize(window_), state_.mapZoom});
  ui_.closeWindow(window_);
}

bool Editor::loopPass() {
  const std::optional<gui::Event> event = ui_.waitEvent(kLoopWaitMs);
  views_->trackPointer(onPage(kMapPage), onPage(kTilePage));

  const bool ours = event && event->window == window_;
  const bool overviews = event && overview_->owns(*event);
  if (ours && event->kind == gui::EventKind::PageChange) onPageChange();
  // The window's size has no event of its own; the view follows it within a pass.
  if (ui_.clientSize(window_) != laidOutFor_) followWindowSize();
  if (ours && event->kind == gui::EventKind::Gadget) dispatch_->control(event->id, event->click, event->shift, event->alt);
  if (ours && event->kind == gui::EventKind::Wheel && event->id == id::kMapImage)
    map_->turnWheel(event->wheelSteps, event->shift, event->ctrl);
  // The main window's keys work in the overview window too.
  if ((ours || overviews) && event->kind == gui::EventKind::Menu) dispatch_->menu(event->id, event->fromKey);
  if (overviews && event->kind != gui::EventKind::Menu) overview_->handle(*event);
  painter_->continueStroke();
  area_->followDrag();
  overview_->followDrag();
  // Commands change the editor's state without drawing; the views catch up once a pass.
  views_->followState();

  if ((ours && event->kind == gui::EventKind::Close) || state_.quitRequested) {
    if (confirmQuit()) return false;
    state_.quitRequested = false;
  }
  return true;
}

bool Editor::confirmQuit() {
  return ui_.messageBox(window_, kProgramName, "   Quit Mosaiker - Are You Sure?", gui::Buttons::YesNo) !=
             gui::Answer::No &&
         changesMayGo();
}

CommandScope Editor::scope(Questions& ask, bool byKey) { return {*document_, ask, *workspace_, pictures_, byKey}; }

void Editor::runCommand(int id) { run(id, context_->ask, false); }

void Editor::runCommand(int id, Questions& ask) { run(id, ask, false); }

void Editor::run(int id, Questions& ask, bool byKey) {
  const CommandRow* row = findCommand(id);
  if (!row || !row->run) return;
  CommandScope s = scope(ask, byKey);
  row->run(s, row->argument);
}

void Editor::undo() { history_->undo(); }

void Editor::redo() { history_->redo(); }

bool Editor::changesMayGo() {
  CommandScope s = scope(context_->ask);
  return editor::changesMayGo(s);
}

void Editor::openProjectFile(const std::string& path) {
  CommandScope s = scope(context_->ask);
  editor::openProjectFile(s, path);
}

void Editor::followWindowSize() {
  laidOutFor_ = ui_.clientSize(window_);
  const ImageSize map = layoutMainGadgets(ui_, window_, laidOutFor_);
  state_.mapViewWidth = map.width;
  state_.mapViewHeight = map.height;
  // A larger view reaches the map's end from an earlier scroll position.
  keepStateInRange(state_, doc());
}

// A spin left with a number typed that nothing took shows its state again on the next page.
void Editor::onPageChange() { views_->controls().refresh(); }

bool Editor::onPage(int page) const { return ui_.value(window_, id::kPanel) == page; }

}  // namespace editor
