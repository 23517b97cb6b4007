#pragma once

#include <string_view>

namespace winkelvor {

enum class Severity { Normal, Good, Warning, Failure };

// Where operations tell the user how they go: one line per message, and a progress figure after
// its label. The menu's framed screen and the command line's plain lines both take them.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Report(std::string_view text, Severity severity) = 0;
  // A percent of 0 or less opens a new progress line; every call shows the figure on it.
  virtual void ReportProgress(std::string_view label, float percent) = 0;
  // The same with a figure given as text, such as the time taken against the time expected.
  virtual void ReportProgressText(std::string_view label, std::string_view figure, bool opensLine) = 0;
};

}  // namespace winkelvor
