#include "platform/console/ncurses_console.h"

#include "platform/signals/termination_signals.h"

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {
namespace {

// The console on the far side of a pseudo-terminal; the test types and watches on the near side.
class OnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TERM", "xterm", 1);
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(::grantpt(master_), 0);
    ASSERT_EQ(::unlockpt(master_), 0);
    // The size must be set before open(), which builds the grid from the size ncurses finds.
    setSize(25, 80);
    terminal_ = std::fopen(::ptsname(master_), "r+");
    ASSERT_NE(terminal_, nullptr);
    std::string error;
    console_ = NcursesConsole::open(terminal_, terminal_, error);
    ASSERT_NE(console_, nullptr) << error;
    // Drops the start-up drawing so that a test sees only its own output.
    output();
  }
  void TearDown() override {
    // The console goes first because its destructor still writes to terminal_; the near side is
    // closed last so that those writes have somewhere to go.
    console_.reset();
    if (terminal_ != nullptr) std::fclose(terminal_);
    closeMaster();
  }

  void setSize(unsigned short rows, unsigned short columns) {
    const winsize size{rows, columns, 0, 0};
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
  }
  void type(const std::string& keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
  // Everything the console has sent to the terminal since the last call.
  std::string output() {
    std::string sent;
    // Non-blocking mode makes read fail once nothing is left, which ends the loop; otherwise it
    // would wait for more output. The old flags are put back afterwards.
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) sent.append(buffer, static_cast<std::size_t>(n));
    ::fcntl(master_, F_SETFL, flags);
    return sent;
  }
  void closeMaster() {
    if (master_ >= 0) ::close(master_);
    // Makes a second call harmless, as when a test has closed the near side before TearDown.
    master_ = -1;
  }

  int master_ = -1;
  std::FILE* terminal_ = nullptr;
  std::unique_ptr<NcursesConsole> console_;
};

TEST_F(OnPty, AResizeIsNoKeyAndKeysStillArrive) {
  for (int i = 0; i < 3; ++i) {
    setSize(static_cast<unsigned short>(30 + i), 100);
    // The size change signals only the foreground process group of the pseudo-terminal, so the
    // test raises the signal itself for ncurses to notice.
    std::raise(SIGWINCH);
    // keyWaiting takes the resize key out of the queue and redraws, then finds no other key.
    EXPECT_FALSE(console_->keyWaiting()) << "resize " << i;
  }
  EXPECT_NE(output(), "") << "the picture is drawn again";
  type("x");
  ASSERT_TRUE(console_->keyWaiting());
  EXPECT_EQ(console_->readKey(), 'x');
}

// A resize in the middle of a typed line reaches the line editor: the owner lays its picture out
// again and the text typed so far is shown where it put the cursor.
TEST_F(OnPty, AResizeWhileALineIsTypedShowsTheTextAgain) {
  int typedWhenResized = -1;
  console_->setResizeHandler([&] {
    typedWhenResized = console_->cursorX() - 2;
    console_->setCursor(4, console_->height() - 1);
  });
  console_->setCursor(2, 1);
  type("ab");
  ASSERT_TRUE(console_->keyWaiting());  // the terminal's first key is now taken in, before the resize
  setSize(30, 100);
  std::raise(SIGWINCH);
  type("cd\r");
  EXPECT_EQ(console_->readLine(255), "abcd");
  EXPECT_EQ(typedWhenResized, 1) << "the resize came between the keys";
  std::u32string shown;
  for (int x = 4; x < 8; ++x) shown += console_->cell(x, 29).character;
  EXPECT_EQ(shown, U"abcd");
}

TEST_F(OnPty, AGoneTerminalEndsTheInput) {
  EXPECT_FALSE(console_->keyWaiting());
  closeMaster();
  // The hang-up seen by this poll sets ended_, so the reads below return at once instead of
  // blocking.
  ASSERT_TRUE(console_->keyWaiting()) << "polling callers must see the end";
  EXPECT_EQ(console_->readKey(), keys::EndOfInput);
  EXPECT_EQ(console_->readKey(), keys::EndOfInput);
  EXPECT_EQ(console_->readLine(10), "");
}

