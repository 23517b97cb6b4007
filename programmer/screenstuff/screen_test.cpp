/*
 * Checks the console screen by drawing on an in-memory console and reading back characters,
 * attributes and cursor position. Expected rows and columns are literal, so a layout change shows
 * up here as a moved coordinate. Most tests start from a fixture with the 80 x 25 screen already
 * drawn; those about window size or failing calls build their own console and call ClearScreen
 * first, because the screen knows no size before that. Resizes go through the console alone, and
 * the screen has to redraw by itself.
 */
#include "programmer/screenstuff/screen.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

// Takes a string rather than a char because a box-drawing character is several bytes in UTF-8,
// which std::string(n, c) cannot repeat.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The console is declared before the screen because members are built in that order and destroyed
// in reverse: the screen keeps a reference to the console and must not outlive it.
struct FramedScreen {
  platform::MemoryConsole console{80, 25};
  Screen screen;
  explicit FramedScreen(std::uint16_t port = 0x378) : screen(console, port) {
    screen.ClearScreen();
    screen.DrawFrame();
    screen.DrawMenu();
  }
};

TEST(Screen, FrameBannerStatusLineAndMenuSitWhereTheLayoutPutsThem) {
  FramedScreen f;
  const platform::MemoryConsole& c = f.console;
  EXPECT_EQ(c.row(0), "╔" + repeat("═", 78) + "╗");
  // The 28 characters of the banner leave 50 of the 78 inner columns, 25 on each side.
  EXPECT_EQ(c.row(1), "║" + std::string(25, ' ') + "WinKelvor ver 1.05 by Tarimo" + std::string(25, ' ') + "║");
  EXPECT_EQ(c.text(0, 2, 19), "║" + std::string(17, ' ') + "A");
  for (int row : {3, 5, 19}) EXPECT_EQ(c.row(row), "╠" + repeat("═", 78) + "╣") << row;
  EXPECT_EQ(c.row(24), "╚" + repeat("═", 78) + "╝");
  for (int row : {4, 6, 18, 20, 23}) EXPECT_EQ(c.text(79, row, 1), "║") << row;

  EXPECT_EQ(c.text(2, 4, 18), "Device ID : ffH - ");
  EXPECT_EQ(c.text(20, 4, 11), "Unknown    ");
  EXPECT_EQ(c.attribute(20, 4), ATTR_ERROR);
  EXPECT_EQ(c.text(67, 4, 11), "Power : OFF");
  EXPECT_EQ(c.attribute(67, 4), ATTR_TEXT);
  // "Power : " takes columns 67 to 74, so the state starts at 75 and has a colour of its own.
  EXPECT_EQ(c.attribute(75, 4), ATTR_ERROR);
  EXPECT_EQ(c.text(38, 4, 5), "0x378");
  EXPECT_EQ(c.attribute(38, 4), ATTR_TEXT);

  // Each menu row starts at its own column; the check one column to the left proves that the text
  // does not begin earlier.
  const int menuColumns[] = {2, 3, 5, 23};
  const char* menuStarts[] = {"1. Identify", "4. Save", "7. Bulk", "F. FPGA"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.text(menuColumns[i] - 1, 20 + i, 1), " ");
    EXPECT_EQ(c.text(menuColumns[i], 20 + i, 7), std::string(menuStarts[i], 7)) << i;
  }
  EXPECT_EQ(c.attribute(2, 20), ATTR_TEXT);
  EXPECT_EQ(c.attribute(5, 20), ATTR_MENU_KEY);   // "Identify"
  // "1. " fills columns 2 to 4 and the eight letters of "Identify" columns 5 to 12, so 12 is the
  // last highlighted cell and 13 the first plain one.
  EXPECT_EQ(c.attribute(12, 20), ATTR_MENU_KEY);
  EXPECT_EQ(c.attribute(13, 20), ATTR_TEXT);
  // After the menu is drawn the cursor must be back at the start of the newest message row, where
  // typed replies are read.
  EXPECT_EQ(c.cursorX(), 1);
  EXPECT_EQ(c.cursorY(), 18);
}

