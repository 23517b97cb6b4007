#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace gui {

// A toolkit without a display: every window's gadgets, menus and shortcuts keep their state in
// memory, and events come from a queue that the owner fills. What it delivers is what Qt
// delivers: nothing from disabled gadgets and menu items or from closed windows (a shortcut still
// sends its menu event while the menu item is disabled), a click on an option selects it and only
// it within its group, and states keep to what the gadget can show. Dialogs and web addresses are
// left to the toolkits built on it.
class MemoryToolkit : public Toolkit {
 public:
  enum class Kind { Panel, Image, ScrollBar, Spin, CheckBox, Option, Button, Text, Frame, DropDown, Link };

  struct Gadget {
    Kind kind = Kind::Text;
    int page = kNoPage;
    Rect rect;
    std::string text;
    std::vector<std::string> entries;  // panel pages or drop-down entries
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int pageSize = 0;
    int group = 0;
    bool enabled = true;
    bool shown = true;
    bool alwaysRed = false;
    Orientation orientation = Orientation::Horizontal;
    const gfx::Image* image = nullptr;  // last image shown; the program keeps its images alive
    int showCount = 0; // how often an image was shown
  };

  struct Window {
    WindowSpec spec;
    bool open = true;
    std::map<int, Gadget> gadgets;
    std::vector<int> creationOrder;
    std::vector<Menu> menus;
    std::map<int, MenuItem> menuItems;
    std::map<int, bool> menuChecks;
    std::map<std::string, int> shortcuts;  // by key text, as added
    int focus = -1;
    Point clientSize;
    std::string status;
  };

  // --- what the user does ---
  void queueEvent(const Event& event) { events_.push_back(event); }
  // A click with the mouse, as Qt reports it: an image gadget reports each kind (a double click
  // after the single click it begins with), a link the left button, a button, check box or option
  // the left button as a change. A check box toggles and an option is selected. A disabled gadget
  // or a closed window takes no click.
  void click(WindowId window, int id, Click click = Click::Left, bool shift = false, bool alt = false);
  // The user drags a scroll bar or steps a spin to a value: it keeps to the range, and a change
  // is reported.
  void userMoves(WindowId window, int id, int value);
  // A key pressed in a window, written as its shortcut was added: its shortcut's menu event, if
  // it has one, sent by the key, or else a key of kPageKeys turning the panel; nothing while a
  // menu is open.
  void pressKey(WindowId window, const std::string& keys);
  // The user opens a menu of the menu bar, and then chooses one of its items, which closes the
  // menu and sends the item's menu event; a disabled item does nothing.
  void openMenu() { menuOpen_ = true; }
  void chooseMenuItem(WindowId window, int id);
  // Pointer in client coordinates of a window; nothing puts it outside every window.
  void movePointer(WindowId window, Point client) { pointerWindow_ = window; pointer_ = client; }
  void movePointerOff() { pointerWindow_ = 0; }
  // Holds the left button down, or lets it go (a drag is the pointer moving between the two).
  void pressLeft() { leftDown_ = true; }
  void releaseLeft() { leftDown_ = false; }
  // Places the pointer on pixel (x, y) of a gadget's content.
  void movePointerTo(WindowId window, int id, Point content);
  // Simulates the user clicking or dragging a gadget to a value, without an event; the value
  // keeps to the gadget's range as the program's own setValue does.
  void userSets(WindowId window, int id, int value);
  // Simulates the user typing into a spin box: the text stays as typed, the value keeps to the
  // spin's range.
  void userTypes(WindowId window, int id, const std::string& text);
  // Shows another page of a panel and queues the page-change event, as a click on a tab does
  // (on the tab already shown: nothing).
  void switchPage(WindowId window, int panelId, int page);
  // The mouse wheel turned by `steps` notches (positive away from the user) over an image
  // gadget, with Shift or Ctrl held; a disabled gadget or closed window gets nothing.
  void turnWheel(WindowId window, int id, int steps, bool shift = false, bool ctrl = false);
  // The user resizes a resizable window's client area, not below its smallest size; as in Qt no
  // event tells it.
  void userResizes(WindowId window, Point clientSize);

