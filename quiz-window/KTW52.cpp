// The program KTW52: answers --help and --version, makes sure there is a
// display, creates the application and the quiz window and runs it.
// SPDX-License-Identifier: MIT
#include <QCommandLineParser>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "Application.h"
#include "KTW52u1.h"

namespace {

constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage = "Usage: KTW52 [--help] [--version] [Qt options such as -style NAME]";

// The options the program documents. Qt's own are declared too, so that they
// are listed in the help and so that a -platform or -display given on the
// command line counts as a way to a display; Qt itself takes them later.
struct TOptions {
  QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
  QCommandLineOption version{{"v", "version"}, "Show the version and exit."};
  QCommandLineOption style{"style", "Qt's widget style, for example Fusion.", "name"};
  QCommandLineOption platform{
      "platform", "Qt's platform plugin; offscreen runs the quiz without a display.", "name"};
  QCommandLineOption display{"display", "The X display to open the window on.", "display"};
};

void Declare(QCommandLineParser& parser, const TOptions& options) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      "Quiz trainer for the abbreviations of METAR remarks. It reads its questions\n"
      "from QSet.bin and the word buttons' captions from ButtonText.bin in the\n"
      "current folder. See man 6 KTW52 for how to play.");
  for (const QCommandLineOption& option :
       {options.help, options.version, options.style, options.platform, options.display}) {
    parser.addOption(option);
  }
}

// Answers --help and --version, before any window exists, so that they need
// no display. Anything else, Qt's options among it, waits for Qt: only the
// application object knows which options are Qt's.
std::optional<int> AnswerHelpOrVersion(const QCommandLineParser& parser, const TOptions& options) {
  if (parser.isSet(options.help)) {
    // Without an application object the parser cannot know the program's name.
    std::cout << parser.helpText().replace("<executable_name>", "KTW52").toStdString();
    return EXIT_SUCCESS;
  }
  if (parser.isSet(options.version)) {
    std::cout << "KTW52 " << KTW52_VERSION << '\n';
    return EXIT_SUCCESS;
  }
  return std::nullopt;
}

// Qt aborts when it has no display to open; saying so and how to get one
// serves better.
bool HasDisplay(const QCommandLineParser& parser, const TOptions& options) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return parser.isSet(options.platform) || parser.isSet(options.display);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const TOptions options;
  QCommandLineParser parser;
  Declare(parser, options);
  // Unknown options are no error yet: they may be Qt's.
  parser.parse(arguments);
  if (const auto answered = AnswerHelpOrVersion(parser, options)) return *answered;
  if (!HasDisplay(parser, options)) {
    std::cerr << "KTW52: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under "
                 "xvfb-run, or with QT_QPA_PLATFORM=offscreen to run it unseen.\n";
    return kExitNoDisplay;
  }

  forms::TApplication application(argc, argv);
  if (const auto left = application.Arguments(); !left.empty()) {
    std::cerr << "KTW52: unknown argument '" << left.front() << "'\n" << kUsage << '\n';
    return kExitUsage;
  }
  application.SetIcon(":/ktw52/KTW52.svg");
  application.SetDesktopEntry(KTW52_APP_ID);
  application.CreateForm(KTW52u1::KTW52f1);
  application.Run();
  return EXIT_SUCCESS;
}