TEST_F(OnPty, LeavingClearsTheNormalScreenOrLeavesTheAlternateOne) {
  console_->writeCharacters(0, 0, "picture");
  console_->setCursor(3, 5);
  // Discards the drawing above, leaving only the exit sequence to be examined.
  output();
  console_.reset();
  const std::string windowed = output();
  // Home, then erase to the end of the screen (or all of it): a blank screen, the cursor home.
  const bool cleared = windowed.find("\x1b[H\x1b[J") != std::string::npos || windowed.find("\x1b[H\x1b[2J") != std::string::npos;
  EXPECT_TRUE(cleared) << windowed;
  // First and last match being the same means the cursor is sent home exactly once.
  EXPECT_EQ(windowed.rfind("\x1b[H"), windowed.find("\x1b[H")) << "nothing drawn after: " << windowed;
  EXPECT_EQ(windowed.find("\x1b[?1049l"), std::string::npos) << "no screen switch: " << windowed;

  std::string error;
  console_ = NcursesConsole::open(terminal_, terminal_, error);
  ASSERT_NE(console_, nullptr) << error;
  // Now the destructor takes its other branch, where endwin leaves the alternate screen.
  console_->setFullScreen();
  output();
  console_.reset();
  EXPECT_NE(output().find("\x1b[?1049l"), std::string::npos) << "back from the alternate screen";
}

TEST_F(OnPty, TheFrameIsDrawnInEveryLocale) {
  // What the terminal is sent for the top-left corner, colours aside.
  const auto lineDrawingCorner = [](const std::string& sent) {
    // Between these two sequences letters stand for line-drawing characters, and l is the top-left
    // corner. If the closing sequence is absent, the rest of the output is searched.
    const std::size_t into = sent.find("\x1b(0");  // the line-drawing set on
    const std::size_t back = sent.find("\x1b(B", into);
    return into != std::string::npos && sent.substr(into, back - into).find('l') != std::string::npos;
  };
  const struct {
    const char* locale;
    bool (*shown)(const std::string&);
  } cases[] = {
      {"C", lineDrawingCorner},
      {"C.UTF-8", [](const std::string& sent) { return sent.find("╔") != std::string::npos; }},
  };
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // The old console is closed before the locale changes, because ncurses expects the locale to
    // be set before it sets up a terminal.
    console_.reset();
    if (std::setlocale(LC_ALL, c.locale) == nullptr) GTEST_SKIP() << "no locale " << c.locale;
    std::string error;
    console_ = NcursesConsole::open(terminal_, terminal_, error);
    ASSERT_NE(console_, nullptr) << error;
    output();
    // Byte 0xC9 is ╔ in code page 437. The C locale cannot encode it, so draw() falls back to the
    // terminal's own corner there, while UTF-8 sends the character itself.
    console_->writeCharacters(0, 0, "\xC9");
    const std::string sent = output();
    EXPECT_TRUE(c.shown(sent)) << sent;
  }
  std::setlocale(LC_ALL, before.c_str());
}

TEST_F(OnPty, ATerminationSignalStopsTheWaitForAKey) {
  // This style starts the test program afresh for the child instead of only forking, which suits a
  // body that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a child process: a caught signal is taken once per process.
  auto waitForKey = [this] {
    catchTerminationSignals();
    // The signal is aimed at the thread that waits in readKey; sent to the whole process, it could
    // be delivered to the sender thread and leave the read uninterrupted.
    const pthread_t waiting = ::pthread_self();
    std::thread sender([waiting] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::pthread_kill(waiting, SIGTERM);
    });
    int caught = 0;
    try {
      console_->readKey();
    } catch (const Terminated& terminated) {
      caught = terminated.signal;
    }
    // Joined before leaving the block, since destroying a joinable thread would end the process.
    sender.join();
    // By now the first signal has been taken, so this second one must not make stopIfTerminated
    // throw; an exception here would miss the expected exit code 0.
    std::raise(SIGTERM);
    stopIfTerminated();  // the way out is not stopped a second time
    ::_exit(caught == SIGTERM ? 0 : 1);
  };
  EXPECT_EXIT(waitForKey(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
