// The application object over QApplication.
// SPDX-License-Identifier: MIT
#include "Application.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QProxyStyle>
#include <QStringList>
#include <utility>

#include "QtBoundary.h"

namespace forms {
namespace {

// The desktop's own style, except that access keys are underlined at all
// times, as the window was designed, not only while Alt is held down, as some
// styles would have it.
class TAccessKeyStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Sets the application's window icon once a widget has painted, and then
// goes. The set-up is queued, so it runs after the frame that paint belongs
// to has been sent to the screen.
class TIconAfterFirstFrame final : public QObject {
 public:
  TIconAfterFirstFrame(QString file, QObject* application)
      : QObject(application), file_(std::move(file)) {
    application->installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    parent()->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          QApplication::setWindowIcon(QIcon(file_));
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QString file_;
};

}  // namespace

// Qt takes its own options (-style among them) out of argc and argv; the
// style set here then wraps the one they chose.
TApplication::TApplication(int& argc, char** argv)
    : qt_application_(std::make_unique<QApplication>(argc, argv)) {
  // The application takes the style over.
  QApplication::setStyle(new TAccessKeyStyle);
}

// forms_ is declared after qt_application_, so the forms go first.
TApplication::~TApplication() = default;

std::vector<std::string> TApplication::Arguments() const {
  const QStringList arguments = QCoreApplication::arguments();
  std::vector<std::string> result;
  for (qsizetype i = 1; i < arguments.size(); ++i) result.push_back(arguments[i].toStdString());
  return result;
}

// As the file system names it: the bytes of the locale's encoding.
std::string TApplication::ProgramFolder() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

void TApplication::SetIcon(const std::string& file) {
  new TIconAfterFirstFrame(ToQString(file), qt_application_.get());
}

void TApplication::SetDesktopEntry(const std::string& id) {
  QGuiApplication::setDesktopFileName(ToQString(id));
}

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->Show();
  QApplication::exec();
}

}  // namespace forms
