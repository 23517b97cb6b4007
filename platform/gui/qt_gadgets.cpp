// The toolkit's gadgets: one Qt widget for each, made in one place.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/gui/qt_toolkit.h"
#include "platform/gui/qt_widgets.h"

namespace gui {

// A page exists only once the panel does, so the panel has to be added before the gadgets on its
// pages; otherwise this throws.
QWidget* QtToolkit::parentFor(QtWindow& w, int page) const {
  if (page == kNoPage) return w.client();
  if (!w.panel || page >= w.panel->count()) throw std::out_of_range("no such panel page");
  return w.panel->widget(page);
}

// The handler carries the two identifiers rather than the widget, and goes through post, so a
// click also ends a wait in progress.
ClickHandler QtToolkit::reporter(WindowId window, int id) {
  return [this, window, id](Click click, bool shift, bool alt) {
    Event event{EventKind::Gadget, window, id, click, shift};
    event.alt = alt;
    post(event);
  };
}

// Every gadget is made here: on the window or a panel page, at its table position, known by its
// identifier. A signal given is what the user changing the gadget sends.
template <class Make, class Signal>
auto* QtToolkit::addGadget(WindowId window, int id, int page, Rect rect, Make make, Signal changed) {
  QtWindow& w = win(window);
  auto* gadget = make(parentFor(w, page));
  gadget->setGeometry(rect.x, rect.y, rect.w, rect.h);
  // Passing nullptr as the signal removes the connection at compile time. Panels, images and links
  // do so because they report in their own way; texts and frames report nothing.
  if constexpr (!std::is_same_v<Signal, std::nullptr_t>)
    QObject::connect(gadget, changed, [report = reporter(window, id)] { report(Click::Change, false, false); });
  // Identifiers must be unique within a window: a second gadget with the same one would take over
  // this entry.
  w.gadgets[id] = gadget;
  // A child added to a parent that is already on screen stays hidden until it is shown, and
  // openWindow shows the window before it has gadgets.
  gadget->show();
  return gadget;
}

void QtToolkit::addPanel(WindowId window, int id, Rect rect, const std::vector<std::string>& pages) {
  auto* panel = addGadget(window, id, kNoPage, rect, [&](QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    for (const auto& title : pages) tabs->addTab(new QWidget, qs(title));
    return tabs;
  }, nullptr);
  // Connected only after the pages are in: adding the first tab changes the current index from -1
  // to 0, which would otherwise queue a page change.
  QObject::connect(panel, &QTabWidget::currentChanged, [this, window, id](int) {
    post({EventKind::PageChange, window, id});
  });
  // One panel is remembered for each window, and parentFor takes its pages from the one added
  // last.
  win(window).panel = panel;
  auto* tabs = static_cast<QTabWidget*>(panel);
  for (const auto& [keys, step] : kPageKeys) {
    auto* key = new QShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText), &win(window));
    key->setContext(Qt::WindowShortcut);
    // addShortcut finds the page keys by this name and switches off one that clashes with a
    // shortcut of the program.
    key->setObjectName("suitePageKey");
    QObject::connect(key, &QShortcut::activated, tabs, [tabs, step = step] {
      if (!tabs->isEnabled() || tabs->count() == 0) return;
      // Adding the count keeps the sum from going negative: with 3 tabs, page 0 and a step of -1,
      // (0 - 1 + 3) % 3 gives page 2. The check above also keeps the count from being zero here. A
      // changed index reports itself through currentChanged, as a click on a tab does.
      tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    });
  }
}

void QtToolkit::addImage(WindowId window, int id, int page, Point at, int width, int height) {
  // The caller gives the size of the picture; the border is added on both sides so that the
  // picture keeps its full size.
  const Rect rect{at.x, at.y, width + 2 * ImageGadget::kBorder, height + 2 * ImageGadget::kBorder};
  const WheelHandler wheel = [this, window, id](int steps, bool shift, bool ctrl) {
    Event event{EventKind::Wheel, window, id, Click::Change, shift};
    event.wheelSteps = steps;
    event.ctrl = ctrl;
    post(event);
  };
  addGadget(window, id, page, rect,
            [&](QWidget* parent) { return new ImageGadget(parent, reporter(window, id), wheel); }, nullptr);
}

void QtToolkit::addScrollBar(WindowId window, int id, int page, Rect rect, Orientation orientation, int maximum,
                             int pageSize) {
  // The range is set before addGadget connects valueChanged, so setting up queues no event. That
  // signal also fires for changes made by the program, which is why setValue and setMaximum block
  // it.
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    auto* bar = new QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
    bar->setRange(0, qtScrollMaximum(maximum, pageSize));
    bar->setPageStep(pageSize);
    return bar;
  }, &QScrollBar::valueChanged);
}

void QtToolkit::addSpin(WindowId window, int id, int page, Rect rect, int minimum, int maximum) {
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    auto* spin = new TypedSpinBox(parent, minimum, maximum);
    // With tracking on, valueChanged comes while the user is still typing and not only when the
    // editing ends.
    spin->setKeyboardTracking(true);
    return spin;
  }, &QSpinBox::valueChanged);
}

void QtToolkit::addCheckBox(WindowId window, int id, int page, Rect rect, const std::string& text) {
  // Unlike toggled, clicked is not sent when setChecked alters the state, so only the user's
  // clicks are reported.
  addGadget(window, id, page, rect, [&](QWidget* parent) { return new QCheckBox(qs(text), parent); },
            &QCheckBox::clicked);
}

void QtToolkit::addOption(WindowId window, int id, int page, Rect rect, const std::string& text, int group) {
  auto* option = addGadget(window, id, page, rect, [&](QWidget* parent) { return new QRadioButton(qs(text), parent); },
                           &QRadioButton::clicked);
  QtWindow& w = win(window);
  // The reference is to the map's own entry, so the group made for the first option is found by
  // the next ones. Without groups, Qt would make all radio buttons on one parent exclude each
  // other.
  QButtonGroup*& buttons = w.optionGroups[group];
  if (!buttons) buttons = new QButtonGroup(&w);
  buttons->addButton(option);
}

void QtToolkit::addButton(WindowId window, int id, int page, Rect rect, const std::string& text) {
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    auto* button = new QPushButton(qs(text), parent);
    button->setAutoDefault(false);
    return button;
  }, &QPushButton::clicked);
}

void QtToolkit::addText(WindowId window, int id, int page, Rect rect, const std::string& text) {
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    auto* label = new QLabel(qs(text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
  }, nullptr);
}

void QtToolkit::addFrame(WindowId window, int id, int page, Rect rect, const std::string& text) {
  auto* frame = addGadget(window, id, page, rect, [&](QWidget* parent) { return new QGroupBox(qs(text), parent); },
                          nullptr);
  frame->lower();  // behind the gadgets it groups
}

void QtToolkit::addDropDown(WindowId window, int id, int page, Rect rect, const std::vector<std::string>& entries) {
  // activated is sent for a choice by the user, even of the entry already shown, and not for
  // setCurrentIndex.
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const auto& e : entries) list->addItem(qs(e));
    return list;
  }, &QComboBox::activated);
}

void QtToolkit::addLink(WindowId window, int id, int page, Rect rect, const std::string& text, bool alwaysRed) {
  addGadget(window, id, page, rect, [&](QWidget* parent) {
    return new LinkGadget(parent, qs(text), alwaysRed, reporter(window, id));
  }, nullptr);
}

}  // namespace gui
