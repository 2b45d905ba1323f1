// The application object over QApplication.
#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "QtBoundary.h"

namespace forms {

TApplication::TApplication(int& argc, char** argv)
    : qt_application_(std::make_unique<QApplication>(argc, argv)) {}

// forms_ is declared after qt_application_, so the forms go first.
TApplication::~TApplication() = default;

std::vector<std::string> TApplication::Arguments() const {
  const QStringList arguments = QCoreApplication::arguments();
  std::vector<std::string> result;
  for (qsizetype i = 1; i < arguments.size(); ++i) result.push_back(arguments[i].toStdString());
  return result;
}

void TApplication::SetIcon(const std::string& file) {
  QApplication::setWindowIcon(QIcon(ToQString(file)));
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
