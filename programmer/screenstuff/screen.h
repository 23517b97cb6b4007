#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "programmer/report/message_text.h"
#include "programmer/report/reporter.h"
#include "programmer/screenstuff/message_history.h"

namespace winkelvor {

// Thrown from a prompt when the window is too small to answer it and E is pressed: the program
// leaves as E at the menu does.
struct LeaveAsked {};

// The framed console screen: banner, status line, scrolling message area and menu. All
// coordinates follow the window size read by ClearScreen. Reports become message and progress lines.
class Screen final : public Reporter {
 public:
  static constexpr std::size_t kMessageLineSize = winkelvor::kMessageLineSize;
  // The layout needs this much room; a smaller window shows only a request for more.
  static constexpr int kMinWidth = 80;
  static constexpr int kMinHeight = 25;

  // Lays the screen out again whenever the console changes size.
  Screen(platform::Console& console, std::uint16_t portBase);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  void ClearScreen();
  void SetFullScreen();
  // corners: bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; a clear bit draws a junction.
  void DrawBox(int x, int y, int w, int h, unsigned corners);
  void DrawFrame();
  // chipBytes: the identified chip's size; 0 shows it as unknown.
  void DrawStatusLine(std::uint8_t signature, std::int64_t chipBytes, bool powered);
  void DrawMenu();
  void WriteCentred(std::string_view text, int row);
  void SetCursor(int x, int y);
  void WriteAtCursor(std::string_view text, std::uint8_t attribute);
  void WriteHighlighted(std::string_view text, int x, int y);
  void ScrollMessages();
  void ShowMessage(std::string_view text, std::uint8_t attribute);
  void ShowPrompt(std::string_view text, std::uint8_t attribute);
  void ShowProgress(std::string_view label, std::uint8_t attribute, float percent);
  void ShowProgressText(std::string_view label, std::uint8_t attribute, std::string_view figure, bool opensLine);
  void HexDump(const std::uint8_t* buffer, int count, int address);
  // A plain line of standard output; it appears at the console cursor.
  void PrintPlain(std::string_view text);

  void Report(std::string_view text, Severity severity) override;
  void ReportProgress(std::string_view label, float percent) override;
  void ReportProgressText(std::string_view label, std::string_view figure, bool opensLine) override;

  // The whole screen again for the current window size: frame, status line, menu and the
  // message area's newest lines; while a reply is typed, the cursor back behind its prompt.
  void Redraw();
  // The reply to the prompt just shown (at most maxChars characters), read at the cursor. Keys
  // are taken only while the window shows the prompt: while it is too small they are dropped,
  // and E throws LeaveAsked.
  std::string ReadReply(std::size_t maxChars);
  // While the window is too small nothing is drawn but the request for a larger one.
  bool tooSmall() const { return W_ < kMinWidth || H_ < kMinHeight; }

  platform::Console& console() { return console_; }
  int width() const { return W_; }
  int height() const { return H_; }

  // The shared text line: the hex dump's lines and typed replies.
  std::string MessageLine;

 private:
  void reportConsoleError(int error, const char* call, int line);
  void followResize();
  void resized();
  // While a reply is typed on a window too small to show it: drops keys until there is room.
  void waitForRoom();

  platform::Console& console_;
  std::uint16_t portBase_;
  int W_ = 0;
  int H_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  // The status line as last drawn, for a redraw.
  std::uint8_t shownSignature_ = 0xFF;
  std::int64_t shownChipBytes_ = 0;
  bool shownPowered_ = false;
  MessageHistory messages_;
  // A reply being typed, and the column where it starts on the newest message row.
  bool readingReply_ = false;
  bool waitingForRoom_ = false;
  int replyColumn_ = 0;
};

}  // namespace winkelvor
