/*
 * Stands in for the framed screen by sending its messages to two streams as plain lines.
 * ShowMessage and PrintPlain choose the stream and meet in writeLine, which first ends a progress
 * line left open by ShowProgress. The base Screen still gets a console, one that is not drawn on.
 */
#include "programmer/screenstuff/line_screen.h"

#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

// Terminal colours of the console attributes; plain grey text gets none.
const char* colourCode(std::uint8_t attribute) {
  switch (attribute) {
    case ATTR_GOOD: return "\033[92m";
    case ATTR_ERROR: return "\033[91m";
    case ATTR_WARNING: return "\033[93m";
    default: return nullptr;
  }
}

constexpr const char* kColourOff = "\033[0m";

}  // namespace

// The holder comes before Screen in the list of bases, so nullConsole exists when Screen's
// constructor sets its resize handler and still exists when Screen's destructor removes it.
LineScreen::LineScreen(LineOutput out, LineOutput err, std::uint16_t portBase)
    : Screen(nullConsole, portBase), out_(out), err_(err) {}

LineScreen::~LineScreen() {
  endProgress();
  std::fflush(err_.stream);
}

void LineScreen::writeLine(const LineOutput& output, std::string_view text, std::uint8_t attribute) {
  endProgress();
  const char* colour = output.terminal ? colourCode(attribute) : nullptr;
  if (colour != nullptr) std::fputs(colour, output.stream);
  std::fwrite(text.data(), 1, text.size(), output.stream);
  if (colour != nullptr) std::fputs(kColourOff, output.stream);
  std::fputc('\n', output.stream);
  std::fflush(output.stream);
}

void LineScreen::ShowMessage(std::string_view text, std::uint8_t attribute) {
  const bool failure = attribute == ATTR_ERROR;
  // Once set, the flag stays set: a later success does not hide an earlier failure.
  failed_ = failed_ || failure;
  writeLine(failure ? err_ : out_, text, attribute);
}

void LineScreen::PrintPlain(std::string_view text) {
  // The text may bring its own newlines; they are trimmed because writeLine adds one, and blank
  // lines would follow otherwise.
  failed_ = true;
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  writeLine(err_, text, ATTR_ERROR);
}

void LineScreen::ShowProgress(std::string_view label, std::uint8_t, float percent) {
  if (!err_.terminal) return;
  // One line rewritten in place; the next message starts below it.
  std::fprintf(err_.stream, "\r%.*s%.1f%%", static_cast<int>(label.size()), label.data(), static_cast<double>(percent));
  std::fflush(err_.stream);
  progressShown_ = true;
}

void LineScreen::endProgress() {
  if (!progressShown_) return;
  std::fputc('\n', err_.stream);
  progressShown_ = false;
}

}  // namespace winkelvor
