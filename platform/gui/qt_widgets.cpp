#include "platform/gui/qt_widgets.h"

#include <QStatusBar>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/text/typed_number.h"

namespace gui {

ImageGadget::ImageGadget(QWidget* parent, ClickHandler onClick, WheelHandler onWheel)
    : QLabel(parent), onClick_(std::move(onClick)), onWheel_(std::move(onWheel)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace {
bool withShift(const QMouseEvent* event) { return event->modifiers().testFlag(Qt::ShiftModifier); }
bool withAlt(const QMouseEvent* event) { return event->modifiers().testFlag(Qt::AltModifier); }
}  // namespace

void ImageGadget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_(Click::Left, withShift(event), withAlt(event));
  if (event->button() == Qt::RightButton) onClick_(Click::Right, withShift(event), withAlt(event));
}

void ImageGadget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_(Click::LeftDouble, withShift(event), withAlt(event));
  if (event->button() == Qt::RightButton) onClick_(Click::RightDouble, withShift(event), withAlt(event));
}

void ImageGadget::wheelEvent(QWheelEvent* event) {
  // Some systems turn Shift+wheel into a sideways turn; either way it is one turn.
  const QPoint delta = event->angleDelta();
  wheelRest_ += delta.y() != 0 ? delta.y() : delta.x();
  const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
  const Qt::KeyboardModifiers keys = event->modifiers();
  if (steps != 0) onWheel_(steps, keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier));
  event->accept();
}

LinkGadget::LinkGadget(QWidget* parent, const QString& text, bool alwaysRed, ClickHandler onClick)
    : QLabel(text, parent), alwaysRed_(alwaysRed), onClick_(std::move(onClick)) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  setRed(alwaysRed_);
}

void LinkGadget::setRed(bool red) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  setPalette(p);
}

void LinkGadget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_(Click::Left, false, false);
}

void LinkGadget::enterEvent(QEnterEvent*) { setRed(true); }

void LinkGadget::leaveEvent(QEvent*) { setRed(alwaysRed_); }

TypedSpinBox::TypedSpinBox(QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent), arrowMinimum_(minimum), arrowMaximum_(std::max(minimum, maximum)) {
  // Qt's own range is wide so that typed numbers are kept as typed.
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setValue(minimum);
}

QValidator::State TypedSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

int TypedSpinBox::valueFromText(const QString& text) const { return textutil::readTypedNumber(text.toStdString()); }

void TypedSpinBox::stepBy(int steps) {
  const long long next = static_cast<long long>(value()) + steps;
  setValue(static_cast<int>(std::clamp<long long>(next, arrowMinimum_, arrowMaximum_)));
}

QAbstractSpinBox::StepEnabled TypedSpinBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() > arrowMinimum_) enabled |= StepDownEnabled;
  if (value() < arrowMaximum_) enabled |= StepUpEnabled;
  return enabled;
}

QtWindow::QtWindow(const WindowSpec& spec, std::function<void()> onClose)
    : client_(new QWidget(this)), resizable_(spec.resizable), centred_(!spec.position), onClose_(std::move(onClose)) {
  if (spec.openSize) openSize_ = {spec.openSize->x, spec.openSize->y};
  setWindowTitle(QString::fromStdString(spec.title));
  setCentralWidget(client_);
  client_->setMinimumSize(spec.clientWidth, spec.clientHeight);
  if (!spec.resizable) client_->setMaximumSize(spec.clientWidth, spec.clientHeight);
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (spec.minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  if (spec.resizable) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
}

void QtWindow::fitToClient() {
  // Free the size first, so that a menu bar added later makes the window taller.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The client area and the menu bar above it; adjustSize() would keep a window within two
  // thirds of the screen, and a cached size hint may not know the menu bar yet.
  QSize whole = client_->minimumSize();
  if (QWidget* bar = menuWidget()) whole.rheight() += bar->sizeHint().height();
  if (status_) whole.rheight() += statusBar()->sizeHint().height();
  if (resizable_) {
    const QSize open = openSize_.expandedTo(client_->minimumSize());
    whole = {open.width(), whole.height() - client_->minimumHeight() + open.height()};
    resize(whole);
  }
  else setFixedSize(whole);
  if (QScreen* screen = QGuiApplication::primaryScreen(); screen && centred_)
    move(screen->availableGeometry().center() - QPoint(whole.width() / 2, whole.height() / 2));
}

void QtWindow::setStatus(const QString& text) {
  if (!status_) {
    // A permanent label rather than the bar's message, which menu items' tips would hide.
    status_ = new QLabel(this);
    statusBar()->addPermanentWidget(status_, 1);
    statusBar()->setSizeGripEnabled(resizable_);
    fitToClient();
  }
  status_->setText(text);
}

QString QtWindow::status() const { return status_ ? status_->text() : QString(); }

void QtWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  onClose_();
}

namespace {

QAbstractSpinBox* spinOf(QWidget* widget) {
  QAbstractSpinBox* spin = nullptr;
  for (QWidget* w = widget; w && !spin; w = w->parentWidget()) spin = qobject_cast<QAbstractSpinBox*>(w);
  return spin;
}

// Keys that edit the text of a focused spin box stay the spin's, also when a window shortcut has
// the same key: Delete and Backspace, the arrow keys (Up and Down step it, Left and Right move in
// its text) once the user went into the spin, and a hexadecimal digit ("F") in a number written
// with "$". A spin the program gave the focus to leaves the arrows to the window until then.
bool editsSpinText(QWidget* widget, const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  QAbstractSpinBox* spin = spinOf(widget);
  if (!spin) return false;
  switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return !spin->property(kFocusedByProgram).toBool();
    default:
      break;
  }
  const QString text = key->text();
  if (text.size() != 1 || !std::isxdigit(static_cast<unsigned char>(text[0].toLatin1()))) return false;
  return spin->text().contains('$');
}

}  // namespace

bool ShortcutGuard::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The user clicking into a spin, or reaching it with Tab, goes into it.
  const bool byUser = event->type() == QEvent::MouseButtonPress ||
                      (event->type() == QEvent::FocusIn &&
                       static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason);
  if (byUser)
    if (QAbstractSpinBox* spin = spinOf(widget)) spin->setProperty(kFocusedByProgram, false);
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* window = widget ? dynamic_cast<QtWindow*>(widget->window()) : nullptr;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int pressed = key->key() | (key->modifiers() & ~Qt::KeypadModifier).toInt();
  if (!window || !window->shortcutKeys.count(pressed)) return false;
  if (editsSpinText(widget, key)) {
    // Accepted: the shortcut map leaves the key to the spin.
    event->accept();
    return true;
  }
  // Not accepted: the gadget does not get the key, and the shortcut map sends the shortcut.
  event->ignore();
  return true;
}

}  // namespace gui
