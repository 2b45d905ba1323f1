// Preloaded into the real KTW52 by the launcher benchmark: once the quiz
// window's first paint is done, it prints the moment on standard output, in
// nanoseconds of CLOCK_MONOTONIC, the clock every process of the machine
// shares, and ends the quiz, so that the benchmark can time the launcher
// from its start to the window.
// SPDX-License-Identifier: MIT
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class TFirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        watched->objectName() == QStringLiteral("KTW52f1")) {
      done_ = true;
      // The window's own paint comes first; its children paint in the same
      // pass, which ends before the timer's turn.
      QTimer::singleShot(0, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool done_ = false;
};

void WatchForTheFirstPaint() { qApp->installEventFilter(new TFirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstPaint)
