// Message and error boxes: the text rules, and the modal Qt boxes behind them.
// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QMessageBox>
#include <filesystem>

#include "QtBoundary.h"

namespace forms {
namespace {

QString BoxText(const std::string& text) {
  QString result = ToQString(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

void ShowModalBox(QMessageBox::Icon icon, const std::string& title, const std::string& text) {
  QMessageBox box(icon, ToQString(title), BoxText(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

class TQtPresenter final : public TPresenter {
 public:
  void ShowMessage(const std::string& text) override {
    ShowModalBox(QMessageBox::NoIcon, ProgramTitle(), text);
  }
  void ShowErrorBox(const std::string& title, const std::string& text) override {
    ShowModalBox(QMessageBox::Critical, title, text);
  }
};

TQtPresenter qt_presenter;
TPresenter* current_presenter = &qt_presenter;

}  // namespace

void SetPresenter(TPresenter* presenter) {
  current_presenter = presenter ? presenter : &qt_presenter;
}

void ShowMessage(const std::string& text) { current_presenter->ShowMessage(text); }

void ShowException(const std::exception& error) {
  current_presenter->ShowErrorBox(ProgramTitle(), ErrorBoxText(error.what()));
}

std::string ErrorBoxText(const std::string& message) {
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

std::string ProgramTitle() {
  // Linux names the running executable here; should that fail the box simply
  // has no title, which is no reason to stop showing the message.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return program.stem().string();
}

}  // namespace forms
