#include "editor/batch/batch_run.h"

#include <algorithm>

#include "editor/convert/picture_import.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

// Performs one step through the window's own events; false (after saying why) when the step
// cannot be taken in the editor's present state.
bool perform(const BatchStep& step, Editor& editor, gui::BatchToolkit& ui, std::ostream& err) {
  const gui::WindowId window = editor.window();
  switch (step.kind) {
    case BatchStep::Kind::Menu:
      if (!ui.isMenuEnabled(window, step.id)) {
        err << "mosaiker: " << step.option << " needs the trigger map (--trigger-map on)\n";
        return false;
      }
      ui.queueEvent({gui::EventKind::Menu, window, step.id});
      editor.loopPass();
      return true;
    case BatchStep::Kind::Control:
      // The colour spins report their changes on the page that shows them.
      if (ui.value(window, id::kPanel) != kTilePage) {
        ui.switchPage(window, id::kPanel, kTilePage);
        editor.loopPass();
      }
      if (!ui.isEnabled(window, step.id)) {
        err << "mosaiker: " << step.option << " cannot be set while hi-res only is on\n";
        return false;
      }
      ui.userSets(window, step.id, step.value);
      ui.queueEvent({gui::EventKind::Gadget, window, step.id, gui::Click::Change});
      editor.loopPass();
      return true;
    case BatchStep::Kind::TriggerMap:
      if (ui.isMenuChecked(window, id::kUseTrigMap) != (step.value != 0)) {
        ui.queueEvent({gui::EventKind::Menu, window, id::kUseTrigMap});
        editor.loopPass();
      }
      return true;
  }
  return true;
}

// An error, or a warning that data was left out unless the step allows that: a makefile must
// not go on with a project whose later cells were dropped.
bool failed(const BatchStep& step, const gui::BatchToolkit& ui) {
  return std::any_of(ui.shown().begin(), ui.shown().end(), [&](const auto& box) {
    return box.first == "ERROR" || box.second.starts_with("ERROR") || (!step.allowTruncation && dropsData(box.second));
  });
}

}  // namespace

int runBatchSteps(const std::vector<BatchStep>& steps, gui::BatchToolkit& ui, std::ostream& err) {
  Editor editor(ui);
  if (!editor.start()) return 1;
  for (const BatchStep& step : steps) {
    ui.startStep();
    for (const auto& file : step.files) ui.queueFile(file);
    for (const auto& input : step.inputs) ui.queueInput(input);
    // Questions that only guard unsaved changes are not asked in a batch run.
    ui.answerQuestions("Warning", gui::Answer::Yes, true);
    for (const auto& [caption, answer] : step.questions) ui.answerQuestions(caption, answer, step.quietQuestions);
    try {
      if (!perform(step, editor, ui, err)) return 1;
    } catch (const gui::BatchToolkit::Unanswered& unanswered) {
      err << "mosaiker: " << step.option << ": the arguments give no (acceptable) answer to " << unanswered.what()
          << "\n";
      return 1;
    }
    if (failed(step, ui)) return 1;
  }
  return 0;
}

int batchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const BatchPlan plan = parseBatchArguments(args);
  if (std::holds_alternative<BatchHelp>(plan)) {
    out << batchHelp();
    return 0;
  }
  if (const auto* usage = std::get_if<BatchUsageError>(&plan)) {
    err << usage->message << "\n" << kBatchUsage << "\n";
    return 2;
  }
  gui::BatchToolkit ui(err);
  return runBatchSteps(std::get<std::vector<BatchStep>>(plan), ui, err);
}

}  // namespace editor
