#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/image.h"

namespace gui {

// A window handle; 0 means "no window".
using WindowId = int;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct WindowSpec {
  std::string title;
  int clientWidth = 0;
  int clientHeight = 0;
  // Top-left corner on the screen; centred when not given.
  std::optional<Point> position;
  bool resizable = false;
  bool minimiseBox = false;
  // A resizable window's client size as it opens, never below clientWidth x clientHeight, which
  // is also the smallest it can be made.
  std::optional<Point> openSize = std::nullopt;
};

// Where a gadget lives: directly on the window, or on one page of the window's panel.
constexpr int kNoPage = -1;

enum class Orientation { Horizontal, Vertical };

// Wheel: the mouse wheel turned over an image gadget (`id`), by `wheelSteps`.
enum class EventKind { Gadget, Menu, PageChange, Close, Wheel };

enum class Click { Left, Right, LeftDouble, RightDouble, Change };

struct Event {
  EventKind kind = EventKind::Gadget;
  WindowId window = 0;
  int id = 0;               // gadget or menu identifier; the panel's id for PageChange
  Click click = Click::Change;
  bool shift = false;       // an image click made with Shift held
  bool fromKey = false;     // a menu event sent by a keyboard shortcut, not chosen from the menu
  bool alt = false;         // an image click made with Alt held
  int wheelSteps = 0;       // notches of a wheel event, positive away from the user
  bool ctrl = false;        // a wheel event made with Ctrl held (`shift` tells Shift)
  bool operator==(const Event&) const = default;
};

struct MenuItem {
  int id = 0;               // 0 for a separator
  std::string text;
  bool checkable = false;
  bool enabled = true;
  std::string keys;         // the shortcut shown beside the text ("Ctrl+S"); the shortcut itself is added apart
  static MenuItem separator() { return {}; }
};

struct Menu {
  std::string title;
  std::vector<MenuItem> items;
};


// Keys that turn a window's panel to another page, and by how many pages.
struct PageKey {
  const char* keys;
  int step;
};
inline constexpr PageKey kPageKeys[] = {{"Ctrl+Tab", 1}, {"Ctrl+PgDown", 1}, {"Ctrl+PgUp", -1}};

// SaveDiscardCancel: closing the box is Cancel.
enum class Buttons { Ok, YesNo, SaveDiscardCancel };
enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

struct FileDialog {
  std::string title;
  std::string defaultName;
  // Description and pattern pairs joined by "|": "Binary (.bin)|*.bin|All files (*.*)|*.*".
  std::string filters;
};

// The toolkit the GUI programs are written against. Gadget identifiers are the programs' own
// fixed numbers and are unique within one window; positions are client (or panel page)
// coordinates. Every call happens on the one GUI thread.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Windows. openWindow returns 0 when the window cannot be opened.
  virtual WindowId openWindow(const WindowSpec& spec) = 0;
  virtual void closeWindow(WindowId window) = 0;
  virtual void setWindowTitle(WindowId window, const std::string& title) = 0;
  // The client area's size now, which the user changes in a resizable window without an event;
  // never below the size given when it opened.
  virtual Point clientSize(WindowId window) const = 0;
  // One line of text in a bar along the window's bottom edge, below the client area (the window
  // grows by the bar's height when the first text is set).
  virtual void setStatusText(WindowId window, const std::string& text) = 0;
  virtual std::string statusText(WindowId window) const = 0;

