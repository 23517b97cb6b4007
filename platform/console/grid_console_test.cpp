#include <string>

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace platform {
namespace {

TEST(GridConsole, FrameBytesShowAsDoubleLineBoxCharacters) {
  MemoryConsole console(10, 2);
  console.writeCharacters(0, 0, "\xC9\xCD\xBB\xBA\xCC\xB9\xC8\xBC\x7F");
  EXPECT_EQ(console.text(0, 0, 9), "╔═╗║╠╣╚╝⌂");
  EXPECT_EQ(console.attribute(0, 0), 7);  // characters only
}

TEST(GridConsole, ScrollUpMovesRectangleAndBlanksBottomRow) {
  MemoryConsole console(6, 4);
  for (int y = 0; y < 4; ++y) console.writeCharacters(0, y, std::string(6, static_cast<char>('a' + y)));
  console.writeAttributes(1, 3, std::vector<std::uint8_t>{12});
  // Only columns 1 to 4 of rows 1 to 3 move, so the outer letters stay. The attribute 12 set at
  // (1, 3) travels up to row 2 with its cell, and the blanked row gets 7.
  console.scrollUp(1, 1, 4, 3, 7);
  EXPECT_EQ(console.row(0), "aaaaaa");
  EXPECT_EQ(console.row(1), "bccccb");
  EXPECT_EQ(console.row(2), "cddddc");
  EXPECT_EQ(console.row(3), "d    d");
  EXPECT_EQ(console.attribute(1, 2), 12);
  EXPECT_EQ(console.attribute(1, 3), 7);
}

TEST(GridConsole, StandardOutputWritesAtCursorAndNewlineStaysOnScreen) {
  MemoryConsole console(8, 2);
  console.setCursor(2, 0);
  console.writeStdout("ab\ncd\nef");
  EXPECT_EQ(console.row(0), "  ab    ");
  EXPECT_EQ(console.row(1), "ef      ");  // the last row is not scrolled away: "cd" is overwritten
  EXPECT_EQ(console.cursorX(), 2);
  EXPECT_EQ(console.cursorY(), 1);
}

TEST(GridConsole, FailingCallsReturnAnErrorCode) {
  MemoryConsole console(4, 4);
  EXPECT_NE(console.setCursor(4, 0), 0);
  EXPECT_NE(console.fillCharacters(' ', 3, 0, 9), 0);
  EXPECT_EQ(console.fillCharacters('x', 100, 2, 3), 0);  // clipped at the grid's end
  EXPECT_EQ(console.text(0, 3, 4), "  xx");
}

TEST(GridConsole, LineInputIsBoundedEchoedAndEditable) {
  MemoryConsole console(20, 2);
  console.setCursor(3, 1);
  console.queueLine(std::string(300, 'x'));
  // All 255 characters are kept, but echo from column 3 on a width of 20 fills only columns 3 to
  // 18, which is 16 of them.
  EXPECT_EQ(console.readLine(255), std::string(255, 'x'));
  // Echo stops before the last column.
  EXPECT_EQ(console.row(1), "   xxxxxxxxxxxxxxxx ");

  console.setCursor(0, 0);
  // The backspace removes the b, and the escape byte, being below 0x20, is ignored.
  console.queueLine("ab\bc\x1b");
  EXPECT_EQ(console.readLine(255), "ac");
  EXPECT_EQ(console.text(0, 0, 3), "ac ");
}

// A resize while a line is typed blanks the cells; the owner lays its picture out again and puts
// the cursor where the reply goes, and the text typed so far is shown there again.
TEST(GridConsole, ALineTypedAcrossAResizeIsShownAgainWhereTheCursorIsPut) {
  MemoryConsole console(20, 4);
  console.setResizeHandler([&console] { console.setCursor(4, console.height() - 1); });
  console.setCursor(2, 1);
  console.queueLine("ab", 30, 6, "cd");
  EXPECT_EQ(console.readLine(255), "abcd");
  EXPECT_EQ(console.row(5), "    abcd" + std::string(22, ' '));
  EXPECT_EQ(console.cursorX(), 8);

  // The terminal reports a resize between keys too: readKey says so once the handler ran.
  console.queueResize(20, 4);
  console.queueKeys("x");
  EXPECT_EQ(console.readKey(), keys::Resize);
  EXPECT_EQ(console.width(), 20);
  EXPECT_EQ(console.readKey(), 'x');

  // To a caller that polls, a resize is no key: it is dealt with there and then.
  console.queueResize(30, 5);
  EXPECT_FALSE(console.keyWaiting());
  EXPECT_EQ(console.width(), 30);
}

}  // namespace
}  // namespace platform
