// Starts the real program KTW52 in a folder of the test's, with the start-up
// driver preloaded, and tells how it ended and what it wrote.
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// How the real program ended: its exit code (-1 for a crash or a hang) and
// what it wrote; the driver's report lines are in errors too.
struct TProgramRun {
  bool finished = false;
  int exit_code = -1;
  std::string out;
  std::string errors;

  bool Says(const std::string& text) const { return errors.find(text) != std::string::npos; }

  // The driver's lines, without their "start-up driver: " prefix, in order.
  std::vector<std::string> DriverReport() const {
    std::vector<std::string> report;
    std::istringstream lines(errors);
    const std::string prefix = "start-up driver: ";
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(prefix, 0) == 0) report.push_back(line.substr(prefix.size()));
    }
    return report;
  }
};

enum class TDisplay { kOffscreen, kNone };

// Runs KTW52 with arguments in folder, with the start-up driver preloaded so
// that the boxes of start-up are closed and a window that opens is given
// input and closed (the way quit_by names). kNone takes every way to a
// display from the environment. A program that has not ended after a minute
// is killed and counts as a hang.
inline TProgramRun RunProgram(const std::filesystem::path& folder,
                              const QStringList& arguments = {},
                              TDisplay display = TDisplay::kOffscreen,
                              const char* quit_by = "click") {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(variable);
  }
  if (display == TDisplay::kOffscreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LD_PRELOAD", KTW52_START_UP_DRIVER);
  // In the sanitizer build the preloaded driver comes before the sanitizer
  // runtime, which that runtime refuses unless told the order is intended.
  environment.insert("ASAN_OPTIONS",
                     environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  environment.insert("KTW52_TEST_QUIT_BY", quit_by);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(folder.string()));
  program.start(KTW52_PROGRAM, arguments);
  TProgramRun run;
  run.finished = program.waitForFinished(60000);
  if (!run.finished) {
    program.kill();
    program.waitForFinished();
  }
  if (run.finished && program.exitStatus() == QProcess::NormalExit) {
    run.exit_code = program.exitCode();
  }
  run.out = program.readAllStandardOutput().toStdString();
  run.errors = program.readAllStandardError().toStdString();
  return run;
}
