#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"

namespace winkelvor {

// The message area's lines as they were written, newest last, so that a screen laid out again
// for a new window size shows them again: a result line must outlive a resize.
class MessageHistory {
 public:
  // A new empty line below the others, as the area scrolls.
  void Scroll();
  // Text written into the newest line from column on (the message area starts at column 1).
  void Write(int column, std::string_view text, std::uint8_t attribute);
  // Draws the newest lines into the message area, rows 6 to height - 7, columns 1 to width - 2.
  void Repaint(platform::Console& console, int width, int height) const;

 private:
  struct Line {
    std::string characters;
    std::vector<std::uint8_t> attributes;
  };
  std::deque<Line> lines_;
};

}  // namespace winkelvor
