#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct ScreenInfo {
  int windowWidth = 0;
  int windowHeight = 0;
  int bufferWidth = 0;
  int bufferHeight = 0;
  std::uint8_t attribute = 7;  // attribute of text written through standard output
};

// Keys as readKey and the line input report them besides ordinary characters.
namespace keys {
inline constexpr int Escape = 27;
inline constexpr int Enter = '\r';
inline constexpr int Backspace = 8;
// The terminal went away (or the input was closed): nothing more will ever be typed.
inline constexpr int EndOfInput = -1;
// The window changed size; the resize handler has already laid the screen out again.
inline constexpr int Resize = -2;
}  // namespace keys

// A text console of character cells. Characters are code-page-437 bytes; attributes carry the
// foreground colour in the low four bits and the background in the high four.
class Console {
 public:
  virtual ~Console() = default;

  // The calls that can fail return 0 on success, otherwise a system error code.
  virtual int screenInfo(ScreenInfo& info) = 0;
  virtual int fillCharacters(std::uint8_t character, int count, int x, int y) = 0;
  virtual int fillAttributes(std::uint8_t attribute, int count, int x, int y) = 0;
  virtual int setCursor(int x, int y) = 0;

  // Characters only; the cells keep their attributes.
  virtual void writeCharacters(int x, int y, std::string_view text) = 0;
  virtual void writeAttributes(int x, int y, std::span<const std::uint8_t> attributes) = 0;
  // Moves rows top+1..bottom of the rectangle up by one; the bottom row becomes blanks.
  virtual void scrollUp(int left, int top, int right, int bottom, std::uint8_t fillAttribute) = 0;
  // What a console program prints to standard output: written at the cursor, which moves on.
  virtual void writeStdout(std::string_view text) = 0;

  // Called after the window changed size; the cells are blank then, at the new size.
  virtual void setResizeHandler(std::function<void()> handler) = 0;

  // Asks for the nearest thing to full-screen display the terminal offers; never fails.
  virtual void setFullScreen() = 0;
  virtual void discardInput() = 0;
  // One key without echo: a character or one of keys::, keys::Resize after the resize handler
  // ran. Once input has ended it returns keys::EndOfInput at once, every time.
  virtual int readKey() = 0;
  // True when readKey would not wait, end of input included.
  virtual bool keyWaiting() = 0;
  // One line, echoed at the cursor as typed, ended by Enter (not kept). At most maxChars
  // characters are kept; further typing is discarded. Returned as UTF-8. When input ends, the
  // line is empty: a half-typed reply is not acted on. After a resize the text typed so far is
  // shown again from where the resize handler left the cursor.
  virtual std::string readLine(std::size_t maxChars) = 0;
};

}  // namespace platform
