#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QSpinBox>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <algorithm>

#include "platform/gui/gui.h"

class QButtonGroup;
class QTabWidget;

namespace gui {

// A click, and whether Shift and Alt were held as it was made.
using ClickHandler = std::function<void(Click, bool shift, bool alt)>;
// Whole wheel notches, and whether Shift and Ctrl were held.
using WheelHandler = std::function<void(int steps, bool shift, bool ctrl)>;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// Scroll bars take "maximum M, page P" and reach 0..M-P+1.
inline int qtScrollMaximum(int maximum, int pageSize) { return std::max(0, maximum - pageSize + 1); }

// A bordered picture that reports single and double clicks of both buttons.
class ImageGadget : public QLabel {
 public:
  static constexpr int kBorder = 2;
  ImageGadget(QWidget* parent, ClickHandler onClick, WheelHandler onWheel);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  ClickHandler onClick_;
  WheelHandler onWheel_;
  int wheelRest_ = 0;  // eighths of a degree short of a whole notch, from fine-grained wheels
};

// Underlined text with a hand cursor; red always, or only while the pointer is over it.
class LinkGadget : public QLabel {
 public:
  LinkGadget(QWidget* parent, const QString& text, bool alwaysRed, ClickHandler onClick);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void setRed(bool red);
  bool alwaysRed_;
  ClickHandler onClick_;
};

// A spin box whose arrows keep to its range while typed text is taken as the user wrote it,
// read by the rule for typed numbers; the program decides what an out-of-range number means.
class TypedSpinBox : public QSpinBox {
 public:
  TypedSpinBox(QWidget* parent, int minimum, int maximum);

  int arrowMinimum() const { return arrowMinimum_; }
  int arrowMaximum() const { return arrowMaximum_; }
  void setArrowMaximum(int maximum) { arrowMaximum_ = std::max(maximum, arrowMinimum_); }
  void stepBy(int steps) override;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
  StepEnabled stepEnabled() const override;

 private:
  int arrowMinimum_;
  int arrowMaximum_;
};

// A top-level window: a client widget under an optional menu bar, of a fixed size or at least
// the size it opened with. Closing it only
// reports the wish; the program decides.
class QtWindow : public QMainWindow {
 public:
  QtWindow(const WindowSpec& spec, std::function<void()> onClose);

  QWidget* client() const { return client_; }
  // Sizes the window around its client area and menu bar (and centres it when it has no
  // position of its own); a window that is not resizable then keeps exactly that size.
  void fitToClient();
  // The text along the bottom edge; the bar is made (and the window fitted again) the first time.
  void setStatus(const QString& text);
  QString status() const;

  QTabWidget* panel = nullptr;
  std::map<int, QWidget*> gadgets;
  std::map<int, QButtonGroup*> optionGroups;
  std::map<int, QAction*> menuActions;
  std::set<int> shortcutKeys;  // key and modifiers of the window-wide shortcuts, combined

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* client_;
  QLabel* status_ = nullptr;
  bool resizable_;
  QSize openSize_;
  bool centred_;
  std::function<void()> onClose_;
};

// Set on a gadget the program gave the keyboard focus to, until the user goes into it.
inline constexpr const char* kFocusedByProgram = "suiteFocusedByProgram";

// Window-wide shortcuts win over the focused gadget, except for the keys that edit a spin box the
// user went into. Installed on the application once.
class ShortcutGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace gui
