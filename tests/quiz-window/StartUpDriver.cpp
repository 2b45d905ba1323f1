// Preloaded into the real KTW52 by the damaged-file and exit-code tests. It
// closes each box that start-up shows with a click on OK and reports it on
// stderr, then, once the quiz window is active, gives it input (a click on
// the digit key "1", the key "x" typed into the answer box), reports the
// answer box and ends the program the way KTW52_TEST_QUIT_BY names: "click"
// (a mouse click on "&Quit", the default) or "alt-q". With KTW52_TEST_HELP
// set it first clicks "Help" and closes the box that shows. Report lines:
// "start-up driver: message: <text>", "... error box: <text>", "... help
// box: <text>", "... answer box: <text>", a line break in a text shown as
// "\n"; then "quit-press: <how>". Before the input it tells what the program
// set up for the desktop and what it asks, in lines of their own: "style:
// <name>", "desktop entry: <id>", "window icon: <width>x<height>, <n> orange
// pixels" for the icon drawn at 64 pixels, "laQuestion: <code>" and
// "laWhich: <the index of its line in the set>".
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void Report(const QString& what, const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  std::fprintf(stderr, "start-up driver: %s: %s\n", qPrintable(what), line.toLocal8Bit().data());
}

// The orange of the icon's wind sock, give or take what smoothing does to it.
bool IsSockOrange(const QColor& colour) {
  const auto near = [](int value, int target) {
    return value > target - 24 && value < target + 24;
  };
  return colour.alpha() > 200 && near(colour.red(), 0xf2) && near(colour.green(), 0x6b) &&
         near(colour.blue(), 0x1d);
}

void ReportDesktopSetUp(const QWidget& window) {
  // The program wraps the chosen style to underline access keys; the name is
  // the wrapped style's.
  QStyle* style = QApplication::style();
  if (auto* proxy = qobject_cast<QProxyStyle*>(style)) style = proxy->baseStyle();
  std::fprintf(stderr, "style: %s\n", qPrintable(style->name()));
  std::fprintf(stderr, "desktop entry: %s\n", qPrintable(QGuiApplication::desktopFileName()));
  const QImage icon = window.windowIcon().pixmap(64).toImage();
  int orange = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) orange += IsSockOrange(icon.pixelColor(x, y));
  }
  std::fprintf(stderr, "window icon: %dx%d, %d orange pixels\n", icon.width(), icon.height(),
               orange);
}

// One step per tick, so that each box is on screen and active before its OK
// is clicked, and the window only once every box is closed.
void DriveStartUp() {
  auto* poll = new QTimer(qApp);
  // Help is clicked once the window is active, and the box it shows is the
  // help box; the click waits for its own tick, as the box's loop runs inside
  // it and this timer does not fire inside its own handler. Once that box is
  // closed the window goes on, whether the platform makes it active again or
  // not.
  enum class THelp { kNotAsked, kAsked, kClosed };
  auto help = std::make_shared<THelp>(THelp::kNotAsked);
  auto quiz = std::make_shared<QPointer<QWidget>>();
  QObject::connect(poll, &QTimer::timeout, [poll, help, quiz] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (!box->isVisible() || QApplication::activeWindow() != box) return;
      const bool help_box = *help == THelp::kAsked;
      Report(help_box                               ? "help box"
             : box->icon() == QMessageBox::Critical ? "error box"
                                                    : "message",
             box->text());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      if (help_box) *help = THelp::kClosed;
      return;
    }
    QWidget* window = *help == THelp::kClosed ? quiz->data() : QApplication::activeWindow();
    if (!window || window->objectName() != QStringLiteral("KTW52f1")) return;
    if (*help == THelp::kAsked) return;
    if (std::getenv("KTW52_TEST_HELP") && *help == THelp::kNotAsked) {
      *help = THelp::kAsked;
      *quiz = window;
      QTimer::singleShot(0, window, [window] {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("buHelp")),
                          Qt::LeftButton);
      });
      return;
    }
    poll->stop();
    ReportDesktopSetUp(*window);
    for (const char* label : {"laQuestion", "laWhich"}) {
      std::fprintf(stderr, "%s: %s\n", label,
                   qPrintable(window->findChild<QLabel*>(QString::fromLatin1(label))->text()));
    }
    auto* answer_box = window->findChild<QLineEdit*>(QStringLiteral("eAns"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("buDig1")), Qt::LeftButton);
    QTest::keyClicks(answer_box, QStringLiteral("x"));
    Report("answer box", answer_box->text());
    const char* quit_by = std::getenv("KTW52_TEST_QUIT_BY");
    const std::string how = quit_by ? quit_by : "click";
    std::fprintf(stderr, "quit-press: %s\n", how.c_str());
    if (how == "alt-q") {
      QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    } else {
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("buQuit")), Qt::LeftButton);
    }
  });
  poll->start(10);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(DriveStartUp)
