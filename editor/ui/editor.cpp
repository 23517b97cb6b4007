#include "editor/ui/editor.h"

#include <new>
#include <optional>
#include <utility>

#include "editor/operations/whole_document.h"
#include "editor/ui/area_selection.h"
#include "editor/ui/colour_source.h"
#include "editor/commands/command_table.h"
#include "editor/commands/project_commands.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/selection.h"
#include "editor/ui/stroke_painter.h"
#include "editor/ui/window_workspace.h"

namespace editor {

namespace {

constexpr int kLoopWaitMs = 20;

}  // namespace

Editor::Editor(gui::Toolkit& toolkit, DocumentAllocator allocate) : ui_(toolkit), allocate_(allocate) {}

Editor::~Editor() = default;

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
  window_ = ui_.openWindow({kMainTitle, kMainClientWidth, kMainClientHeight, std::nullopt, false, true});
  if (window_ == 0) {
    ui_.messageBox(0, kProgramName, "Cant open main window.", gui::Buttons::Ok);
    return false;
  }
  context_ = std::make_unique<CommandContext>(
      CommandContext{ui_, window_, *document_, state_, static_cast<WindowSync&>(*this)});
  CommandContext& context = *context_;
  workspace_ = std::make_unique<WindowWorkspace>(context, views_->map());
  painter_ = std::make_unique<StrokePainter>(context, *views_);
  selection_ = std::make_unique<Selection>(context, *views_);
  colours_ = std::make_unique<ColourSource>(context, *views_);
  map_ = std::make_unique<MapEditing>(context, *views_, brush_, *painter_, *selection_);
  area_ = std::make_unique<AreaSelection>(context, *views_, *map_);
  overview_ = std::make_unique<OverviewWindow>(ui_, window_, views_->overview(), *map_);
  filler_ = std::make_unique<FloodFiller>(context, *views_);
  createMainGadgets(ui_, window_);
  applyStartupStates();
  // Every key a menu item shows is a window-wide shortcut.
  addMenuKeys(ui_, window_);
  startNewProject(*document_);
  ui_.setValue(window_, id::kCopyCharTarget, 1);
  ui_.setValue(window_, id::kCopyTileTarget, 1);
  document_->listen([this](const Changes& changes) {
    showHistory();
    // The scroll ranges, the size readout and the selection follow the map's size, before the map
    // is drawn.
    if (changes.fields) {
      showDocumentControls();
      map_->showMapSize();
      area_->keepOnMap();
      colours_->showAttributeSource();
    }
    views_->show(changes);
    // Whether the selected character is multicolour decides which paint sources it offers.
    if (changes[Buffer::Colours].contains(state_.selectedChar)) colours_->enableMulticolourSources();
  });
  showHistory();
  views_->redrawAll();
  resetMapView();
  colours_->showAttributeSource();
  return true;
}

void Editor::applyStartupStates() {
  ui_.setValue(window_, id::kSourceCharColour, 1);
  ui_.setValue(window_, id::kShowGrid, 1);
  ui_.setValue(window_, id::kBackgroundSpin, doc().background);
  ui_.setValue(window_, id::kMulticolour0Spin, doc().multicolour0);
  ui_.setValue(window_, id::kMulticolour1Spin, doc().multicolour1);
  ui_.setValue(window_, id::kCopyTileTarget, 0);
  ui_.setValue(window_, id::kCopyCharTarget, 0);
  ui_.setEnabled(window_, id::kUseBrush, false);
  ui_.setValue(window_, id::kSelectedTileSpin, 0);
  ui_.setValue(window_, id::kEditMap, 1);
  ui_.setEnabled(window_, id::kEditTrigs, false);
  ui_.setMenuEnabled(window_, id::kIncludeTrigsInBrush, false);
  ui_.setEnabled(window_, id::kHideTrigs, false);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
  ui_.setMenuEnabled(window_, id::kLoadTrigmapData, false);
  ui_.setMenuEnabled(window_, id::kSaveTrigmapData, false);
  ui_.setMenuEnabled(window_, id::kClearTrigmapData, false);
}

void Editor::run() {
  while (loopPass()) {
  }
  overview_->close();
  ui_.closeWindow(window_);
}

bool Editor::loopPass() {
  const std::optional<gui::Event> event = ui_.waitEvent(kLoopWaitMs);
  views_->trackPointer(onPage(kMapPage), onPage(kTilePage));
  // The map view shows where its scroll bars stand.
  state_.scrollX = ui_.value(window_, id::kMapScrollX);
  state_.scrollY = ui_.value(window_, id::kMapScrollY);

  const bool ours = event && event->window == window_;
  const bool overviews = event && overview_->owns(*event);
  if (ours && event->kind == gui::EventKind::PageChange) onPageChange();
  if (ours && event->kind == gui::EventKind::Gadget) dispatchControl(event->id, event->click, event->shift);
  // The main window's keys work in the overview window too.
  if ((ours || overviews) && event->kind == gui::EventKind::Menu) dispatchMenu(event->id, event->fromKey);
  if (overviews && event->kind != gui::EventKind::Menu) overview_->handle(*event);
  painter_->follow();
  area_->follow();
  overview_->follow();
  selection_->followStripScrollBars();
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

CommandScope Editor::scope(Questions& ask) { return {*document_, ask, *workspace_, pictures_, menuByKey_}; }

void Editor::runCommand(int id) { runCommand(id, context_->ask); }

void Editor::runCommand(int id, Questions& ask) {
  const CommandRow* row = findCommand(id);
  if (!row || !row->run) return;
  CommandScope s = scope(ask);
  row->run(s, row->argument);
}

bool Editor::changesMayGo() {
  CommandScope s = scope(context_->ask);
  return editor::changesMayGo(s);
}

void Editor::openProjectFile(const std::string& path) {
  CommandScope s = scope(context_->ask);
  editor::openProjectFile(s, path);
}

void Editor::onPageChange() {
  if (onPage(kMapPage)) {
    setSpin(id::kSelectedTileSpin, state_.selectedTile);
  } else {
    setSpin(id::kBackgroundSpin, doc().background);
    setSpin(id::kMulticolour0Spin, doc().multicolour0);
    setSpin(id::kMulticolour1Spin, doc().multicolour1);
  }
}

void Editor::resetMapView() {
  map_->resetMapView();
  // The map's size or contents were replaced: what was selected is gone.
  area_->drop();
}

void Editor::showDocumentControls() {
  ui_.setValue(window_, id::kHiResOnly, doc().hiResOnly ? 1 : 0);
  colours_->showSharedColours();
  colours_->showHiResOnly();
  if (ui_.isMenuChecked(window_, id::kUseTrigMap) != trigMapOn()) map_->showTrigMapControls(trigMapOn());
}

void Editor::returnToMapEditing() { map_->returnToMapEditing(); }

void Editor::showTrigMapControls(bool on) { map_->showTrigMapControls(on); }

void Editor::showSharedColours() { colours_->showSharedColours(); }

void Editor::showHiResOnly() { colours_->showHiResOnly(); }

bool Editor::onPage(int page) const { return ui_.value(window_, id::kPanel) == page; }

void Editor::setSpin(int id, int value) { ui_.setValue(window_, id, value); }

}  // namespace editor
