#pragma once

#include <string>

#include "converters/common/converter_front.h"
#include "converters/common/converter_program.h"
#include "platform/gui/gui.h"

namespace converters {

// The one small window of a converter program and its event loop.
class ConverterWindow : private ConverterFront {
 public:
  enum class Ending { Closed, Quit, NoWindow };

  ConverterWindow(gui::Toolkit& toolkit, const ConverterProgram& program, std::string aboutUrl);

  // Opens the window and handles its events until it is closed (Closed), a failure ends the
  // program (Quit), or the window cannot be opened (NoWindow).
  Ending run();

 private:
  void build();
  Settings settings() const;
  void followModeBox();

  std::string sourcePath() override;
  std::string outputPath(const OutputFile& file) override;
  void show(const std::string& text, const std::string& caption) override;

  gui::Toolkit& toolkit_;
  const ConverterProgram& program_;
  std::string aboutUrl_;
  gui::WindowId window_ = 0;
};

}  // namespace converters
