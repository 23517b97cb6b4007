#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/console/grid_console.h"

struct screen;

namespace platform {

// The terminal through wide-character ncurses. The window starts on the terminal's normal screen,
// which is cleared when the program ends; full screen moves to the alternate screen, which covers
// the whole terminal and gives back what it showed before. A termination signal that arrives
// while a key is awaited stops the wait (platform::Terminated).
class NcursesConsole final : public GridConsole {
 public:
  // Null when the terminal cannot be set up; error then says why.
  static std::unique_ptr<NcursesConsole> open(std::FILE* in, std::FILE* out, std::string& error);
  ~NcursesConsole() override;
  NcursesConsole(const NcursesConsole&) = delete;
  NcursesConsole& operator=(const NcursesConsole&) = delete;

  void setFullScreen() override;
  void discardInput() override;
  int readKey() override;
  bool keyWaiting() override;

 protected:
  int lineKey() override { return readKey(); }
  void changed(int left, int top, int right, int bottom) override;

 private:
  NcursesConsole(screen* terminal, std::FILE* in, std::FILE* out, int width, int height);
  // After a terminal resize: the grid takes the new size and the picture is drawn again.
  void redrawAfterResize();
  // Whether the terminal has hung up (or the input was closed).
  bool inputHungUp() const;
  void switchScreen(const char* sequence);
  void draw(int x, int y);
  void redrawAll();
  short pairFor(std::uint8_t attribute);

  screen* terminal_;
  int inFd_;
  std::FILE* out_;
  bool ended_ = false;
  bool fullScreen_ = false;
  char* enterFullScreen_ = nullptr;
  char* leaveFullScreen_ = nullptr;
  std::map<std::uint8_t, short> pairs_;
};

}  // namespace platform
