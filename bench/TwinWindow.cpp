// ktw52-twin-window: a plain Qt program that draws the quiz window's first
// picture with Qt's own widgets, the picture taken from the environment
// (KTW52_BENCH_PICTURE), and runs until it is closed. It starts as any Qt
// program does, with Qt's own style and nothing set up beyond the window: the
// yardstick of the quiz program's start-up to its first frame.
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdlib>

#include "Picture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const char* picture = std::getenv(ktw52bench::kPictureVariable);
  if (!picture) return 2;
  const auto window = ktw52bench::MakeBareWindow(ktw52bench::ReadPicture(picture));
  window->show();
  return QApplication::exec();
}
