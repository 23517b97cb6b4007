#pragma once

#include <cstdio>

#include "platform/console/null_console.h"
#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// An output stream and whether a terminal shows it.
struct LineOutput {
  std::FILE* stream;
  bool terminal;
};

namespace detail {
// Holds the console the screen never draws on; a base so it exists before the Screen does.
struct NullConsoleHolder {
  platform::NullConsole nullConsole;
};
}  // namespace detail

// The screen of a run without the menu. Every message is one plain line: failures (red) on the
// error output, everything else on the normal output, coloured only where a terminal shows it.
// The progress line is shown only when the error output is a terminal, and the status line not
// at all. It remembers whether any failure was reported.
class LineScreen final : private detail::NullConsoleHolder, public Screen {
 public:
  LineScreen(LineOutput out, LineOutput err, std::uint16_t portBase);
  ~LineScreen() override;
  LineScreen(const LineScreen&) = delete;
  LineScreen& operator=(const LineScreen&) = delete;

  void DrawStatusLine(std::uint8_t, bool) override {}
  void ShowMessage(std::string_view text, std::uint8_t attribute) override;
  void ShowProgress(std::string_view label, std::uint8_t attribute, float percent) override;
  // The flash layer's plain lines are all failures.
  void PrintPlain(std::string_view text) override;

  bool failed() const { return failed_; }

 private:
  void writeLine(const LineOutput& output, std::string_view text, std::uint8_t attribute);
  void endProgress();

  LineOutput out_;
  LineOutput err_;
  bool progressShown_ = false;
  bool failed_ = false;
};

}  // namespace winkelvor
