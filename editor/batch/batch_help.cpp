// The batch mode's usage line and the text of --help, whose steps come from the command table.
#include <set>
#include <string>

#include "editor/batch/batch_plan.h"

namespace editor {
namespace {

using Section = BatchForm::Section;

// Builds the --help text from the command table. batchHelp joins fixed paragraphs with one section
// per group of steps; section picks the rows of its group and hands each step, then its modifiers,
// to describe, which lays them out in two columns. This constant is the width of the left column,
// so wrapped lines start under the help text.
constexpr std::size_t kHelpColumn = 29;

// The value as --help shows it: its placeholder, or its words.
std::string shown(const BatchValue& value) {
  if (value.form != BatchValue::Form::Word) return value.shown;
  std::string words;
  for (const auto& [word, answer] : value.words) words += (words.empty() ? "" : "|") + std::string(word);
  return words;
}

// "  NAME VALUES   help", the help wrapped to the width of a terminal under its first line.
void describe(std::string& out, const std::string& indent, const std::string& usage, const std::string& help) {
  constexpr std::size_t kWidth = 79;
  std::string line = indent + usage;
  // Usage of up to 27 characters is padded to the column: 20 get 9 spaces. Longer usage gets two
  // spaces, so 30 characters put the help at 32, and only its wrapped lines return to the column.
  line += line.size() + 1 < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : "  ";
  std::size_t start = 0;
  bool first = true;
  while (start < help.size()) {
    std::size_t end = help.find(' ', start);
    if (end == std::string::npos) end = help.size();
    const std::string word = help.substr(start, end - start);
    // The first word of a line is never wrapped, so one too long for the width stands whole
    // instead of leaving an empty line before it. The 1 counts the space in front.
    if (!first && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line = std::string(kHelpColumn, ' ');
      first = true;
    }
    line += (first ? "" : " ") + word;
    first = false;
    // After the last word this passes the end of the text and stops the loop.
    start = end + 1;
  }
  out += line + "\n";
}

std::string section(Section which) {
  std::string out;
  std::set<std::string> seen;
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows) {
      const BatchForm& form = row.batch;
      // A step found in several rows is listed once. The insert comes last so that a row skipped
      // for its section or empty help does not mark the step as seen and hide a later row.
      if (!form.step || form.section != which || form.help.empty() || !seen.insert(form.step).second) continue;
      std::string usage = form.step;
      for (const BatchValue& value : form.values) usage += " " + shown(value);
      describe(out, "  ", usage, form.help);
      for (const BatchModifier& m : form.modifiers) {
        // A modifier without help is left out, though its step is still listed.
        if (m.help.empty()) continue;
        const std::string value = shown(m.value);
        describe(out, "      ", std::string(m.name) + (value.empty() ? "" : " " + value), m.help);
      }
    }
  return out;
}

}  // namespace

const char* const kBatchUsage = "usage: mosaiker --batch STEP... (mosaiker --help lists the steps)";

std::string batchHelp() {
  return "usage: mosaiker [--batch STEP... | --help]\n"
         "\n"
         "Without arguments mosaiker opens its window. With --batch it runs the editor's own\n"
         "commands on one document, in the order given, with no window and no display, and exits:\n"
         "0 when every step worked, 1 after the first step that failed, 2 for a bad argument.\n"
         "Messages go to standard error in the editor's own words. Numbers are written in decimal,\n"
         "$hex, %binary or 0xhex.\n"
         "\n"
         "Loading (the document starts as a new project; a raw binary named *.prg is read as a\n"
         "C64 program file, its load address first):\n" +
         section(Section::Loading) +
         "\n"
         "Settings, as the editor's controls set them before an import:\n" +
         section(Section::Settings) +
         "\n"
         "Commands:\n" +
         section(Section::Commands) +
         "\n"
         "Saving (raw binaries take --prg-address N after them to be written as PRG files from\n"
         "load address N):\n" +
         section(Section::Saving);
}

}  // namespace editor
