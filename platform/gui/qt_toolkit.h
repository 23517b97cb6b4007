/*
 * Declares a Toolkit that keeps its windows in a map and addresses each gadget by window id and
 * gadget id, so callers hold no widget pointers. A program opens a window, adds gadgets, menus and
 * shortcuts to it, and then takes user actions one by one from waitEvent. The widgets feed the
 * same Event type in through post. Message boxes, lists and input boxes work differently: they
 * return the answer directly from the call.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/gui/gui.h"

// Forward declarations keep Qt's headers out of every file that includes this one; code that uses
// the returned widgets includes the Qt headers itself.
class QApplication;
class QEventLoop;
class QWidget;
class QAction;

namespace gui {

class QtWindow;

// The toolkit on Qt Widgets: one QWidget per gadget at its table position, and a Qt event
// pump behind waitEvent. Works under a display, under Xvfb, or with QT_QPA_PLATFORM=offscreen.
class QtToolkit : public Toolkit {
 public:
  // QApplication keeps referring to argc and argv, so both must outlive the toolkit.
  QtToolkit(int& argc, char** argv);
  // Must be defined where QtWindow and QApplication are complete types, because the unique_ptr
  // members delete them.
  ~QtToolkit() override;

  WindowId openWindow(const WindowSpec& spec) override;
  // The user's click on the close box does not close anything by itself: QtWindow ignores Qt's
  // close event and reports the wish, so the window stays until the program acts.
  void closeWindow(WindowId window) override;
  void setWindowTitle(WindowId window, const std::string& title) override;
  Point clientSize(WindowId window) const override;
  void setStatusText(WindowId window, const std::string& text) override;
  std::string statusText(WindowId window) const override;
  void addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) override;
  void addImage(WindowId window, int id, int page, Point at, int width, int height) override;
  void addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation, int maximum,
                    int pageSize) override;
  // The range binds the arrows; a typed number may lie outside it, and the caller has to check it.
  void addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) override;
  void addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) override;
  void addButton(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addText(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) override;
  void addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) override;
  void addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) override;
  // The meaning follows the gadget: 0 or 1 for options and check boxes, the number for a spin, the
  // page index for a panel.
  int value(WindowId window, int id) const override;
  void setValue(WindowId window, int id, int value) override;
  std::string text(WindowId window, int id) const override;
  void setText(WindowId window, int id, const std::string& text) override;
  void setMaximum(WindowId window, int id, int maximum) override;
  void setEnabled(WindowId window, int id, bool enabled) override;
  bool isEnabled(WindowId window, int id) const override;
  void setShown(WindowId window, int id, bool shown) override;
  bool isShown(WindowId window, int id) const override;
  // A spin focused this way leaves the arrow keys to the window's shortcuts until the user clicks
  // or tabs into it.
  void setFocus(WindowId window, int id) override;
  void showImage(WindowId window, int id, const gfx::Image& image) override;
  void setGadgetRect(WindowId window, int id, Rect rect) override;
  // Kept with QSettings under the program's name, in the user's standard place.
  std::string setting(const std::string& key) const override;
  void setSetting(const std::string& key, const std::string& value) override;
  void setMenuBar(WindowId window, const std::vector<Menu>& menus) override;
  void setMenuEnabled(WindowId window, int id, bool enabled) override;
  void setMenuText(WindowId window, int id, const std::string& text) override;
  bool isMenuEnabled(WindowId window, int id) const override;
  void setMenuChecked(WindowId window, int id, bool checked) override;
  bool isMenuChecked(WindowId window, int id) const override;
  // menuId becomes the id of the Menu event and need not belong to an item in the menu bar.
  void addShortcut(WindowId window, const std::string& keys, int menuId) override;
  void setClipboardText(const std::string& text) override;
  std::string clipboardText() const override;
  // Counted from the picture's corner, inside the border: widget point (19, 11) gives (17, 9).
  std::optional<Point> pointerIn(WindowId window, int id) const override;
  bool leftButtonDown() const override;
  bool menuOpen() const override;
  // A timeout of 0 returns nullopt at once when nothing is waiting.
  std::optional<Event> waitEvent(std::optional<int> timeoutMs) override;
  std::string openFileDialog(WindowId window, const FileDialog& dialog) override;
  std::string saveFileDialog(WindowId window, const FileDialog& dialog) override;
  Answer messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) override;
  std::optional<int> chooseFromList(WindowId window, const std::string& caption, const std::string& prompt,
                                    const std::vector<std::string>& items, int initial) override;
  std::optional<std::string> inputBox(WindowId window, const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override;
  void openUrl(const std::string& url) override;

  // The top-level widget of a window, for screenshots and smoke tests.
  QWidget* windowWidget(WindowId window) const;
  QWidget* gadgetWidget(WindowId window, int id) const;
  QAction* menuAction(WindowId window, int id) const;

  // Called by the widgets when the user does something.
  void post(const Event& event);

 private:
  QtWindow& win(WindowId window) const;
  QWidget* parentFor(QtWindow& w, int page) const;
  std::function<void(Click, bool shift, bool alt)> reporter(WindowId window, int id);
  // The return type is deduced, so the definition must come before the first call in the same
  // source file.
  template <class Make, class Signal>
  auto* addGadget(WindowId window, int id, int page, Rect rect, Make make, Signal changed);

  // Declared before windows_, so it is destroyed after them; widgets must not outlive the
  // QApplication.
  std::unique_ptr<QApplication> app_;
  std::map<WindowId, std::unique_ptr<QtWindow>> windows_;
  WindowId nextWindow_ = 1;
  std::deque<Event> events_;
  QEventLoop* waiting_ = nullptr;
};

}  // namespace gui
