#pragma once

#include <cstdint>
#include <string_view>

#include "programmer/report/reporter.h"

namespace winkelvor {

// The progress of a wait whose length the chip decides: the whole seconds taken against the
// seconds expected, shown again whenever another second has passed. Without a reporter it shows
// nothing.
class ElapsedProgress {
 public:
  ElapsedProgress(Reporter* reporter, std::string_view label, std::int64_t expectedUs);

  void Show(std::int64_t elapsedUs);

 private:
  Reporter* reporter_;
  std::string_view label_;
  long long expectedSeconds_;
  long long shownSeconds_ = -1;
};

}  // namespace winkelvor
