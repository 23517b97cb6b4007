/*
 * Runs the Qt application and turns Qt's callbacks into a queue of events that the program takes
 * one at a time. Windows are found by identifier, and gadgets and menu items by identifier within
 * their window. Handlers put events in through post; waitEvent lets Qt run until one is there or
 * the time is up. Values and texts are read and set according to the widget's actual type, and
 * value changes made by the program are kept out of the queue by blocking signals.
 */
#include "platform/gui/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/qt_widgets.h"

namespace gui {
namespace {

// While Qt starts, its messages are held back: when no display can be reached Qt gives up with a
// fatal message and an abort, which becomes one line and exit status 1 instead.
std::string startingProgram;
// Kept outside any object because a Qt message handler is a plain function and cannot carry state
// of its own.
std::vector<std::string> startupMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    startupMessages.push_back(text.toStdString());
    return;
  }
  // The first warning names the cause ("could not connect to display"); the fatal text is long.
  const std::string reason = !startupMessages.empty() ? startupMessages.front() : text.split('\n').front().toStdString();
  std::fprintf(stderr, "%s: cannot open the window: %s\n", startingProgram.c_str(), reason.c_str());
  // Returning from a fatal message would let Qt abort. _Exit leaves at once, without running
  // destructors while the application is only half built.
  std::_Exit(EXIT_FAILURE);
}

// QApplication keeps the reference to argc and the argv pointer, so both must stay valid as long
// as the application exists.
std::unique_ptr<QApplication> startQt(int& argc, char** argv) {
  startingProgram = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString() : "program";
  const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  // The previous handler returns once the start has succeeded; only then are the held messages
  // printed, so that none is lost.
  qInstallMessageHandler(previous);
  for (const std::string& message : startupMessages) std::fprintf(stderr, "%s\n", message.c_str());
  startupMessages.clear();
  return app;
}

}  // namespace

QtToolkit::QtToolkit(int& argc, char** argv) : app_(startQt(argc, argv)) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // A compact sans font, the size of a classic desktop's dialog font, so that every caption
  // fits the fixed gadget sizes of the programs' layouts.
  QFont font("DejaVu Sans Condensed");
  // A size in pixels does not grow with the screen's resolution setting as one in points would,
  // and the gadget rectangles are in pixels too.
  font.setPixelSize(11);
  QApplication::setFont(font);
  // Classic check and option indicators are small and close to their caption.
  app_->setStyleSheet("QCheckBox, QRadioButton { spacing: 3px; }");
  app_->installEventFilter(new ShortcutGuard(app_.get()));
}

QtToolkit::~QtToolkit() {
  windows_.clear();
  // Window-system events still queued (a last click) would otherwise be delivered by the next
  // QApplication of the process as it starts, after the device they came from is gone. The
  // windows go first: the pictures they show belong to their owners, who may be gone already.
  QCoreApplication::processEvents();
}

QtWindow& QtToolkit::win(WindowId window) const {
  auto it = windows_.find(window);
  if (it == windows_.end()) throw std::out_of_range("no such window");
  return *it->second;
}

QWidget* QtToolkit::windowWidget(WindowId window) const { return &win(window); }

// An unknown window throws, while an unknown gadget gives null. Callers such as setEnabled and
// setFocus use the result directly, so they need the identifier of an existing gadget.
QWidget* QtToolkit::gadgetWidget(WindowId window, int id) const {
  auto& gadgets = win(window).gadgets;
  auto it = gadgets.find(id);
  return it == gadgets.end() ? nullptr : it->second;
}

QAction* QtToolkit::menuAction(WindowId window, int id) const {
  auto& actions = win(window).menuActions;
  auto it = actions.find(id);
  return it == actions.end() ? nullptr : it->second;
}

// Outside a wait the event simply stays queued for the next waitEvent; during one, quitting the
// loop lets waitEvent return it.
void QtToolkit::post(const Event& event) {
  events_.push_back(event);
  if (waiting_) waiting_->quit();
}

WindowId QtToolkit::openWindow(const WindowSpec& spec) {
  // Numbers only count up, so a closed window's identifier is not given to a later window.
  WindowId id = nextWindow_++;
  // The identifier is fixed before the window is made because the close handler captures it. The
  // handler only queues an event; taking the window out of the map is left to closeWindow.
  auto window = std::make_unique<QtWindow>(spec, [this, id] { post({EventKind::Close, id, 0}); });
  if (spec.position) window->move(spec.position->x, spec.position->y);
  window->fitToClient();
  window->show();
  windows_[id] = std::move(window);
  return id;
}

