// The toolkit's dialogs: Qt's own, modal over the program's window.
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "platform/gui/qt_toolkit.h"
#include "platform/gui/qt_widgets.h"

namespace gui {
namespace {

// Message texts end in a carriage return where the programs want a line break after them;
// a Qt label shows a lone "\r" as nothing useful, so it is dropped for display only.
QString displayText(const std::string& s) {
  QString t = qs(s);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  if (t.endsWith('\n')) t.chop(1);
  return t;
}

// "desc|pattern|desc|pattern" becomes Qt's "desc (pattern);;desc (pattern)"; a description
// that already shows its pattern in brackets is taken as it is.
QString qtFilters(const std::string& filters) {
  QStringList parts = qs(filters).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // "*.*" means every file; on Linux names need not have a dot.
    QString pattern = parts[i + 1].replace(';', ' ');
    const QString patterns = "(" + (pattern == "*.*" ? QString("*") : pattern) + ")";
    out << (parts[i].endsWith("(" + pattern + ")") ? parts[i].chopped(pattern.size() + 2) + patterns
                                                   : parts[i] + " " + patterns);
  }
  return out.join(";;");
}

}  // namespace

std::string QtToolkit::openFileDialog(WindowId window, const FileDialog& dialog) {
  return QFileDialog::getOpenFileName(&win(window), qs(dialog.title), qs(dialog.defaultName),
                                      qtFilters(dialog.filters))
      .toStdString();
}

std::string QtToolkit::saveFileDialog(WindowId window, const FileDialog& dialog) {
  return QFileDialog::getSaveFileName(&win(window), qs(dialog.title), qs(dialog.defaultName),
                                      qtFilters(dialog.filters), nullptr, QFileDialog::DontConfirmOverwrite)
      .toStdString();
}

Answer QtToolkit::messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) {
  QWidget* parent = windows_.count(window) ? &win(window) : nullptr;
  if (buttons == Buttons::SaveDiscardCancel) {
    QMessageBox box(QMessageBox::NoIcon, qs(caption), displayText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    const int chosen = box.exec();
    return chosen == QMessageBox::Save ? Answer::Save : chosen == QMessageBox::Discard ? Answer::Discard : Answer::Cancel;
  }
  QMessageBox box(QMessageBox::NoIcon, qs(caption), displayText(text),
                  buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, parent);
  const int chosen = box.exec();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return chosen == QMessageBox::No ? Answer::No : Answer::Yes;
}

std::optional<std::string> QtToolkit::inputBox(WindowId window, const std::string& caption,
                                               const std::string& prompt, const std::string& initial) {
  bool ok = false;
  QString answer = QInputDialog::getText(&win(window), qs(caption), qs(prompt), QLineEdit::Normal, qs(initial), &ok);
  if (!ok) return std::nullopt;
  return answer.toStdString();
}

std::optional<int> QtToolkit::chooseFromList(WindowId window, const std::string& caption, const std::string& prompt,
                                             const std::vector<std::string>& items, int initial) {
  QStringList shown;
  for (const std::string& item : items) shown << qs(item);
  bool ok = false;
  const QString answer = QInputDialog::getItem(&win(window), qs(caption), displayText(prompt), shown, initial, false, &ok);
  if (!ok || shown.isEmpty()) return std::nullopt;
  return static_cast<int>(shown.indexOf(answer));
}

void QtToolkit::openUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(qs(url))); }

}  // namespace gui
