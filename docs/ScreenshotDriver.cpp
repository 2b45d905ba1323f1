// Preloaded into the real KTW52 by `make screenshot` and by the test that
// holds docs/window.png to the program: once the quiz window is up and
// active, it brings up one fixed question, whatever the clock's draw, hides
// the answer box's caret, saves the window's picture as a PNG file at the
// path in KTW52_SCREENSHOT and closes the window, so the program ends as it
// does on "&Quit". When the question never comes up or the picture cannot be
// saved, it says so on stderr and ends the program with status 1, leaving no
// file behind.
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProxyStyle>
#include <QSaveFile>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// The question of the picture, by its code, not by its line: a hand-chosen
// line at the head of the shipped set, which the drill never makes, so it
// stands there once, at the same index, however the drawn lines change.
constexpr const char* kShownCode = "PK WND";

// Far more draws than any set the quiz reads needs to meet every line.
constexpr int kMostDraws = 1000000;

[[noreturn]] void Fail(const QString& why) {
  std::fprintf(stderr, "screenshot: %s\n", why.toLocal8Bit().data());
  std::fflush(stderr);
  // Qt is running the event loop: nothing of it may run again.
  std::_Exit(EXIT_FAILURE);
}

// A style that draws everything as the widget's own does, but a caret of no
// width: a blinking caret would be in one picture and not in the next.
class TNoCaretStyle final : public QProxyStyle {
 public:
  explicit TNoCaretStyle(const QString& key) : QProxyStyle(key) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Gives the right answer, as "Auto-answer" does, until the window draws the
// question with kShownCode; then a key typed and taken back again hides the
// "Yes !" of the last right answer, so the window stands as it does at
// start-up, the focus in the empty answer box.
void ShowFixedQuestion(QWidget& window) {
  auto* question = window.findChild<QLabel*>(QStringLiteral("laQuestion"));
  auto* answer = window.findChild<QLabel*>(QStringLiteral("laAns"));
  auto* answer_box = window.findChild<QLineEdit*>(QStringLiteral("eAns"));
  if (!question || !answer || !answer_box) Fail("the window lacks its question or answer box");
  for (int draw = 0; question->text() != QLatin1String(kShownCode); ++draw) {
    if (draw == kMostDraws) Fail(QStringLiteral("no question has the code ") + kShownCode);
    answer_box->setText(answer->text());
  }
  QTest::keyClick(answer_box, Qt::Key_Space);
  QTest::keyClick(answer_box, Qt::Key_Backspace);
  // The program wraps its style; the caret's is made of the wrapped one.
  QStyle* style = QApplication::style();
  if (auto* proxy = qobject_cast<QProxyStyle*>(style)) style = proxy->baseStyle();
  // A widget does not own the style it is given: the box does, so that it
  // goes with the window.
  auto* no_caret = new TNoCaretStyle(style->name());
  no_caret->setParent(answer_box);
  answer_box->setStyle(no_caret);
}

void Save(const QPixmap& picture, const char* path) {
  if (!path) Fail("KTW52_SCREENSHOT is not set");
  QSaveFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
    Fail(QStringLiteral("could not save to ") + QString::fromLocal8Bit(path) + ": " +
         file.errorString());
  }
}

void TakeScreenshot() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    QWidget* window = QApplication::activeWindow();
    if (!window || window->objectName() != QStringLiteral("KTW52f1")) return;
    poll->stop();
    ShowFixedQuestion(*window);
    Save(window->grab(), std::getenv("KTW52_SCREENSHOT"));
    window->close();
  });
  poll->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(TakeScreenshot)
