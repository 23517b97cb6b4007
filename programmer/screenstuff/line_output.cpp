/*
 * Writes reports as text lines to two streams and keeps one progress line on the error stream,
 * rewritten in place. progressShown_ says that this line still lacks its newline, so writeLine and
 * the destructor go through endProgress before anything else. The streams are flushed here but not
 * closed, so they must outlive the object.
 */
#include "programmer/screenstuff/line_output.h"

#include <cerrno>
#include <cstdio>

namespace winkelvor {
namespace {

// Terminal colours of the severities; plain text gets none.
const char* colourCode(Severity severity) {
  switch (severity) {
    case Severity::Good: return "\033[92m";
    case Severity::Failure: return "\033[91m";
    case Severity::Warning: return "\033[93m";
    default: return nullptr;
  }
}

constexpr const char* kColourOff = "\033[0m";

}  // namespace

LineOutput::~LineOutput() {
  endProgress();
  std::fflush(err_.stream);
}

void LineOutput::writeLine(const OutputStream& output, std::string_view text, Severity severity) {
  endProgress();
  const char* colour = output.terminal ? colourCode(severity) : nullptr;
  if (colour != nullptr) std::fputs(colour, output.stream);
  std::fwrite(text.data(), 1, text.size(), output.stream);
  if (colour != nullptr) std::fputs(kColourOff, output.stream);
  std::fputc('\n', output.stream);
  // Flushing after each line brings a failed write to light here rather than at exit. The first
  // error of the normal output is kept, and EIO stands in when errno holds nothing, so that a
  // failure can't look like 0.
  if ((std::fflush(output.stream) != 0 || std::ferror(output.stream)) && output.stream == out_.stream &&
      outputError_ == 0)
    outputError_ = errno != 0 ? errno : EIO;
}

void LineOutput::Report(std::string_view text, Severity severity) {
  writeLine(severity == Severity::Failure ? err_ : out_, text, severity);
}

void LineOutput::ReportProgress(std::string_view label, float percent) {
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1f%%", static_cast<double>(percent));
  ReportProgressText(label, figure, percent <= 0);
}

void LineOutput::ReportProgressText(std::string_view label, std::string_view figure, bool) {
  if (!err_.terminal) return;
  // One line per label, rewritten in place; another label or the next message starts below it.
  if (label != progressLabel_) endProgress();
  // The views need not end in a null character, so their lengths are passed along.
  std::fprintf(err_.stream, "\r%.*s%.*s", static_cast<int>(label.size()), label.data(), static_cast<int>(figure.size()),
               figure.data());
  std::fflush(err_.stream);
  progressShown_ = true;
  // A copy, so that the next comparison does not depend on the caller's text still existing.
  progressLabel_ = label;
}

void LineOutput::endProgress() {
  if (!progressShown_) return;
  std::fputc('\n', err_.stream);
  progressShown_ = false;
}

}  // namespace winkelvor
