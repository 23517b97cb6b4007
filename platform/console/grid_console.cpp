/*
 * Keeps a text screen as one array of cells, row after row, changed by fills, writes, scrolling
 * and line input. Code-page-437 bytes become Unicode as they enter a cell. Changes to cells or
 * cursor are reported through changed with the rectangle they touch, while a resize calls the
 * handler, if one is set. Printed text and echoed typing share one cursor, which must stay inside
 * the grid because putCharacter does not test its position.
 */
#include "platform/console/grid_console.h"

#include <algorithm>
#include <cerrno>

#include "platform/console/text_encoding.h"

namespace platform {
namespace {

constexpr std::uint8_t kTextAttribute = 7;

}  // namespace

GridConsole::GridConsole(int width, int height) { resize(width, height); }

// Blanks every cell and pulls the cursor inside the new size. The handler runs last, so it can
// draw on the new grid at once.
void GridConsole::resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  cells_.assign(static_cast<std::size_t>(width_ * height_), Cell{});
  cursorX_ = std::min(cursorX_, width_ - 1);
  cursorY_ = std::min(cursorY_, height_ - 1);
  if (onResize_) onResize_();
}

int GridConsole::screenInfo(ScreenInfo& info) {
  info = ScreenInfo{width_, height_, width_, height_, kTextAttribute};
  return 0;
}

// A run goes on into the following rows and stops at the last cell: on an 80 x 25 grid, 100 cells
// from (70, 0) end at column 9 of row 2. A negative count fills nothing and still succeeds.
template <typename Apply>
int GridConsole::fillCells(int count, int x, int y, Apply apply) {
  if (!inside(x, y)) return EINVAL;
  const std::size_t first = index(x, y);
  const std::size_t last = std::min(cells_.size(), first + static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = first; i < last; ++i) apply(cells_[i]);
  // The run may span several rows, so everything from row y down is reported.
  changed(0, y, width_ - 1, height_ - 1);
  return 0;
}

int GridConsole::fillCharacters(std::uint8_t character, int count, int x, int y) {
  const char32_t glyph = cp437ToUnicode(character);
  return fillCells(count, x, y, [glyph](Cell& c) { c.character = glyph; });
}

int GridConsole::fillAttributes(std::uint8_t attribute, int count, int x, int y) {
  return fillCells(count, x, y, [attribute](Cell& c) { c.attribute = attribute; });
}

int GridConsole::setCursor(int x, int y) {
  if (!inside(x, y)) return EINVAL;
  cursorX_ = x;
  cursorY_ = y;
  changed(x, y, x, y);
  return 0;
}

// Unlike a fill, text does not go on into the next row: what lies past the right edge is dropped.
void GridConsole::writeCharacters(int x, int y, std::string_view text) {
  int written = 0;
  for (char byte : text) {
    if (!inside(x + written, y)) break;
    cells_[index(x + written, y)].character = cp437ToUnicode(static_cast<std::uint8_t>(byte));
    ++written;
  }
  if (written > 0) changed(x, y, x + written - 1, y);
}

void GridConsole::writeAttributes(int x, int y, std::span<const std::uint8_t> attributes) {
  int written = 0;
  for (std::uint8_t attribute : attributes) {
    if (!inside(x + written, y)) break;
    cells_[index(x + written, y)].attribute = attribute;
    ++written;
  }
  if (written > 0) changed(x, y, x + written - 1, y);
}

void GridConsole::scrollUp(int left, int top, int right, int bottom, std::uint8_t fillAttribute) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_ - 1);
  bottom = std::min(bottom, height_ - 1);
  if (left > right || top > bottom) return;
  // From the top down, each row is copied before it is overwritten. With top equal to bottom, the
  // row is only blanked.
  for (int y = top; y < bottom; ++y) {
    std::copy(cells_.begin() + static_cast<std::ptrdiff_t>(index(left, y + 1)),
              cells_.begin() + static_cast<std::ptrdiff_t>(index(right, y + 1)) + 1,
              cells_.begin() + static_cast<std::ptrdiff_t>(index(left, y)));
  }
  for (int x = left; x <= right; ++x) cells_[index(x, bottom)] = Cell{U' ', fillAttribute};
  changed(left, top, right, bottom);
}

void GridConsole::putCharacter(int x, int y, char32_t character, std::uint8_t attribute) {
  cells_[index(x, y)] = Cell{character, attribute};
  changed(x, y, x, y);
}

void GridConsole::writeStdout(std::string_view text) {
  for (char byte : text) {
    if (byte == '\n') {
      cursorX_ = 0;
      // The frame below must not scroll away, so the cursor stays on the last row.
      cursorY_ = std::min(cursorY_ + 1, height_ - 1);
      continue;
    }
    if (byte == '\r') {
      cursorX_ = 0;
      continue;
    }
    putCharacter(cursorX_, cursorY_, cp437ToUnicode(static_cast<std::uint8_t>(byte)), kTextAttribute);
    // A character in the last column moves the cursor on at once; on the last row it returns to
    // column 0, where further text overwrites that row.
    if (++cursorX_ == width_) {
      cursorX_ = 0;
      cursorY_ = std::min(cursorY_ + 1, height_ - 1);
    }
  }
  changed(cursorX_, cursorY_, cursorX_, cursorY_);
}

void GridConsole::followTyping(int startX, std::size_t length) {
  cursorX_ = std::min(startX + static_cast<int>(length), width_ - 1);
  changed(cursorX_, cursorY_, cursorX_, cursorY_);
}

// Characters too far right to be echoed are still kept, up to maxChars code points, not UTF-8
// bytes. With width 80 and startX 70, the first nine show in columns 70 to 78.
std::string GridConsole::readLine(std::size_t maxChars) {
  std::u32string line;
  int startX = cursorX_;
  // Echo stops short of the last column so a long reply cannot run over the frame.
  auto echoed = [&](std::size_t length) { return startX + static_cast<int>(length) < width_ - 1; };
  for (;;) {
    const int key = lineKey();
    if (key == keys::EndOfInput) return {};
    if (key == keys::Resize) {
      // The screen was laid out again, the cells blanked: the reply so far goes back where the
      // owner put the cursor.
      startX = cursorX_;
      for (std::size_t i = 0; i < line.size() && echoed(i); ++i)
        putCharacter(startX + static_cast<int>(i), cursorY_, line[i], kTextAttribute);
      followTyping(startX, line.size());
      continue;
    }
    if (key == keys::Enter || key == '\n') break;
    if (key == keys::Backspace || key == 127) {
      if (line.empty()) continue;
      line.pop_back();
      // After pop_back the size is the position of the removed character, which needs blanking
      // only if it was echoed.
      if (echoed(line.size())) putCharacter(startX + static_cast<int>(line.size()), cursorY_, U' ', kTextAttribute);
      followTyping(startX, line.size());
      continue;
    }
    // EndOfInput and Resize are negative and would be dropped here, so they have to be handled
    // first.
    if (key < 0x20 || key == 0x7F || key > 0x10FFFF || line.size() >= maxChars) continue;
    if (echoed(line.size())) putCharacter(startX + static_cast<int>(line.size()), cursorY_, static_cast<char32_t>(key), kTextAttribute);
    line += static_cast<char32_t>(key);
    followTyping(startX, line.size());
  }
  std::string utf8;
  for (char32_t c : line) appendUtf8(utf8, c);
  return utf8;
}

}  // namespace platform