  // --- inspection ---
  const Window& window(WindowId window) const;
  const Gadget& gadget(WindowId window, int id) const;
  Gadget& gadget(WindowId window, int id);
  size_t pendingEvents() const { return events_.size(); }
  WindowId lastWindow() const { return static_cast<WindowId>(windows_.size()); }

  // --- Toolkit ---
  WindowId openWindow(const WindowSpec& spec) override;
  void closeWindow(WindowId window) override;
  void setWindowTitle(WindowId window, const std::string& title) override { win(window).spec.title = title; }
  Point clientSize(WindowId window) const override { return win(window).clientSize; }
  void setStatusText(WindowId window, const std::string& text) override { win(window).status = text; }
  std::string statusText(WindowId window) const override { return win(window).status; }
  void addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) override;
  void addImage(WindowId window, int id, int page, Point at, int width, int height) override;
  void addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation, int maximum,
                    int pageSize) override;
  void addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) override;
  void addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) override;
  void addButton(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addText(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) override;
  void addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) override;
  int value(WindowId window, int id) const override;
  void setValue(WindowId window, int id, int value) override;
  std::string text(WindowId window, int id) const override;
  void setText(WindowId window, int id, const std::string& text) override;
  void setMaximum(WindowId window, int id, int maximum) override;
  void setEnabled(WindowId window, int id, bool enabled) override;
  bool isEnabled(WindowId window, int id) const override;
  void setShown(WindowId window, int id, bool shown) override { gadget(window, id).shown = shown; }
  bool isShown(WindowId window, int id) const override { return gadget(window, id).shown; }
  void setFocus(WindowId window, int id) override;
  void showImage(WindowId window, int id, const gfx::Image& image) override;
  void setGadgetRect(WindowId window, int id, Rect rect) override;
  // Settings live as long as the toolkit: a test sets them before a run, or reads them after one.
  std::string setting(const std::string& key) const override;
  void setSetting(const std::string& key, const std::string& value) override { settings_[key] = value; }
  void setMenuBar(WindowId window, const std::vector<Menu>& menus) override;
  void setMenuEnabled(WindowId window, int id, bool enabled) override;
  void setMenuText(WindowId window, int id, const std::string& text) override { win(window).menuItems.at(id).text = text; }
  bool isMenuEnabled(WindowId window, int id) const override;
  void setMenuChecked(WindowId window, int id, bool checked) override;
  bool isMenuChecked(WindowId window, int id) const override;
  void addShortcut(WindowId window, const std::string& keys, int menuId) override;
  void setClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string clipboardText() const override { return clipboard_; }
  std::optional<Point> pointerIn(WindowId window, int id) const override;
  bool leftButtonDown() const override { return leftDown_; }
  bool menuOpen() const override { return menuOpen_; }
  // The next queued event Qt would deliver; nothing, at once, when none is left.
  std::optional<Event> waitEvent(std::optional<int> timeoutMs) override;

 private:
  // Qt's offsets with the programs' style and font: a panel page starts below its tab row, and an
  // image gadget's picture sits inside its 2-pixel border.
  static constexpr Point kPageOrigin{2, 25};
  static constexpr int kImageBorder = 2;

  Window& win(WindowId window);
  const Window& win(WindowId window) const;
  Gadget& add(WindowId window, int id, Kind kind, int page, Rect rect, const std::string& text);
  Point contentOrigin(const Window& w, const Gadget& g) const;
  bool deliverable(const Event& event);

  std::vector<Window> windows_;
  std::deque<Event> events_;
  WindowId pointerWindow_ = 0;
  Point pointer_;
  bool leftDown_ = false;
  bool menuOpen_ = false;
  std::string clipboard_;
  std::map<std::string, std::string> settings_;
};

}  // namespace gui
