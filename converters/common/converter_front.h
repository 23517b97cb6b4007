#pragma once

#include <string>

#include "converters/common/conversion.h"

namespace converters {

// Where a conversion meets its user: the window's dialogs and message boxes, or the command
// line and standard error in batch mode.
class ConverterFront {
 public:
  virtual ~ConverterFront() = default;
  // The source picture's path; empty when none was chosen.
  virtual std::string sourcePath() = 0;
  // Where to write `file`; empty when none was chosen.
  virtual std::string outputPath(const OutputFile& file) = 0;
  // A message; an empty caption means the program's title text.
  virtual void show(const std::string& text, const std::string& caption) = 0;
};

}  // namespace converters
