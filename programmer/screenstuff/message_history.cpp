/*
 * Keeps the text and colours of the message area apart from the console, so that they can be drawn
 * again at another size. Scroll opens a line, Write fills the newest one, and Repaint draws from
 * the newest upwards.
 */
#include "programmer/screenstuff/message_history.h"

#include <algorithm>

#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

// More lines than any terminal shows; older ones are of no use to a redraw.
constexpr std::size_t kKeptLines = 500;

}  // namespace

void MessageHistory::Scroll() {
  lines_.emplace_back();
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

void MessageHistory::Write(int column, std::string_view text, std::uint8_t attribute) {
  if (lines_.empty()) lines_.emplace_back();
  Line& line = lines_.back();
  const auto start = static_cast<std::size_t>(std::max(column - 1, 0));
  const std::size_t end = start + text.size();
  // Gaps are filled with grey spaces, and both arrays grow together, as Repaint relies on equal
  // lengths. A figure written at column 11 starts at index 10 and replaces the figure before it.
  if (line.characters.size() < end) {
    line.characters.resize(end, ' ');
    line.attributes.resize(end, ATTR_TEXT);
  }
  std::copy(text.begin(), text.end(), line.characters.begin() + static_cast<std::ptrdiff_t>(start));
  std::fill_n(line.attributes.begin() + static_cast<std::ptrdiff_t>(start), text.size(), attribute);
}

void MessageHistory::Repaint(platform::Console& console, int width, int height) const {
  const auto room = static_cast<std::size_t>(std::max(width - 2, 0));
  // With a height of 25 the newest line goes to row 18, and at most 13 lines fit down to row 6.
  int row = height - 7;
  for (auto line = lines_.rbegin(); line != lines_.rend() && row >= 6; ++line, --row) {
    const std::size_t shown = std::min(line->characters.size(), room);
    console.writeAttributes(1, row, std::span(line->attributes.data(), shown));
    console.writeCharacters(1, row, std::string_view(line->characters).substr(0, shown));
  }
}

}  // namespace winkelvor
