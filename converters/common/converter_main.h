#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/converter_program.h"
#include "platform/gui/gui.h"

namespace converters {

// A converter's main: batch mode (or its help) when the command line asks for it, which needs
// no display and never makes a toolkit; otherwise the window, which takes no arguments.
// Returns the exit status.
int converterMain(const ConverterProgram& program, const std::string& aboutUrl, const std::vector<std::string>& args,
                  const std::function<std::unique_ptr<gui::Toolkit>()>& makeToolkit);

}  // namespace converters
