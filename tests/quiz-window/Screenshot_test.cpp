// The README's picture is the program's: the real KTW52 on the shipped data
// files, with the screenshot driver preloaded as `make screenshot` runs it,
// draws docs/window.png but for the smoothing of its text.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

// A pixel differs when a channel differs by more than this; the picture
// differs when more than kMostDifferentPerMille of its pixels do.
constexpr int kChannelTolerance = 32;
constexpr int kMostDifferentPerMille = 5;

// The answer box, where the layout places it, inside its frame.
const QRect kInsideAnswerBox = QRect(32, 64, 448, 21).adjusted(3, 3, -3, -3);

struct TScreenshot {
  int exit_code = -1;
  std::string errors;
  QImage picture;
};

TScreenshot TakeScreenshot(const std::string& path) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LD_PRELOAD", KTW52_SCREENSHOT_DRIVER);
  // The sanitizer build's runtime takes a library preloaded before it only
  // when told the order is meant.
  environment.insert("ASAN_OPTIONS",
                     environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  environment.insert("KTW52_SCREENSHOT", QString::fromStdString(path));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(KTW52_DATA_DIR);
  program.start(KTW52_PROGRAM);
  TScreenshot shot;
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
  } else if (program.exitStatus() == QProcess::NormalExit) {
    shot.exit_code = program.exitCode();
  }
  shot.errors = program.readAllStandardError().toStdString();
  shot.picture.load(QString::fromStdString(path));
  return shot;
}

int DifferentPixels(const QImage& one, const QImage& other) {
  int count = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QColor a = one.pixelColor(x, y), b = other.pixelColor(x, y);
      count += std::abs(a.red() - b.red()) > kChannelTolerance ||
               std::abs(a.green() - b.green()) > kChannelTolerance ||
               std::abs(a.blue() - b.blue()) > kChannelTolerance;
    }
  }
  return count;
}

class ScreenshotTest : public testing::Test {
 protected:
  TScreenshot Take(const std::string& name) {
    TScreenshot shot = TakeScreenshot(folder_.PathOf(name));
    EXPECT_EQ(shot.exit_code, 0) << shot.errors;
    EXPECT_FALSE(shot.picture.isNull()) << shot.errors;
    return shot;
  }

  TTempFolder folder_;
};

TEST_F(ScreenshotTest, TheProgramDrawsTheCommittedPicture) {
  const TScreenshot shot = Take("window.png");
  const QImage committed(KTW52_COMMITTED_PICTURE);
  ASSERT_FALSE(committed.isNull()) << KTW52_COMMITTED_PICTURE;
  ASSERT_EQ(shot.picture.size(), committed.size());
  const int different = DifferentPixels(shot.picture, committed);
  const int pixels = committed.width() * committed.height();
  EXPECT_LE(different * 1000, pixels * kMostDifferentPerMille)
      << different << " of " << pixels << " pixels differ from " << KTW52_COMMITTED_PICTURE
      << "; after a change of the window or its captions, `make screenshot` draws it again";
}

// The same question every time, not the clock's, and no caret, whose
// blinking would put it in one picture and not in the next: two runs draw the
// very same picture, and the empty answer box shows nothing but its face.
TEST_F(ScreenshotTest, EveryRunDrawsTheSamePictureWithoutACaret) {
  const TScreenshot first = Take("first.png");
  const TScreenshot second = Take("second.png");
  ASSERT_FALSE(first.picture.isNull());
  EXPECT_EQ(first.picture, second.picture);
  const QColor face = first.picture.pixelColor(kInsideAnswerBox.center());
  int marked = 0;
  for (int y = kInsideAnswerBox.top(); y <= kInsideAnswerBox.bottom(); ++y) {
    for (int x = kInsideAnswerBox.left(); x <= kInsideAnswerBox.right(); ++x) {
      marked += first.picture.pixelColor(x, y) != face;
    }
  }
  EXPECT_EQ(marked, 0);
}

// Bad input loses nothing: a path that cannot be written ends the program
// with status 1 and a line that names the path, and leaves no file.
TEST_F(ScreenshotTest, APictureThatCannotBeSavedFailsTheRun) {
  const std::string path = folder_.PathOf("missing folder/window.png");
  const TScreenshot shot = TakeScreenshot(path);
  EXPECT_EQ(shot.exit_code, 1);
  EXPECT_NE(shot.errors.find("screenshot: could not save to " + path), std::string::npos)
      << shot.errors;
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

}  // namespace