// The size is the identified chip's, whatever its signature, and a longer one shown before is overwritten.
TEST(Screen, StatusLineShowsTheIdentifiedSize) {
  FramedScreen f(0x378);
  const struct {
    std::int64_t bytes;
    const char* shown;
  } cases[] = {{0x1000000, "16 Mbyte   "}, {0x30000, "192 Kbyte  "}, {0x20000, "128 Kbyte  "}, {0, "Unknown    "}};
  // One screen serves all cases, from the longest text to shorter ones, so the trailing blanks in
  // the expected texts show that old characters are overwritten. The signature stays 0xFF
  // throughout: only the byte count decides, as 0x30000 / 1024 gives 192 Kbyte.
  for (const auto& c : cases) {
    f.screen.DrawStatusLine(0xFF, c.bytes, true);
    EXPECT_EQ(f.console.text(20, 4, 11), c.shown);
  }
}

TEST(Screen, StatusLineShowsSizePowerAndPortColours) {
  // 0x278 is shown in the normal colour and 0x3E8 as a warning; the default 0x378 is covered by
  // the frame test.
  for (auto [port, portAttribute] : {std::pair{0x278, ATTR_TEXT}, std::pair{0x3E8, ATTR_WARNING}}) {
    FramedScreen f(static_cast<std::uint16_t>(port));
    f.screen.DrawStatusLine(0x14, 0x200000, true);
    EXPECT_EQ(f.console.text(2, 4, 18), "Device ID : 14H - ");
    EXPECT_EQ(f.console.text(20, 4, 11), "2 Mbyte    ");
    EXPECT_EQ(f.console.attribute(20, 4), ATTR_TEXT);
    EXPECT_EQ(f.console.text(75, 4, 3), "ON ");
    EXPECT_EQ(f.console.attribute(75, 4), ATTR_GOOD);
    EXPECT_EQ(f.console.attribute(38, 4), portAttribute);
  }
}

TEST(Screen, MessagesScrollThroughRows6To18) {
  FramedScreen f;
  // Rows 6 to 18 hold 13 lines, so the fourteenth message pushes out exactly one. The last has
  // another colour to show that the attribute belongs to its own line.
  for (int i = 0; i < 14; ++i) f.screen.ShowMessage("line " + std::to_string(i), i == 13 ? ATTR_ERROR : ATTR_TEXT);
  EXPECT_EQ(f.console.text(0, 18, 9), "║line 13 ");
  EXPECT_EQ(f.console.attribute(1, 18), ATTR_ERROR);
  EXPECT_EQ(f.console.text(1, 6, 7), "line 1 ");  // line 0 scrolled away
  EXPECT_EQ(f.console.row(5), "╠" + repeat("═", 78) + "╣");
  EXPECT_EQ(f.console.row(19), "╠" + repeat("═", 78) + "╣");
  EXPECT_EQ(f.console.cursorX(), 1);
  EXPECT_EQ(f.console.cursorY(), 18);
}

TEST(Screen, ProgressAtZeroOpensALineAndLaterValuesRewriteIt) {
  FramedScreen f;
  f.screen.ShowProgress("Reading : ", ATTR_TEXT, 0);
  // A second zero opens a second line, which is why 0.0% stays on row 17 while the 50 rewrites row
  // 18 only.
  f.screen.ShowProgress("Reading : ", ATTR_TEXT, 0);
  f.screen.ShowProgress("Reading : ", ATTR_TEXT, 50);
  EXPECT_EQ(f.console.text(1, 17, 14), "Reading : 0.0%");
  EXPECT_EQ(f.console.text(1, 18, 15), "Reading : 50.0%");
  // "7.5%" covers four of the five characters of "50.0%", so the old percent sign remains behind
  // the new one.
  f.screen.ShowProgress("Reading : ", ATTR_TEXT, 7.5f);
  EXPECT_EQ(f.console.text(1, 18, 15), "Reading : 7.5%%") << "a shorter value leaves the tail of a longer one";
}

