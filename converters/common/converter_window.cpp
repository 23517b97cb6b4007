/*
 * Shows a converter's window and runs conversions from it. Opening comes first, then the gadgets
 * are built from the program's layout, then an event loop runs until the window is closed or a
 * conversion ends the program. The window is itself the front given to runConversion, so file
 * dialogs and message boxes open from inside the handling of the Convert button. The gadgets hold
 * the user's choices, which are read afresh at each press.
 */
#include "converters/common/converter_window.h"

#include "converters/common/colour_chooser.h"
#include "converters/common/run_conversion.h"

namespace converters {

ConverterWindow::ConverterWindow(gui::Toolkit& toolkit, const ConverterProgram& program, std::string aboutUrl)
    : toolkit_(toolkit), program_(program), aboutUrl_(std::move(aboutUrl)) {}

ConverterWindow::Ending ConverterWindow::run() {
  const WindowLayout& layout = program_.window;
  window_ = toolkit_.openWindow(
      {layout.caption, layout.clientWidth, layout.clientHeight, layout.position, true, false, std::nullopt});
  if (window_ == 0) return Ending::NoWindow;
  build();

  for (;;) {
    const std::optional<gui::Event> event = toolkit_.waitEvent(std::nullopt);
    // Events for other windows and empty results are passed over without ending the loop.
    if (!event || event->window != window_) continue;
    if (event->kind == gui::EventKind::Close) return Ending::Closed;
    if (event->kind != gui::EventKind::Gadget) continue;
    switch (event->id) {
      case kConvertButton: {
        const Settings chosen = settings();
        auto convert = [&](const SourcePicture& picture) { return program_.convert(picture, chosen); };
        // Only Quit leaves the loop. After Done or Abandoned the window stays open with its
        // settings, ready for another try.
        if (runConversion(*this, program_.words, convert) == Outcome::Quit) return Ending::Quit;
        break;
      }
      case kModeBox:
        followModeBox();
        break;
      case kAboutLink:
        toolkit_.openUrl(aboutUrl_);
        break;
      default:
        break;
    }
  }
}

void ConverterWindow::build() {
  for (const Element& e : program_.window.elements) {
    switch (e.kind) {
      case Element::Kind::CheckBox:
        toolkit_.addCheckBox(window_, e.id, gui::kNoPage, e.rect, e.text);
        toolkit_.setValue(window_, e.id, e.initial);
        break;
      case Element::Kind::Label:
        toolkit_.addText(window_, e.id, gui::kNoPage, e.rect, e.text);
        break;
      case Element::Kind::Button:
        toolkit_.addButton(window_, e.id, gui::kNoPage, e.rect, e.text);
        break;
      case Element::Kind::ColourChooser:
        toolkit_.addDropDown(window_, e.id, gui::kNoPage, e.rect, colourNames());
        toolkit_.setValue(window_, e.id, e.initial);
        break;
      case Element::Kind::Link:
        toolkit_.addLink(window_, e.id, gui::kNoPage, e.rect, e.text, true);
        break;
    }
  }
  // Has to follow the loop: it reads the mode box's initial value and acts on choosers that must
  // already exist.
  followModeBox();
}

Settings ConverterWindow::settings() const {
  Settings settings;
  for (int box = 0; box < 3; ++box) settings.ticked[box] = toolkit_.value(window_, kModeBox + box) != 0;
  // The colour comes from the selected entry's text, so "15 - Grey 3" gives 15. Choosers that are
  // disabled are read as well.
  for (int chooser = 0; chooser < 3; ++chooser)
    settings.colours[chooser] = chooserValue(toolkit_.text(window_, kFirstChooser + chooser));
  return settings;
}

// The multicolour choosers are usable only while the mode box asks for multicolour.
void ConverterWindow::followModeBox() {
  const bool ticked = toolkit_.value(window_, kModeBox) != 0;
  // Comparing the two flags serves both wordings of the box. Where a tick means hi-res,
  // multicolourWhenTicked is false, so an unticked box gives false == false and turns multicolour
  // on.
  const bool multicolour = ticked == program_.window.multicolourWhenTicked;
  // The first chooser is left alone, as its colour is offered in both modes.
  toolkit_.setEnabled(window_, kFirstChooser + 1, multicolour);
  toolkit_.setEnabled(window_, kFirstChooser + 2, multicolour);
}

std::string ConverterWindow::sourcePath() {
  return toolkit_.openFileDialog(
      window_, {program_.title + " - Select source file", "", "BMP files (.bmp)|*.bmp|All Files(*.*)|*.*"});
}

std::string ConverterWindow::outputPath(const OutputFile& file) {
  return toolkit_.saveFileDialog(window_, {program_.title + file.dialogCaption, file.defaultName, kBinaryFilters});
}

void ConverterWindow::show(const std::string& text, const std::string& caption) {
  toolkit_.messageBox(window_, caption.empty() ? program_.title : caption, text, gui::Buttons::Ok);
}

}  // namespace converters
