#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "converters/common/conversion.h"
#include "converters/common/source_picture.h"
#include "platform/gui/gui.h"

namespace converters {

// Gadget identifiers shared by both converter windows.
constexpr int kModeBox = 0;          // "Hi-res only?" / "Multicolour mode?"
constexpr int kColoursBox = 1;       // save the colour list
constexpr int kSkipBox = 2;          // skip duplicate characters / empty sprites
constexpr int kConvertButton = 9;
constexpr int kFirstChooser = 10;    // background or transparent, then multicolour 0 and 1
constexpr int kAboutLink = 13;

// What the window offers when "Convert" is pressed: its three check boxes and three colour
// choosers, in identifier order. Batch mode fills the same settings from the command line.
struct Settings {
  std::array<bool, 3> ticked{};
  std::array<int, 3> colours{};
};

struct Element {
  enum class Kind { CheckBox, Label, Button, ColourChooser, Link } kind;
  int id;
  gui::Rect rect;
  std::string text;  // empty for the check boxes
  int initial = 0;   // check box: 1 when ticked; chooser: the selected colour
};

struct WindowLayout {
  std::string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  gui::Point position;
  std::vector<Element> elements;
  // Whether ticking the mode box means multicolour; the two multicolour choosers follow it.
  bool multicolourWhenTicked = false;
};

// Command-line words of batch mode: a switch sets a check box, a colour option a chooser.
struct BatchSwitch {
  std::string flag;
  int box;
  bool ticked;
  std::string help;
};

struct BatchColour {
  std::string flag;
  int chooser;  // 0-2, counted from the first chooser
  std::string help;
};

struct BatchSyntax {
  std::vector<BatchSwitch> switches;
  std::vector<BatchColour> colours;
  std::string dataHelp;     // what -o names
  std::string coloursHelp;  // what --colours-out names
};

// Everything that makes one converter program; the window and batch mode share it.
struct ConverterProgram {
  std::string name;   // command name
  std::string title;  // prefix of dialog titles and caption of message boxes
  std::string purpose;  // one line for --help
  ReaderWords words;
  WindowLayout window;
  BatchSyntax batch;
  std::function<Conversion(const SourcePicture&, const Settings&)> convert;
};

// The settings of a freshly opened window.
Settings initialSettings(const WindowLayout& layout);

}  // namespace converters