void QtToolkit::setWindowTitle(WindowId window, const std::string& title) { win(window).setWindowTitle(qs(title)); }

Point QtToolkit::clientSize(WindowId window) const {
  const QSize size = win(window).client()->size();
  return {size.width(), size.height()};
}

void QtToolkit::setGadgetRect(WindowId window, int id, Rect rect) {
  QWidget* g = gadgetWidget(window, id);
  // As in addImage, the rectangle of an image gives the picture's size, and the border is added
  // here.
  if (dynamic_cast<ImageGadget*>(g))
    rect = {rect.x, rect.y, rect.w + 2 * ImageGadget::kBorder, rect.h + 2 * ImageGadget::kBorder};
  g->setGeometry(rect.x, rect.y, rect.w, rect.h);
}

namespace {

// The application name serves as both organisation and application, so it must be set before any
// setting is used. QSettings cannot be copied or moved; returning it as a temporary builds it
// directly in the caller.
QSettings userSettings() {
  const QString name = QCoreApplication::applicationName();
  return QSettings(name, name);
}

}  // namespace

// A key that was never stored gives an empty string.
std::string QtToolkit::setting(const std::string& key) const {
  return userSettings().value(qs(key)).toString().toStdString();
}

void QtToolkit::setSetting(const std::string& key, const std::string& value) {
  QSettings settings = userSettings();
  settings.setValue(qs(key), qs(value));
}
void QtToolkit::setStatusText(WindowId window, const std::string& text) { win(window).setStatus(qs(text)); }

std::string QtToolkit::statusText(WindowId window) const { return win(window).status().toStdString(); }

void QtToolkit::closeWindow(WindowId window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second->hide();
  windows_.erase(it);
  // Events still queued for the window go with it, so waitEvent cannot return one for a window
  // that no longer exists.
  std::erase_if(events_, [window](const Event& e) { return e.window == window; });
}

int QtToolkit::value(WindowId window, int id) const {
  QWidget* g = gadgetWidget(window, id);
  if (auto* panel = qobject_cast<QTabWidget*>(g)) return panel->currentIndex();
  if (auto* bar = qobject_cast<QScrollBar*>(g)) return bar->value();
  // A number outside the arrow range reads as the nearest end: with arrows from 1 to 50, 70 gives
  // 50.
  if (auto* spin = dynamic_cast<TypedSpinBox*>(g))
    return std::clamp(spin->value(), spin->arrowMinimum(), spin->arrowMaximum());
  if (auto* button = qobject_cast<QAbstractButton*>(g)) return button->isChecked() ? 1 : 0;
  if (auto* list = qobject_cast<QComboBox*>(g)) return list->currentIndex();
  return 0;
}

void QtToolkit::setValue(WindowId window, int id, int value) {
  QWidget* g = gadgetWidget(window, id);
  // Setting a state from the program is not a user action: no event.
  QSignalBlocker quiet(g);
  // The block above matters for panels, scroll bars and spin boxes, whose connected signals also
  // fire when the program changes them.
  if (auto* panel = qobject_cast<QTabWidget*>(g)) panel->setCurrentIndex(value);
  else if (auto* bar = qobject_cast<QScrollBar*>(g)) bar->setValue(value);
  else if (auto* spin = dynamic_cast<TypedSpinBox*>(g))
    spin->setValue(std::clamp(value, spin->arrowMinimum(), spin->arrowMaximum()));
  else if (auto* button = qobject_cast<QAbstractButton*>(g)) button->setChecked(value != 0);
  else if (auto* list = qobject_cast<QComboBox*>(g)) list->setCurrentIndex(value);
}

std::string QtToolkit::text(WindowId window, int id) const {
  QWidget* g = gadgetWidget(window, id);
  if (auto* label = qobject_cast<QLabel*>(g)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(g)) return button->text().toStdString();
  // This is the text as displayed, so it can differ from the clamped number that value returns.
  if (auto* spin = qobject_cast<QSpinBox*>(g)) return spin->text().toStdString();
  if (auto* list = qobject_cast<QComboBox*>(g)) return list->currentText().toStdString();
  if (auto* frame = qobject_cast<QGroupBox*>(g)) return frame->title().toStdString();
  return {};
}

