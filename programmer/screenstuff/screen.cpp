#include "programmer/screenstuff/screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/text_encoding.h"
#include "programmer/report/message_text.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

// Frame characters of code page 437.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kLeftJunction = '\xCC';
constexpr char kRightJunction = '\xB9';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

constexpr std::size_t kMaxWrite = 256;
constexpr int kHexColumns = 16;

// Sets a flag for as long as it lives, an exception included.
class RaisedWhileAlive {
 public:
  explicit RaisedWhileAlive(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedWhileAlive() { flag_ = false; }
  RaisedWhileAlive(const RaisedWhileAlive&) = delete;
  RaisedWhileAlive& operator=(const RaisedWhileAlive&) = delete;

 private:
  bool& flag_;
};

// The customary base addresses of PC parallel ports; the status line shows any other in the
// warning colour.
bool standardPort(std::uint16_t port) { return port == 0x378 || port == 0x278 || port == 0x3BC; }

// The chip's size as the status line shows it, padded to overwrite a longer one; empty for none.
std::string sizeText(std::int64_t chipBytes) {
  if (chipBytes <= 0) return {};
  char text[24];
  std::snprintf(text, sizeof text, "%-11s", ChipSizeText(chipBytes).c_str());
  return text;
}

}  // namespace

Screen::Screen(platform::Console& console, std::uint16_t portBase) : console_(console), portBase_(portBase) {
  console_.setResizeHandler([this] { resized(); });
}

Screen::~Screen() { console_.setResizeHandler(nullptr); }

void Screen::Redraw() {
  const std::uint8_t signature = shownSignature_;
  const std::int64_t chipBytes = shownChipBytes_;
  const bool powered = shownPowered_;
  ClearScreen();
  DrawFrame();
  DrawStatusLine(signature, chipBytes, powered);
  DrawMenu();
  if (!tooSmall()) messages_.Repaint(console_, W_, H_);
  if (readingReply_) SetCursor(replyColumn_, H_ - 7);
}

void Screen::resized() {
  Redraw();
  waitForRoom();
}

void Screen::waitForRoom() {
  // A resize while waiting lays the screen out again and ends up back here, in the loop below.
  if (!readingReply_ || waitingForRoom_) return;
  const RaisedWhileAlive waiting(waitingForRoom_);
  while (tooSmall()) {
    const int key = console_.readKey();
    if (key == 'E' || key == 'e') throw LeaveAsked{};
    if (key == platform::keys::EndOfInput) return;
  }
}

std::string Screen::ReadReply(std::size_t maxChars) {
  const RaisedWhileAlive reading(readingReply_);
  replyColumn_ = cursorX_;
  waitForRoom();  // the window may have become too small before the prompt
  std::string reply = console_.readLine(maxChars);
  // The console echoed the reply; kept behind its prompt, a later resize shows it again too.
  messages_.Write(replyColumn_, platform::utf8ToCp437(reply), ATTR_TEXT);
  return reply;
}

void Screen::Report(std::string_view text, Severity severity) { ShowMessage(text, AttributeOf(severity)); }

void Screen::ReportProgress(std::string_view label, float percent) { ShowProgress(label, ATTR_TEXT, percent); }

void Screen::ReportProgressText(std::string_view label, std::string_view figure, bool opensLine) {
  ShowProgressText(label, ATTR_TEXT, figure, opensLine);
}

void Screen::PrintPlain(std::string_view text) { console_.writeStdout(text); }

void Screen::reportConsoleError(int error, const char* call, int line) {
  char text[160];
  std::snprintf(text, sizeof text, "%s:Error %d from %s on line %d\n", ".\\screenstuff.cpp", error, call, line);
  PrintPlain(text);
}

