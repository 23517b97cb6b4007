#pragma once

#include <cstdio>
#include <string>

#include "programmer/report/reporter.h"

namespace winkelvor {

// An output stream and whether a terminal shows it.
struct OutputStream {
  std::FILE* stream;
  bool terminal;
};

// The reports of a run without the menu, as plain lines: failures on the error output, everything
// else on the normal output, coloured only where a terminal shows it. The progress line is shown
// only when the error output is a terminal.
class LineOutput final : public Reporter {
 public:
  LineOutput(OutputStream out, OutputStream err) : out_(out), err_(err) {}
  ~LineOutput() override;
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;

  void Report(std::string_view text, Severity severity) override;
  void ReportProgress(std::string_view label, float percent) override;
  void ReportProgressText(std::string_view label, std::string_view figure, bool opensLine) override;

  // The error number of the first write to the normal output that failed (a full disk, a closed
  // pipe); 0 while all of them worked. A script must not take lost results for success.
  int outputError() const { return outputError_; }

 private:
  void writeLine(const OutputStream& output, std::string_view text, Severity severity);
  void endProgress();

  OutputStream out_;
  OutputStream err_;
  bool progressShown_ = false;
  std::string progressLabel_;
  int outputError_ = 0;
};

}  // namespace winkelvor
