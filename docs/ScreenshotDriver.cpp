// Preloaded into the real KTW52 by `make screenshot`: once the quiz window is
// up and active, it takes the window's picture as the screen shows it, saves
// it as a PNG file at the path in KTW52_SCREENSHOT and closes the window, so
// the program ends as it does on "&Quit".
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

void TakeScreenshot() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    QWidget* window = QApplication::activeWindow();
    if (!window || window->objectName() != QStringLiteral("KTW52f1")) return;
    poll->stop();
    const char* path = std::getenv("KTW52_SCREENSHOT");
    const QPixmap picture = window->screen()->grabWindow(window->winId());
    if (!path || !picture.save(QString::fromLocal8Bit(path), "PNG")) {
      std::fprintf(stderr, "screenshot: could not save to %s\n",
                   path ? path : "(KTW52_SCREENSHOT unset)");
    }
    window->close();
  });
  poll->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(TakeScreenshot)