void Screen::ClearScreen() {
  platform::ScreenInfo info;
  // A failed query is reported and leaves W_ and H_ as they were.
  if (int error = console_.screenInfo(info); error != 0) {
    reportConsoleError(error, "GetConsoleScreenBufferInfo", 104);
  } else {
    W_ = info.windowWidth;
    H_ = info.windowHeight;
  }
  const int cells = info.bufferWidth * info.bufferHeight;
  if (int error = console_.fillCharacters(' ', cells, 0, 0); error != 0)
    reportConsoleError(error, "FillConsoleOutputCharacter", 119);
  if (int error = console_.screenInfo(info); error != 0) reportConsoleError(error, "ConsoleScreenBufferInfo", 124);
  if (int error = console_.fillAttributes(info.attribute, cells, 0, 0); error != 0)
    reportConsoleError(error, "FillConsoleOutputAttribute", 130);
  if (int error = console_.setCursor(0, 0); error != 0) reportConsoleError(error, "SetConsoleCursorPosition", 135);
}

void Screen::SetFullScreen() {
  console_.setFullScreen();
  // The old size no longer holds; the next ClearScreen reads the new one.
  W_ = 0;
  H_ = 0;
}

// Bits 1, 2, 4 and 8 of corners stand for top left, top right, bottom left and bottom right. A set
// bit draws a true corner, a clear one a junction with a neighbouring box: 12 gives a box joined
// at its top. The cursor ends on the first cell inside.
void Screen::DrawBox(int x, int y, int w, int h, unsigned corners) {
  if (tooSmall()) return;
  console_.writeCharacters(x, y, std::string(1, (corners & 1) ? kTopLeft : kLeftJunction));
  console_.writeCharacters(x + w - 1, y, std::string(1, (corners & 2) ? kTopRight : kRightJunction));
  const std::string line(static_cast<std::size_t>(std::max(w - 2, 0)), kHorizontal);
  console_.writeCharacters(x + 1, y, line);
  console_.writeCharacters(x + 1, y + h - 1, line);
  for (int row = y + 1; row <= y + h - 2; ++row) {
    console_.writeCharacters(x, row, std::string(1, kVertical));
    console_.writeCharacters(x + w - 1, row, std::string(1, kVertical));
  }
  console_.writeCharacters(x, y + h - 1, std::string(1, (corners & 4) ? kBottomLeft : kLeftJunction));
  console_.writeCharacters(x + w - 1, y + h - 1, std::string(1, (corners & 8) ? kBottomRight : kRightJunction));
  SetCursor(x + 1, y + 1);
}

void Screen::DrawFrame() {
  if (tooSmall()) {
    // What to do about it, and the way out that still works.
    static constexpr std::string_view kRequest[] = {"Please make the terminal at least 80 x 25", "or press E to leave"};
    for (int line = 0; line < 2; ++line) {
      const std::string_view shown = kRequest[line].substr(0, static_cast<std::size_t>(std::max(W_, 0)));
      console_.writeCharacters((W_ - static_cast<int>(shown.size())) / 2, H_ / 2 + line, shown);
    }
    return;
  }
  DrawBox(0, 0, W_, H_, 0xFF);
  DrawBox(0, H_ - 6, W_, 6, 12);
  DrawBox(0, 3, W_, 3, 0);
  DrawStatusLine(0xFF, 0, false);
  DrawBox(0, 0, W_, 4, 3);
  WriteCentred("WinKelvor ver 1.05 by Tarimo", 1);
  WriteCentred("A redesign of Odran's KELVOR for NT/2000/XP", 2);
  SetCursor(1, H_ - 5);
}

void Screen::WriteCentred(std::string_view text, int row) {
  if (tooSmall()) return;
  console_.writeCharacters((W_ - static_cast<int>(text.size())) / 2, row, text);
}

void Screen::SetCursor(int x, int y) {
  if (!tooSmall()) console_.setCursor(x, y);
  // Kept even when the console is not touched, since WriteAtCursor uses the position to record
  // messages.
  cursorX_ = x;
  cursorY_ = y;
}