// Spin boxes and drop-down lists are left unchanged here; their content is set through setValue.
void QtToolkit::setText(WindowId window, int id, const std::string& text) {
  QWidget* g = gadgetWidget(window, id);
  if (auto* label = qobject_cast<QLabel*>(g)) label->setText(qs(text));
  else if (auto* button = qobject_cast<QAbstractButton*>(g)) button->setText(qs(text));
  else if (auto* frame = qobject_cast<QGroupBox*>(g)) frame->setTitle(qs(text));
}

void QtToolkit::setMaximum(WindowId window, int id, int maximum) {
  QWidget* g = gadgetWidget(window, id);
  QSignalBlocker quiet(g);
  if (auto* bar = qobject_cast<QScrollBar*>(g)) bar->setMaximum(qtScrollMaximum(maximum, bar->pageStep()));
  else if (auto* spin = dynamic_cast<TypedSpinBox*>(g)) {
    // The new maximum goes in first because the clamp reads it back: lowering it from 50 to 20
    // turns a value of 35 into 20, without an event.
    spin->setArrowMaximum(maximum);
    spin->setValue(std::clamp(spin->value(), spin->arrowMinimum(), spin->arrowMaximum()));
  }
}

void QtToolkit::setEnabled(WindowId window, int id, bool enabled) { gadgetWidget(window, id)->setEnabled(enabled); }

bool QtToolkit::isEnabled(WindowId window, int id) const { return gadgetWidget(window, id)->isEnabled(); }

void QtToolkit::setFocus(WindowId window, int id) {
  QWidget* gadget = gadgetWidget(window, id);
  // Set before the focus moves, since setFocus can deliver the focus event before it returns.
  gadget->setProperty(kFocusedByProgram, true);
  gadget->setFocus(Qt::OtherFocusReason);
}
// Hidden by the program, not merely on a page that is not shown.
void QtToolkit::setShown(WindowId window, int id, bool shown) { gadgetWidget(window, id)->setHidden(!shown); }

bool QtToolkit::isShown(WindowId window, int id) const { return !gadgetWidget(window, id)->isHidden(); }


void QtToolkit::showImage(WindowId window, int id, const gfx::Image& image) {
  auto* label = qobject_cast<QLabel*>(gadgetWidget(window, id));
  if (!label) return;
  // The pixel words are 0x00RRGGBB, the layout of QImage's RGB32 (its top byte is ignored).
  QImage view(reinterpret_cast<const uchar*>(image.pixels().data()), image.width(), image.height(),
              image.width() * 4, QImage::Format_RGB32);
  // The QImage does not own the pixel words, and the pixmap may go on sharing them, so the image
  // has to outlive its display.
  label->setPixmap(QPixmap::fromImage(view));
}

// Gives nothing when the window is hidden or the pointer is outside its client area. The gadget's
// own rectangle is not tested, so the point can be negative or lie beyond the gadget.
std::optional<Point> QtToolkit::pointerIn(WindowId window, int id) const {
  QtWindow& w = win(window);
  QPoint global = QCursor::pos();
  if (!w.isVisible() || !w.client()->rect().contains(w.client()->mapFromGlobal(global))) return std::nullopt;
  QWidget* g = gadgetWidget(window, id);
  QPoint local = g->mapFromGlobal(global);
  int border = dynamic_cast<ImageGadget*>(g) ? ImageGadget::kBorder : 0;
  return Point{local.x() - border, local.y() - border};
}

// Qt updates this state as it processes events, so a loop that polls it must let Qt run in
// between.
bool QtToolkit::leftButtonDown() const { return QGuiApplication::mouseButtons() & Qt::LeftButton; }

// Counts any popup, so an open drop-down list answers true as well.
bool QtToolkit::menuOpen() const { return QApplication::activePopupWidget() != nullptr; }

std::optional<Event> QtToolkit::waitEvent(std::optional<int> timeoutMs) {
  // Runs even when events are already queued, so that painting and input keep up with a program
  // that is never idle.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (events_.empty()) {
    QEventLoop loop;
    QTimer timer;
    if (timeoutMs) {
      timer.setSingleShot(true);
      QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
      timer.start(*timeoutMs);
    }
    // Set only while the loop runs, so that post never quits a loop that is gone. Without a
    // timeout the wait lasts until something quits the loop.
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  // Still empty here when the timer ended the wait.
  if (events_.empty()) return std::nullopt;
  Event e = events_.front();
  events_.pop_front();
  return e;
}


}  // namespace gui
