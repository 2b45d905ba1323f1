// The application object over QApplication.
#include "Application.h"

#include <QApplication>
#include <QProxyStyle>

#include "Dialogs.h"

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

}  // namespace

// Qt keeps argc and argv for the application's lifetime, so they are members;
// only the program's name is passed, so no command-line option reaches Qt.
TApplication::TApplication()
    : program_name_(ProgramTitle()),
      argv_{program_name_.data(), nullptr},
      qt_application_(std::make_unique<QApplication>(argc_, argv_)) {
  // The application takes the style over.
  QApplication::setStyle(new TAccessKeyStyle);
}

// forms_ is declared after qt_application_, so the forms go first.
TApplication::~TApplication() = default;

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->Show();
  QApplication::exec();
}

}  // namespace forms
