#include "platform/gui/qt_widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "platform/gui/typed_number.h"

namespace gui {

ImageGadget::ImageGadget(QWidget* parent, ClickHandler onClick) : QLabel(parent), onClick_(std::move(onClick)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImageGadget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_(Click::Left);
  if (event->button() == Qt::RightButton) onClick_(Click::Right);
}

void ImageGadget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) onClick_(Click::LeftDouble);
  if (event->button() == Qt::RightButton) onClick_(Click::RightDouble);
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
  if (event->button() == Qt::LeftButton) onClick_(Click::Left);
}

void LinkGadget::enterEvent(QEnterEvent*) { setRed(true); }

void LinkGadget::leaveEvent(QEvent*) { setRed(alwaysRed_); }

QValidator::State TypedSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

int TypedSpinBox::valueFromText(const QString& text) const {
  return std::clamp(parseTypedNumber(text.toStdString()), minimum(), maximum());
}

QtWindow::QtWindow(const WindowSpec& spec, std::function<void()> onClose)
    : client_(new QWidget(this)), onClose_(std::move(onClose)) {
  setWindowTitle(QString::fromStdString(spec.title));
  setCentralWidget(client_);
  client_->setMinimumSize(spec.clientWidth, spec.clientHeight);
  if (!spec.resizable) client_->setMaximumSize(spec.clientWidth, spec.clientHeight);
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (spec.minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
}

void QtWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  onClose_();
}

}  // namespace gui
