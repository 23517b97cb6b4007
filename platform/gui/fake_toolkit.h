#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace gui {

// The toolkit for tests: every gadget's state lives in memory. Tests queue events, place the
// pointer and script dialog answers; every dialog is recorded. A dialog without a scripted
// answer, a wait without time-out when no event is queued, and a loop that keeps waiting with
// nothing queued, throw ScriptExhausted, which GoogleTest reports as a failure of the test.
// What it delivers is what Qt delivers: nothing from disabled gadgets and menu items or from
// closed windows, and a click on an option selects it and only it within its group.
class FakeToolkit : public Toolkit {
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
    std::map<Key, int> shortcuts;
    int focus = -1;
  };

  // A recorded dialog or message box.
  struct Dialog {
    enum class Type { Open, Save, Message, Input } type;
    std::string title;        // caption of a message or input box, title of a file dialog
    std::string text;         // message text, input prompt, or the file dialog's default name
    std::string filters;      // file dialogs only
    Buttons buttons = Buttons::Ok;
    std::string initial;      // input boxes only: the proposed text
  };

  struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // --- scripting ---
  void queueEvent(const Event& event) { events_.push_back(event); }
  // Pointer in client coordinates of a window; nothing puts it outside every window.
  void movePointer(WindowId window, Point client) { pointerWindow_ = window; pointer_ = client; }
  void movePointerOff() { pointerWindow_ = 0; }
  // Holds the left button down, or lets it go (a drag is the pointer moving between the two).
  void pressLeft() { leftDown_ = true; }
  void releaseLeft() { leftDown_ = false; }
  // Places the pointer on pixel (x, y) of a gadget's content.
  void movePointerTo(WindowId window, int id, Point content);
  void answerFile(const std::string& path) { fileAnswers_.push_back(path); }
  void answerMessage(Answer answer) { messageAnswers_.push_back(answer); }
  void answerInput(const std::string& text) { inputAnswers_.push_back(text); }
  // The user presses OK on the text the input box proposes.
  void acceptProposedInput() { inputAnswers_.push_back(std::nullopt); }
  // Simulates the user clicking or dragging a gadget to a value, without an event.
  void userSets(WindowId window, int id, int value);
  // Simulates the user typing into a spin box: the text stays as typed, the value keeps to the
  // spin's range.
  void userTypes(WindowId window, int id, const std::string& text);
  // Shows another page of a panel and queues the page-change event, as a click on a tab does.
  void switchPage(WindowId window, int panelId, int page);

  // --- inspection ---
  const Window& window(WindowId window) const;
  const Gadget& gadget(WindowId window, int id) const;
  Gadget& gadget(WindowId window, int id);
  bool hasGadget(WindowId window, int id) const;
  const std::vector<Dialog>& dialogs() const { return dialogs_; }
  std::vector<std::string> messages() const;  // texts of the message boxes in order
  std::vector<std::string> openedUrls() const { return urls_; }
  size_t pendingEvents() const { return events_.size(); }
  WindowId lastWindow() const { return static_cast<WindowId>(windows_.size()); }
  void failNextWindow() { failNextWindow_ = true; }

  // --- Toolkit ---
  WindowId openWindow(const WindowSpec& spec) override;
  void closeWindow(WindowId window) override;
  void setWindowTitle(WindowId window, const std::string& title) override { win(window).spec.title = title; }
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
  void setFocus(WindowId window, int id) override;
  void showImage(WindowId window, int id, const gfx::Image& image) override;
  void setMenuBar(WindowId window, const std::vector<Menu>& menus) override;
  void setMenuEnabled(WindowId window, int id, bool enabled) override;
  void setMenuText(WindowId window, int id, const std::string& text) override { win(window).menuItems.at(id).text = text; }
  bool isMenuEnabled(WindowId window, int id) const override;
  void setMenuChecked(WindowId window, int id, bool checked) override;
  bool isMenuChecked(WindowId window, int id) const override;
  void addShortcut(WindowId window, Key key, int menuId) override;
  std::optional<Point> pointerIn(WindowId window, int id) const override;
  bool leftButtonDown() const override { return leftDown_; }
  std::optional<Event> waitEvent(std::optional<int> timeoutMs) override;
  std::string openFileDialog(WindowId window, const FileDialog& dialog) override;
  std::string saveFileDialog(WindowId window, const FileDialog& dialog) override;
  Answer messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) override;
  std::string inputBox(WindowId window, const std::string& caption, const std::string& prompt,
                       const std::string& initial) override;
  void openUrl(const std::string& url) override { urls_.push_back(url); }

 private:
  Window& win(WindowId window);
  const Window& win(WindowId window) const;
  Gadget& add(WindowId window, int id, Kind kind, int page, Rect rect, const std::string& text);
  Point contentOrigin(const Window& w, const Gadget& g) const;
  bool deliverable(const Event& event);
  std::string fileAnswer(WindowId window, Dialog::Type type, const FileDialog& dialog);

  std::vector<Window> windows_;
  std::deque<Event> events_;
  std::deque<std::string> fileAnswers_;
  std::deque<Answer> messageAnswers_;
  std::deque<std::optional<std::string>> inputAnswers_;  // nothing: the proposed text
  std::vector<Dialog> dialogs_;
  std::vector<std::string> urls_;
  WindowId pointerWindow_ = 0;
  Point pointer_;
  bool failNextWindow_ = false;
  int idleWaits_ = 0;  // timed-out waits in a row
  bool leftDown_ = false;
};

}  // namespace gui
