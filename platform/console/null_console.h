/*
 * Fulfils the Console interface without keeping state, so its methods may be called in any order.
 * Output and the resize handler are dropped, and input calls return at once instead of waiting.
 */
#pragma once

#include "platform/console/console.h"

namespace platform {

// A console that shows nothing and whose input has already ended: for runs without a screen.
class NullConsole final : public Console {
 public:
  int screenInfo(ScreenInfo& info) override {
    // Overwrites whatever the caller had in the struct, so no old values remain.
    info = ScreenInfo{};
    return 0;
  }
  int fillCharacters(std::uint8_t, int, int, int) override { return 0; }
  int fillAttributes(std::uint8_t, int, int, int) override { return 0; }
  int setCursor(int, int) override { return 0; }
  void writeCharacters(int, int, std::string_view) override {}
  void writeAttributes(int, int, std::span<const std::uint8_t>) override {}
  void scrollUp(int, int, int, int, std::uint8_t) override {}
  void writeStdout(std::string_view) override {}
  void setResizeHandler(std::function<void()>) override {}
  void setFullScreen() override {}
  void discardInput() override {}
  int readKey() override { return keys::EndOfInput; }
  // True because readKey has an answer ready, the end of input; a caller that waits for a key goes
  // on to read it.
  bool keyWaiting() override { return true; }
  std::string readLine(std::size_t) override { return {}; }
};

}  // namespace platform
