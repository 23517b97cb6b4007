#pragma once

#include <string_view>

#include "programmer/report/reporter.h"

namespace winkelvor {

// The progress figure of an operation over count units, counted in single-precision floats and
// shown at most once per half percent. Without a reporter it counts and shows nothing.
class Progress {
 public:
  // lineOpened: the caller opens the line itself; a small start keeps the first update on it.
  Progress(Reporter* reporter, std::string_view label, int count, bool lineOpened = false);

  void Open() { show(0); }
  void Add(int units) { sum_ += static_cast<float>(units) * step_; }
  // Once another half percent is done: shows the figure of the update before, so the first
  // update shows 0 and opens its line.
  void ShowPrevious();
  // Once another half percent is done: shows the figure reached.
  void ShowReached();
  void Finish() { show(100); }

 private:
  void show(float percent);

  Reporter* reporter_;
  std::string_view label_;
  float step_;
  float sum_ = 0;
  float last_;
};

}  // namespace winkelvor
