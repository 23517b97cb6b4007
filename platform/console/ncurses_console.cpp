#define NCURSES_WIDECHAR 1
#include "platform/console/ncurses_console.h"

#include <cerrno>
#include <climits>
#include <cwchar>

#include <curses.h>
#include <poll.h>
#include <term.h>

#include "platform/signals/termination_signals.h"

namespace platform {
namespace {

constexpr int kEscapeDelayMs = 25;
// Keys without a character (arrows, function keys) come back above the Unicode range.
constexpr int kFunctionKeyBase = 0x110000;

// Console colour numbers (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright) to curses colours.
short cursesColour(int consoleColour) {
  static constexpr short kBase[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  const bool bright = (consoleColour & 8) != 0 && COLORS >= 16;
  return static_cast<short>(kBase[consoleColour & 7] + (bright ? 8 : 0));
}

// The terminal's own line-drawing character for a frame character, or 0 for any other.
chtype lineDrawing(char32_t character) {
  switch (character) {
    case U'╔': return ACS_ULCORNER;
    case U'╗': return ACS_URCORNER;
    case U'╚': return ACS_LLCORNER;
    case U'╝': return ACS_LRCORNER;
    case U'╠': return ACS_LTEE;
    case U'╣': return ACS_RTEE;
    case U'═': return ACS_HLINE;
    case U'║': return ACS_VLINE;
    default: return 0;
  }
}

// Whether the locale's character set holds the character (the C locale holds only ASCII).
bool encodable(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(character), &state) != static_cast<std::size_t>(-1);
}

}  // namespace

std::unique_ptr<NcursesConsole> NcursesConsole::open(std::FILE* in, std::FILE* out, std::string& error) {
  screen* terminal = newterm(nullptr, out, in);
  if (terminal == nullptr) {
    error = "cannot set up the terminal (is TERM set?)";
    return nullptr;
  }
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  if (has_colors()) start_color();
  auto console = std::unique_ptr<NcursesConsole>(new NcursesConsole(terminal, in, out, COLS, LINES));
  // Windowed display: back to the terminal's normal screen, where the picture stays after exit.
  console->enterFullScreen_ = enter_ca_mode;
  console->leaveFullScreen_ = exit_ca_mode;
  console->switchScreen(console->leaveFullScreen_);
  return console;
}

NcursesConsole::NcursesConsole(screen* terminal, std::FILE* in, std::FILE* out, int width, int height)
    : GridConsole(width, height), terminal_(terminal), inFd_(fileno(in)), out_(out) {}

NcursesConsole::~NcursesConsole() {
  if (fullScreen_) {
    endwin();  // also brings back what the terminal showed before
  } else {
    // On the normal screen the shell's prompt would land inside the old frame: clear it and
    // home the cursor. endwin would switch screens once more, so only the modes are restored.
    keypad(stdscr, FALSE);
    erase();
    move(0, 0);
    refresh();
    reset_shell_mode();
  }
  delscreen(terminal_);
}

void NcursesConsole::switchScreen(const char* sequence) {
  refresh();  // sends what ncurses still holds, its own screen switch included
  if (sequence != nullptr) {
    std::fputs(sequence, out_);
    std::fflush(out_);
  }
  clearok(curscr, TRUE);
  redrawAll();
}

void NcursesConsole::setFullScreen() {
  if (enterFullScreen_ == nullptr || fullScreen_) return;  // nothing nearer on this terminal
  fullScreen_ = true;
  switchScreen(enterFullScreen_);
}

void NcursesConsole::discardInput() { flushinp(); }

void NcursesConsole::redrawAfterResize() {
  resize(COLS, LINES);  // the owner lays its picture out again for the new size
  clearok(curscr, TRUE);
  redrawAll();
}

bool NcursesConsole::inputHungUp() const {
  pollfd input{inFd_, POLLIN, 0};
  return poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

int NcursesConsole::readKey() {
  for (;;) {
    stopIfTerminated();
    if (ended_) return keys::EndOfInput;
    wint_t key = 0;
    errno = 0;
    const int kind = get_wch(&key);
    if (kind == OK) return key == L'\n' ? keys::Enter : static_cast<int>(key);
    if (kind == ERR) {
      // A blocking read fails only when the terminal is gone or a signal came; ending the input
      // there keeps the program from spinning on it, and the menu then exits as E does.
      if (errno != EINTR) ended_ = true;
      continue;
    }
    if (key == KEY_ENTER) return keys::Enter;
    if (key == KEY_BACKSPACE) return keys::Backspace;
    if (key == KEY_RESIZE) {
      redrawAfterResize();
      return keys::Resize;
    }
    return kFunctionKeyBase + static_cast<int>(key);
  }
}

bool NcursesConsole::keyWaiting() {
  for (;;) {
    if (ended_) return true;
    nodelay(stdscr, TRUE);
    wint_t key = 0;
    const int kind = get_wch(&key);
    nodelay(stdscr, FALSE);  // before a redraw, whose owner may wait for keys
    // A resize is no key: it is dealt with here, so callers that poll keep polling.
    if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
      redrawAfterResize();
      continue;
    }
    if (kind == OK) unget_wch(static_cast<wchar_t>(key));
    if (kind == KEY_CODE_YES) ungetch(static_cast<int>(key));
    if (kind == ERR && inputHungUp()) ended_ = true;
    return kind != ERR || ended_;
  }
}

short NcursesConsole::pairFor(std::uint8_t attribute) {
  if (!has_colors()) return 0;
  if (auto found = pairs_.find(attribute); found != pairs_.end()) return found->second;
  const short pair = static_cast<short>(pairs_.size() + 1);
  if (pair >= COLOR_PAIRS) return 0;
  init_pair(pair, cursesColour(attribute & 0x0F), cursesColour(attribute >> 4));
  pairs_[attribute] = pair;
  return pair;
}

void NcursesConsole::draw(int x, int y) {
  const Cell& c = cell(x, y);
  attr_t look = A_NORMAL;
  if (has_colors()) {
    if ((c.attribute & 0x08) != 0 && COLORS < 16) look |= A_BOLD;
  } else if ((c.attribute & 0xF0) != 0) {
    look |= A_REVERSE;  // the highlighted menu words
  } else if (c.attribute != 7) {
    look |= A_BOLD;
  }
  const short pair = pairFor(c.attribute);
  if (!encodable(c.character)) {
    // Without a locale that can write the frame, the terminal's line drawing stands in for it.
    const chtype line = lineDrawing(c.character);
    mvaddch(y, x, (line != 0 ? line : '?') | look | COLOR_PAIR(pair));
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(c.character), L'\0'};
  cchar_t shown;
  setcchar(&shown, text, look, pair, nullptr);
  mvadd_wch(y, x, &shown);
}

void NcursesConsole::changed(int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) draw(x, y);
  move(cursorY(), cursorX());
  refresh();
}

void NcursesConsole::redrawAll() { changed(0, 0, width() - 1, height() - 1); }

}  // namespace platform
