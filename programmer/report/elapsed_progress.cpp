#include "programmer/report/elapsed_progress.h"

#include <algorithm>

#include "programmer/report/message_text.h"

namespace winkelvor {
namespace {

constexpr std::int64_t kSecondUs = 1'000'000;

}  // namespace

// Rounded up, and at least a second: "about 0 s" would promise an erase that takes no time.
ElapsedProgress::ElapsedProgress(Reporter* reporter, std::string_view label, std::int64_t expectedUs)
    : reporter_(reporter),
      label_(label),
      expectedSeconds_(std::max<std::int64_t>(1, (expectedUs + kSecondUs - 1) / kSecondUs)) {}

void ElapsedProgress::Show(std::int64_t elapsedUs) {
  const long long seconds = elapsedUs / kSecondUs;
  if (reporter_ == nullptr || seconds == shownSeconds_) return;
  reporter_->ReportProgressText(label_, FormatLine("%lld s of about %lld s", seconds, expectedSeconds_),
                                shownSeconds_ < 0);
  shownSeconds_ = seconds;
}

}  // namespace winkelvor