void Screen::WriteAtCursor(std::string_view text, std::uint8_t attribute) {
  text = text.substr(0, kMaxWrite);
  const int x = cursorX_;
  cursorX_ += static_cast<int>(text.size());
  // Recorded before the size check and before the cut at the border, so that text hidden by a
  // small window appears when a larger one is repainted.
  if (cursorY_ == H_ - 7) messages_.Write(x, text, attribute);
  if (tooSmall()) return;
  // Long texts stop short of the right border rather than overwrite it.
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(std::max(W_ - 1 - x, 0)));
  const std::vector<std::uint8_t> attributes(shown.size(), attribute);
  console_.writeAttributes(x, cursorY_, attributes);
  console_.writeCharacters(x, cursorY_, shown);
}

// Each # switches the highlight on or off and takes no cell itself. Text is collected in run, with
// one attribute per character, and written out at each switch and at the end.
void Screen::WriteHighlighted(std::string_view text, int x, int y) {
  if (tooSmall()) return;
  std::string run;
  std::vector<std::uint8_t> attributes;
  bool highlight = false;
  auto flush = [&] {
    console_.writeAttributes(x, y, attributes);
    console_.writeCharacters(x, y, run);
    // The next run starts where this one ended.
    x += static_cast<int>(run.size());
    run.clear();
    attributes.clear();
  };
  for (char c : text) {
    if (c == '#') {
      flush();
      highlight = !highlight;
      continue;
    }
    run += c;
    attributes.push_back(highlight ? ATTR_MENU_KEY : ATTR_TEXT);
  }
  flush();
}

void Screen::DrawMenu() {
  static constexpr std::string_view kLines[] = {
      "1. #Identify# chip ( power ON ) 2. #Hexdump# 128 bytes  3. #Write file# to EEPROM",
      "4. #Save EEPROM# to file  5. #Compare EEPROM# with file  6. #Blank check# chip ",
      "7. #Bulk erase.#  8. #Read/Write status# reg.  9. #Power OFF# chip  E. #Exit#",
      "F. #FPGA bootstrap#  T. #Test# inputs.",
  };
  int row = H_ - 5;
  for (std::string_view line : kLines) {
    // The # marks are not shown, so they are left out of the width used for centring.
    const int shown = static_cast<int>(line.size() - std::count(line.begin(), line.end(), '#'));
    WriteHighlighted(line, (W_ - shown) / 2, row++);
  }
  SetCursor(1, H_ - 7);
}

void Screen::DrawStatusLine(std::uint8_t signature, std::int64_t chipBytes, bool powered) {
  // Remembered before the size check, so that Redraw has the values once the window is large
  // enough.
  shownSignature_ = signature;
  shownChipBytes_ = chipBytes;
  shownPowered_ = powered;
  if (tooSmall()) return;
  SetCursor(2, 4);
  char id[32];
  std::snprintf(id, sizeof id, "Device ID : %02xH - ", signature);
  // This text goes out at the console's own cursor, which the SetCursor before it has placed. It
  // fills columns 2 to 19, and the size follows at 20.
  PrintPlain(id);
  SetCursor(20, 4);
  const std::string size = sizeText(chipBytes);
  // Without power the size counts as unknown, even when a number of bytes is given.
  if (powered && !size.empty())
    WriteAtCursor(size, ATTR_TEXT);
  else
    WriteAtCursor("Unknown    ", ATTR_ERROR);
  SetCursor(W_ - 13, 4);
  WriteAtCursor("Power : ", ATTR_TEXT);
  if (powered)
    WriteAtCursor("ON ", ATTR_GOOD);
  else
    WriteAtCursor("OFF", ATTR_ERROR);
  SetCursor((W_ - 6) / 2 + 1, 4);
  char port[16];
  std::snprintf(port, sizeof port, "0x%03x", portBase_);
  WriteAtCursor(port, standardPort(portBase_) ? ATTR_TEXT : ATTR_WARNING);
  SetCursor(1, H_ - 7);
}