TEST(Screen, HexDumpOf128BytesShowsHeaderAndEightLines) {
  FramedScreen f;
  std::vector<std::uint8_t> bytes(128);
  for (int i = 0; i < 128; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  // The dump takes 11 rows: a blank, the column header, another blank and 128 / 16 = 8 data lines,
  // which end on row 18. Row 13 is the third data line, hence 0x1F0 + 0x20 = 0x210.
  f.screen.HexDump(bytes.data(), 128, 0x1F0);
  EXPECT_EQ(f.console.text(1, 8, 2), "  ");
  EXPECT_EQ(f.console.text(1, 9, 60), std::string(11, ' ') + "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f  ");
  EXPECT_EQ(f.console.text(1, 10, 2), "  ");
  EXPECT_EQ(f.console.text(1, 11, 78),
            " 000001f0  00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f   ................ ");
  EXPECT_EQ(f.console.text(1, 13, 78),
            " 00000210  20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f    !\"#$%&'()*+,-./ ");
  EXPECT_EQ(f.console.text(1, 18, 78),
            " 00000260  70 71 72 73 74 75 76 77 78 79 7a 7b 7c 7d 7e 7f   pqrstuvwxyz{|}~⌂ ")
      << "0x7F is shown as itself";
}

// A console whose screen-buffer calls fail, to see the error lines of ClearScreen.
class FailingConsole final : public platform::MemoryConsole {
 public:
  // The two calls fail with different codes so that each error line can be matched to its call;
  // EIO has to be 5 for the expected text.
  FailingConsole() : MemoryConsole(80, 25) {}
  int fillCharacters(std::uint8_t, int, int, int) override { return EIO; }
  int fillAttributes(std::uint8_t, int, int, int) override { return 6; }
};

TEST(Screen, FullScreenAsksTheConsoleAndLeavesTheSizeToClearScreen) {
  platform::MemoryConsole console(100, 30);
  Screen screen(console, 0x378);
  screen.ClearScreen();
  screen.SetFullScreen();
  EXPECT_TRUE(console.fullScreenAsked());
  // The width drops to 0 here, so nothing can be laid out for the old size until ClearScreen has
  // read the new one.
  EXPECT_EQ(screen.width(), 0);
  screen.ClearScreen();
  EXPECT_EQ(screen.width(), 100);
  EXPECT_EQ(screen.height(), 30);
}

TEST(Screen, ClearScreenReportsFailedConsoleCallsAndGoesOn) {
  FailingConsole console;
  // Error lines are printed at the console cursor; starting it on row 10 fixes where the two lines
  // are expected.
  console.setCursor(0, 10);
  Screen screen(console, 0x378);
  screen.ClearScreen();
  EXPECT_EQ(console.text(0, 10, 72), ".\\screenstuff.cpp:Error 5 from FillConsoleOutputCharacter on line 119   ");
  EXPECT_EQ(console.text(0, 11, 72), ".\\screenstuff.cpp:Error 6 from FillConsoleOutputAttribute on line 130   ");
  EXPECT_EQ(console.cursorY(), 0) << "the cursor still goes home";
  EXPECT_EQ(screen.width(), 80);
  EXPECT_EQ(screen.height(), 25);
}

TEST(Screen, LongTextsStopAtTheRightBorder) {
  FramedScreen f;
  // Only 78 of the 100 characters fit between the borders at columns 0 and 79.
  f.screen.ShowMessage(std::string(100, 'x'), ATTR_ERROR);
  EXPECT_EQ(f.console.row(18), "║" + std::string(78, 'x') + "║");
  f.screen.ShowPrompt(std::string(90, 'p'), ATTR_TEXT);
  EXPECT_EQ(f.console.text(79, 18, 1), "║");
  EXPECT_EQ(f.console.attribute(79, 18), ATTR_TEXT) << "the border keeps its colour";
}

// A resize lays the screen out again; the message area keeps its newest lines, colours
// included, so that a result shown just before is not wiped.
TEST(Screen, AResizeKeepsTheMessageAreasLines) {
  platform::MemoryConsole console(80, 25);
  Screen screen(console, 0x378);
  screen.ClearScreen();
  screen.DrawFrame();
  screen.DrawMenu();
  for (int i = 0; i < 20; ++i) screen.ShowMessage("line " + std::to_string(i), ATTR_TEXT);
  screen.ShowProgress("Programming : ", ATTR_TEXT, 0);
  // Both progress calls count as one line in the history, as the second rewrites the first.
  screen.ShowProgress("Programming : ", ATTR_TEXT, 100);
  screen.ShowMessage("Program OK", ATTR_GOOD);
  console.resizeTo(90, 27);
  EXPECT_EQ(console.text(1, 20, 10), "Program OK");
  EXPECT_EQ(console.attribute(1, 20), ATTR_GOOD);
  EXPECT_EQ(console.text(1, 19, 20), "Programming : 100.0%");
  EXPECT_EQ(console.text(1, 6, 8), "line 7  ") << "as many lines as the larger area holds";
  console.resizeTo(80, 25);
  EXPECT_EQ(console.text(1, 18, 10), "Program OK");
  EXPECT_EQ(console.text(1, 6, 8), "line 9  ");
  EXPECT_EQ(console.text(67, 4, 5), "Power") << "the frame drawn for the new size";
}

TEST(Screen, BelowEightyByTwentyFiveOnlyARequestThenAWholeRedrawWhenResized) {
  platform::MemoryConsole console(60, 20);
  Screen screen(console, 0x378);
  screen.ClearScreen();
  screen.DrawFrame();
  screen.DrawMenu();
  screen.DrawStatusLine(0x14, 0x200000, true);
  // Drawn while nothing can be shown, the status line and this message must still be remembered
  // for the redraw after the resize.
  screen.ShowMessage("hidden", ATTR_TEXT);
  EXPECT_TRUE(screen.tooSmall());
  for (int y = 0; y < 20; ++y) {
    std::string row = console.row(y);
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is erased
    // and compares equal to "".
    row.erase(row.find_last_not_of(' ') + 1);
    if (y == 10)
      EXPECT_EQ(row, std::string(9, ' ') + "Please make the terminal at least 80 x 25");
    else if (y == 11)
      EXPECT_EQ(row, std::string(20, ' ') + "or press E to leave");
    else
      EXPECT_EQ(row, "") << y;
  }

  console.resizeTo(100, 30);
  EXPECT_FALSE(screen.tooSmall());
  EXPECT_EQ(console.row(0), "╔" + repeat("═", 98) + "╗");
  EXPECT_EQ(console.row(29), "╚" + repeat("═", 98) + "╝");
  EXPECT_EQ(console.text(20, 4, 7), "2 Mbyte") << "the status line as last drawn";
  EXPECT_EQ(console.text(87, 4, 11), "Power : ON ");
  // The menu stays centred: 20 more columns move it from column 2 to 12.
  EXPECT_EQ(console.text(12, 25, 7), "1. Iden");
  EXPECT_EQ(console.cursorY(), 23) << "newest message row";
  EXPECT_EQ(console.text(1, 23, 7), "hidden ") << "a message shown while there was no room";

  // One column short is enough to hide everything; row 0 is blank because the request stands in
  // the middle rows.
  console.resizeTo(79, 25);
  EXPECT_TRUE(screen.tooSmall());
  EXPECT_EQ(console.row(0), std::string(79, ' '));
}

}  // namespace
}  // namespace winkelvor
