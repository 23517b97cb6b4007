/*
 * Adds up units of work as percent and passes a figure on once the sum is half a percent past the
 * last mark.
 */
#include "programmer/report/progress.h"

namespace winkelvor {

// A count of 0 or less gives a step of 0 instead of a division by zero. With lineOpened and a
// count of 100, last_ starts at 0.05, not 0, because a figure of 0 would open a second line.
Progress::Progress(Reporter* reporter, std::string_view label, int count, bool lineOpened)
    : reporter_(reporter),
      label_(label),
      step_(count > 0 ? 100.0f / static_cast<float>(count) : 0.0f),
      last_(lineOpened ? step_ / 20 : 0) {}

void Progress::ShowPrevious() {
  if (sum_ - last_ < 0.5f) return;
  show(last_);
  last_ = sum_;
}

void Progress::ShowReached() {
  if (sum_ - last_ < 0.5f) return;
  show(sum_);
  last_ = sum_;
}

void Progress::show(float percent) {
  if (reporter_ != nullptr) reporter_->ReportProgress(label_, percent);
}

}  // namespace winkelvor