void Screen::ScrollMessages() {
  // The history scrolls in a small window too; otherwise the next message would overwrite the
  // previous one in it.
  messages_.Scroll();
  if (!tooSmall()) console_.scrollUp(1, 6, W_ - 2, H_ - 7, ATTR_TEXT);
}

void Screen::followResize() {
  // Asking the console for waiting keys lets it notice a resize now, in the middle of an
  // operation, rather than at the next menu key; typed keys stay queued.
  console_.keyWaiting();
}

void Screen::ShowMessage(std::string_view text, std::uint8_t attribute) {
  // Comes before the row is worked out: a resize noticed here runs Redraw, which changes H_.
  followResize();
  ScrollMessages();
  SetCursor(1, H_ - 7);
  WriteAtCursor(text, attribute);
  SetCursor(1, H_ - 7);
}

void Screen::ShowPrompt(std::string_view text, std::uint8_t attribute) {
  ScrollMessages();
  SetCursor(1, H_ - 7);
  WriteAtCursor(text, attribute);
  // The cursor stays behind the text, where the reply is typed; after a prompt of 29 characters
  // that is column 30.
  SetCursor(static_cast<int>(text.size()) + 1, H_ - 7);
}

void Screen::ShowProgress(std::string_view label, std::uint8_t attribute, float percent) {
  char value[64];
  std::snprintf(value, sizeof value, "%.1f%%", static_cast<double>(percent));
  // A figure of 0 or less begins a new line; later ones overwrite the figure on it.
  ShowProgressText(label, attribute, value, percent <= 0);
}

void Screen::ShowProgressText(std::string_view label, std::uint8_t attribute, std::string_view figure,
                              bool opensLine) {
  followResize();
  if (opensLine) {
    ScrollMessages();
    SetCursor(1, H_ - 7);
    WriteAtCursor(label, attribute);
    SetCursor(1, H_ - 7);
  }
  // Without opensLine the figure lands on the newest line, so the label must still be standing
  // there. After a label of 10 characters it starts at column 11.
  SetCursor(static_cast<int>(label.size()) + 1, H_ - 7);
  WriteAtCursor(figure, attribute);
  SetCursor(1, H_ - 7);
}

void Screen::HexDump(const std::uint8_t* buffer, int count, int address) {
  // As wide as the address part of a line: one space, eight digits and two spaces.
  std::string header(11, ' ');
  for (int column = 0; column < std::min(count, kHexColumns); ++column) {
    char cell[16];
    std::snprintf(cell, sizeof cell, "%02x ", column);
    header += cell;
  }
  ShowMessage(" ", ATTR_TEXT);
  ShowMessage(header, ATTR_TEXT);
  ShowMessage(" ", ATTR_TEXT);
  // Unsigned, so that stepping past the highest address wraps round instead of overflowing.
  auto lineAddress = static_cast<std::uint32_t>(address);
  while (count > 0) {
    // The last line may be shorter: a count of 20 gives 16 bytes, then 4 at the address 16 higher.
    const int shown = std::min(count, kHexColumns);
    char part[16];
    std::snprintf(part, sizeof part, " %08x  ", static_cast<unsigned>(lineAddress));
    std::string line = part;
    for (int i = 0; i < shown; ++i) {
      std::snprintf(part, sizeof part, "%02x ", buffer[i]);
      line += part;
    }
    line += "  ";
    // Bytes outside 0x20 to 0x7F appear as a dot, which keeps control codes off the console.
    for (int i = 0; i < shown; ++i) line += (buffer[i] >= 0x20 && buffer[i] <= 0x7F) ? static_cast<char>(buffer[i]) : '.';
    MessageLine = line;
    ShowMessage(MessageLine, ATTR_TEXT);
    lineAddress += kHexColumns;
    buffer += shown;
    count -= shown;
  }
}

}  // namespace winkelvor