  // Gadgets. `page` is kNoPage or a page of the window's panel.
  // The keys of kPageKeys show the panel's next or previous page (round), from anywhere in the
  // window, unless the program gave the key a shortcut of its own.
  virtual void addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) = 0;
  // An image gadget shows its image at the image's own size inside a sunken 2-pixel border;
  // it reports left, right, left-double and right-double clicks, and the wheel turned over it.
  virtual void addImage(WindowId window, int id, int page, Point at, int width, int height) = 0;
  // A scroll bar with maximum M and page P reaches the positions 0..M-P+1 (never below 0).
  virtual void addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation,
                            int maximum, int pageSize) = 0;
  virtual void addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) = 0;
  virtual void addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) = 0;
  // Options with the same group number on one window form one group of which one is selected.
  virtual void addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) = 0;
  virtual void addButton(WindowId window, int id, int page, Rect rect, const std::string& text) = 0;
  virtual void addText(WindowId window, int id, int page, Rect rect, const std::string& text) = 0;
  virtual void addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) = 0;
  virtual void addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) = 0;
  // A link label: underlined with a hand cursor; red always, or red only while hovered.
  virtual void addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) = 0;

  // Gadget state: the panel's page, a scroll bar's or spin's value, a check box's or option's
  // selection (0 or 1), a drop-down list's selected entry.
  virtual int value(WindowId window, int id) const = 0;
  virtual void setValue(WindowId window, int id, int value) = 0;
  virtual std::string text(WindowId window, int id) const = 0;
  virtual void setText(WindowId window, int id, const std::string& text) = 0;
  virtual void setMaximum(WindowId window, int id, int maximum) = 0;
  virtual void setEnabled(WindowId window, int id, bool enabled) = 0;
  virtual bool isEnabled(WindowId window, int id) const = 0;
  // A spin box given the focus here leaves the arrow keys to the window's shortcuts until the user
  // clicks into it or reaches it with Tab; then they step it and move in its text.
  // A hidden gadget shows nothing and takes no click; gadgets start shown.
  virtual void setShown(WindowId window, int id, bool shown) = 0;
  virtual bool isShown(WindowId window, int id) const = 0;
  virtual void setFocus(WindowId window, int id) = 0;
  virtual void showImage(WindowId window, int id, const gfx::Image& image) = 0;
  // Moves and sizes a gadget; for an image gadget `rect` gives its picture's place and size, as
  // addImage does.
  virtual void setGadgetRect(WindowId window, int id, Rect rect) = 0;

  // Menus and window-wide shortcuts (a shortcut sends a menu event). The texts are the programs'
  // own; a backend with a keyboard adds mnemonics to them (mnemonics.h) and opens the first menu
  // with F10.
  virtual void setMenuBar(WindowId window, const std::vector<Menu>& menus) = 0;
  virtual void setMenuEnabled(WindowId window, int id, bool enabled) = 0;
  virtual void setMenuText(WindowId window, int id, const std::string& text) = 0;
  virtual bool isMenuEnabled(WindowId window, int id) const = 0;
  virtual void setMenuChecked(WindowId window, int id, bool checked) = 0;
  virtual bool isMenuChecked(WindowId window, int id) const = 0;
  // `keys` is written as menus show it, in Qt's portable form: "Ctrl+Shift+Z", "F1", "Right",
  // "Delete", "Esc", "Shift+H".
  virtual void addShortcut(WindowId window, const std::string& keys, int menuId) = 0;

  // The pointer relative to the top-left content pixel of a gadget (an image gadget's picture),
  // or nothing while the pointer is outside the window's client area.
  virtual std::optional<Point> pointerIn(WindowId window, int id) const = 0;
  // Whether the left mouse button is held down now (a drag).
  virtual bool leftButtonDown() const = 0;
  // Whether a menu of the menu bar (or another pop-up) is open now; the pointer may be over it.
  virtual bool menuOpen() const = 0;

  // Waits for the next event; nothing when the time-out runs out.
  virtual std::optional<Event> waitEvent(std::optional<int> timeoutMs) = 0;

  // Dialogs. File dialogs return an empty path when cancelled; an input box returns nothing
  // when cancelled, which differs from an empty text confirmed.
  virtual std::string openFileDialog(WindowId window, const FileDialog& dialog) = 0;
  virtual std::string saveFileDialog(WindowId window, const FileDialog& dialog) = 0;
  virtual Answer messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) = 0;
  virtual std::optional<std::string> inputBox(WindowId window, const std::string& caption,
                                              const std::string& prompt, const std::string& initial) = 0;
  // One of `items` chosen from a list, `initial` proposed: its index, or nothing when cancelled.
  virtual std::optional<int> chooseFromList(WindowId window, const std::string& caption, const std::string& prompt,
                                            const std::vector<std::string>& items, int initial) = 0;

  // The system clipboard's text (empty when it holds none).
  virtual void setClipboardText(const std::string& text) = 0;
  virtual std::string clipboardText() const = 0;
  // The user's settings kept between runs, by key ("window/width"); empty when never set.
  virtual std::string setting(const std::string& key) const = 0;
  virtual void setSetting(const std::string& key, const std::string& value) = 0;
  // Opens a web address in the user's browser; failures are not reported.
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace gui
