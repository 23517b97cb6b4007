#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/commands/command.h"
#include "editor/data/project_data.h"

namespace editor {

// How a batch run gives one value: after a step's name or after a modifier.
struct BatchValue {
  enum class Form {
    File,    // the path that answers the command's file question
    Number,  // a whole number 0..highest ($hex, %binary, 0xhex or decimal) answering `key`
    Size,    // WxH, each 1..highest, answering "width" and "height"
    Word,    // one of `words`: its answer to `key`, or with no key the command's argument
    Text,    // a text that `reads` accepts, answering `key`
    Flag,    // no value: `key` is answered `answer`
  };
  Form form = Form::File;
  const char* key = "";
  int highest = 0;
  std::vector<std::pair<const char*, const char*>> words;  // the word, and its answer
  bool (*reads)(std::string_view) = nullptr;
  const char* answer = "";
  std::string expected;  // the end of the usage message for a value that does not read
  const char* shown = "F";  // how --help names it
};

// An option that qualifies the step before it.
struct BatchModifier {
  const char* name;
  BatchValue value;
  // Given, it makes its step run this command first, with the same answers.
  int runsFirst = 0;
  // It is allowed only with this modifier at this value (an absent modifier at its standard).
  const char* onlyWith = nullptr;
  const char* onlyWithValue = nullptr;
  const char* onlyWithStandard = nullptr;
  std::string help;  // what --help says of it (empty: said in the section's heading)
};

// How a batch run names a command: its step, the values after it, the modifiers that may
// follow, and the answers it always gives. Several rows may share a step; a modifier that is
// given then chooses among them.
struct BatchForm {
  enum class Section { Loading, Settings, Commands, Saving };
  const char* step = nullptr;  // nothing: not in batch mode
  std::vector<BatchValue> values;
  std::vector<BatchModifier> modifiers;
  const char* chosenBy = nullptr;
  std::vector<std::pair<const char*, const char*>> answers;
  Section section = Section::Loading;
  std::string help;  // what --help says of it, lines joined by "\n"
};

// One item of a menu or one command without an item (a gadget's, or batch mode's own).
struct CommandRow {
  int id = 0;  // 0: a separator
  const char* text = "";
  const char* keys = "";
  // Nothing: the window's own action on what it shows (undo, the tools, scrolling, ...).
  Command run = nullptr;
  int argument = 0;
  bool checkable = false;
  bool enabledAtStart = true;
  // Whether the command can be used on this document, and what a batch run says when not.
  bool (*available)(const Document&) = nullptr;
  const char* unavailable = "";
  BatchForm batch;
};

struct CommandMenu {
  const char* title;  // empty: the commands that no menu shows
  std::vector<CommandRow> rows;
};

// Every command: the menu bar in its order, then those without a menu item.
const std::vector<CommandMenu>& commandTable();
// The row of a command; nothing for an unknown identifier.
const CommandRow* findCommand(int id);
// The rows of a batch step, in the table's order.
std::vector<const CommandRow*> batchRows(std::string_view step);

}  // namespace editor
