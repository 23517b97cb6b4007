#pragma once

#include <deque>
#include <string>

#include "platform/console/grid_console.h"

namespace platform {

// A console held in memory for tests: keys and typed lines are scripted in order, and the cells
// can be read back. Asking for a key or line that was not scripted throws, unless endInput()
// said the input ends there.
class MemoryConsole : public GridConsole {
 public:
  MemoryConsole(int width, int height) : GridConsole(width, height) {}

  void queueKeys(std::string_view keys);
  void queueLine(std::string_view line);
  // The window changes size before the next key, as a terminal reports it: readKey then returns
  // keys::Resize once the resize handler has run; keyWaiting deals with it and says no key.
  void queueResize(int width, int height);
  // A line whose typing is interrupted by a resize after its first part.
  void queueLine(std::string_view before, int width, int height, std::string_view after);
  // Once the scripted keys and lines are used up, input has ended (as when the terminal goes).
  void endInput() { ended_ = true; }
  // The window changes size, as when the user drags it.
  void resizeTo(int width, int height) { resize(width, height); }

  // The characters of cells (x, y) .. (x+length-1, y) as UTF-8.
  std::string text(int x, int y, int length) const;
  std::string row(int y) const { return text(0, y, width()); }
  std::uint8_t attribute(int x, int y) const { return cell(x, y).attribute; }
  int discards() const { return discards_; }
  bool fullScreenAsked() const { return fullScreen_; }

  void setFullScreen() override { fullScreen_ = true; }
  void discardInput() override { ++discards_; }
  int readKey() override;
  bool keyWaiting() override;
  std::string readLine(std::size_t maxChars) override;

 protected:
  int lineKey() override;
  void changed(int, int, int, int) override {}

 private:
  // A scripted key that stands for the next of resizes_.
  static constexpr int kScriptedResize = -1000;
  // Takes the key off the front of keys, resizing for a scripted resize.
  int take(std::deque<int>& keys);

  std::deque<int> keys_;
  std::deque<std::deque<int>> lines_;
  std::deque<int> lineKeys_;
  std::deque<std::pair<int, int>> resizes_;
  int discards_ = 0;
  bool fullScreen_ = false;
  bool ended_ = false;
};

}  // namespace platform
