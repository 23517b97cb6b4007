#pragma once

#include <vector>

#include "platform/console/console.h"

namespace platform {

// The cell grid, cursor, standard-output text and line editing that every console backend
// shares. A backend supplies the keys and shows the cells that changed.
class GridConsole : public Console {
 public:
  struct Cell {
    char32_t character = U' ';
    std::uint8_t attribute = 7;
  };

  int screenInfo(ScreenInfo& info) override;
  int fillCharacters(std::uint8_t character, int count, int x, int y) override;
  int fillAttributes(std::uint8_t attribute, int count, int x, int y) override;
  int setCursor(int x, int y) override;
  void writeCharacters(int x, int y, std::string_view text) override;
  void writeAttributes(int x, int y, std::span<const std::uint8_t> attributes) override;
  void scrollUp(int left, int top, int right, int bottom, std::uint8_t fillAttribute) override;
  void writeStdout(std::string_view text) override;
  std::string readLine(std::size_t maxChars) override;
  void setResizeHandler(std::function<void()> handler) override { onResize_ = std::move(handler); }

  int width() const { return width_; }
  int height() const { return height_; }
  int cursorX() const { return cursorX_; }
  int cursorY() const { return cursorY_; }
  const Cell& cell(int x, int y) const { return cells_[index(x, y)]; }

 protected:
  GridConsole(int width, int height);
  // Blank cells of the new size; then the resize handler is called.
  void resize(int width, int height);
  // The next key of a line being typed.
  virtual int lineKey() = 0;
  // Cells in rows top..bottom, columns left..right changed, or the cursor moved.
  virtual void changed(int left, int top, int right, int bottom) = 0;

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  void putCharacter(int x, int y, char32_t character, std::uint8_t attribute);
  void followTyping(int startX, std::size_t length);
  // Fills count cells row by row from (x, y); returns an error code when (x, y) is off the grid.
  template <typename Apply>
  int fillCells(int count, int x, int y, Apply apply);

  int width_ = 0;
  int height_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  std::vector<Cell> cells_;
  std::function<void()> onResize_;
};

}  // namespace platform
