// The program KTW52: answers --help and --version, makes sure there is a
// display it can open, creates the application and the quiz window and runs
// it. --installed-set and --fresh are the launcher's: the program takes them
// and does nothing.
// SPDX-License-Identifier: MIT
#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"
#include "KTW52u1.h"

namespace {

constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "Usage: KTW52 [--help] [--version] [--installed-set] [--fresh] [Qt options such as -style "
    "NAME]";

// The launcher on the PATH chooses the data files before the program starts
// and passes its arguments on as they are, so these options of the
// launcher's reach the program too.
constexpr std::string_view kLauncherOptions[] = {"--installed-set", "--fresh"};

bool IsLauncherOption(std::string_view argument) {
  return std::find(std::begin(kLauncherOptions), std::end(kLauncherOptions), argument) !=
         std::end(kLauncherOptions);
}

// The options Qt 6 takes from the command line as it makes the application
// object: QGuiApplication's, QApplication's and the X11 platform's (the
// other platforms leave an X11 one on the command line, where the program
// finds it unknown once the application object is made). Qt takes each with
// one dash or two, and its value as the next argument; kQtEquals lists those
// it also takes as -name=value.
struct TQtOption {
  std::string_view name;
  bool takes_value;
};
constexpr TQtOption kQtOptions[] = {
    // QGuiApplication's.
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"qmljsdebugger", true},
    // QApplication's.
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    // The X11 platform's.
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};
constexpr std::string_view kQtEquals[] = {"style", "stylesheet", "qmljsdebugger"};

// The options the program documents. Qt's own are declared too, so that they
// are listed in the help and so that a -platform or -display given on the
// command line counts as a way to a display; Qt itself takes them later.
struct TOptions {
  QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
  QCommandLineOption version{{"v", "version"}, "Show the version and exit."};
  QCommandLineOption installed_set{
      "installed-set",
      "Use the installed question set and captions, not those of the current folder (the "
      "desktop menu starts the quiz so)."};
  QCommandLineOption fresh{
      "fresh",
      "Draw a new question set of the installed set's size into "
      "${XDG_CACHE_HOME:-$HOME/.cache}/ktw52/QSet.bin and start on it with the installed "
      "captions; where it cannot be made, say why in one line and start on the installed set "
      "(the desktop menu's \"Fresh values\" starts the quiz so)."};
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
      "current folder. KTW52 on the PATH starts it with the installed ones, but\n"
      "takes a QSet.bin or a ButtonText.bin of the folder it is started from in\n"
      "place of the installed one, each on its own; with --installed-set, as from\n"
      "the desktop menu, it takes the installed ones whatever the folder holds.\n"
      "See man 6 KTW52 for how to play.");
  for (const QCommandLineOption& option :
       {options.help, options.version, options.installed_set, options.fresh, options.style,
        options.platform, options.display}) {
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

// What is wrong with the command line, for the line that says so, or nothing
// when every argument is one of the launcher's options, each in its one
// spelling, or one of Qt's options with its value. Qt reads its options only
// as it makes the application object, which needs the display, so they are
// checked here first: a wrong command line is the same error whether there is
// a display or not.
std::optional<std::string> UsageError(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (IsLauncherOption(argument)) continue;
    std::string_view name = argument;
    if (name.substr(0, 2) == "--") name.remove_prefix(1);
    if (name.size() < 2 || name[0] != '-') return "unknown argument '" + argument + "'";
    name.remove_prefix(1);
    const auto option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                     [name](const TQtOption& qt) { return qt.name == name; });
    if (option != std::end(kQtOptions)) {
      if (!option->takes_value) continue;
      if (i + 1 == arguments.size()) return "option '" + argument + "' needs a value";
      ++i;
      continue;
    }
    const std::string_view before_equals = name.substr(0, name.find('='));
    if (before_equals.size() < name.size() && std::find(std::begin(kQtEquals), std::end(kQtEquals),
                                                        before_equals) != std::end(kQtEquals)) {
      continue;
    }
    return "unknown argument '" + argument + "'";
  }
  return std::nullopt;
}

// The two lines of a wrong command line, and its status.
int UsageFailure(const std::string& error) {
  std::cerr << "KTW52: " << error << '\n' << kUsage << '\n';
  return kExitUsage;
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

// The way to a display that the program was given, for the one line that
// says it cannot be opened: "the display ':99'", with the platform plugin
// when one was named.
std::string DisplayNamed(const QCommandLineParser& parser, const TOptions& options) {
  const auto named = [](const char* variable) -> std::string {
    const char* value = std::getenv(variable);
    return value ? value : "";
  };
  std::string display = parser.isSet(options.display) ? parser.value(options.display).toStdString()
                                                      : named("DISPLAY");
  if (display.empty()) display = named("WAYLAND_DISPLAY");
  const std::string platform = parser.isSet(options.platform)
                                   ? parser.value(options.platform).toStdString()
                                   : named("QT_QPA_PLATFORM");
  std::string text = display.empty() ? "a display" : "the display '" + display + "'";
  if (!platform.empty()) text += " with the platform plugin '" + platform + "'";
  return text;
}

// With no session bus named, neither in DBUS_SESSION_BUS_ADDRESS nor as the
// user's bus in XDG_RUNTIME_DIR, D-Bus starts one on demand through the X
// server (dbus-launch) the first time Qt asks for it (its accessibility
// bridge does), and that bus outlives the quiz. An address of no known kind
// keeps it from starting one; a desktop session's bus is found as before.
void StartNoSessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  const std::string runtime = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
  if (!runtime.empty() && std::filesystem::exists(runtime + "/bus")) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// While the application object is made, Qt's messages are held back: when
// the display cannot be opened, whatever the cause (an unreachable display,
// an unknown platform plugin), Qt ends the program with a fatal message and
// an abort, after lines of its own. The program says instead in one line what
// it could not open and how to get a display, and exits. Once the object is
// made, the held messages go out as Qt would have written them.
class TStartUpMessages {
 public:
  explicit TStartUpMessages(std::string display) {
    display_ = std::move(display);
    previous_ = qInstallMessageHandler(Hold);
  }
  ~TStartUpMessages() {
    qInstallMessageHandler(previous_);
    for (const THeld& held : held_) {
      const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
      previous_(held.type, context, held.text);
    }
    held_.clear();
  }
  TStartUpMessages(const TStartUpMessages&) = delete;
  TStartUpMessages& operator=(const TStartUpMessages&) = delete;

 private:
  struct THeld {
    QtMsgType type;
    std::string category;
    QString text;
  };

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      std::cerr << "KTW52: cannot open " << display_
                << "; run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen to run it "
                   "unseen.\n";
      std::fflush(stderr);
      // Qt is part way through making the application object: nothing of
      // it may run again, not even the destructors that exit would call.
      std::_Exit(kExitNoDisplay);
    }
    held_.push_back({type, context.category ? context.category : "", text});
  }

  inline static std::string display_;
  inline static QtMessageHandler previous_ = nullptr;
  inline static std::vector<THeld> held_;
};

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const TOptions options;
  QCommandLineParser parser;
  Declare(parser, options);
  // The parser knows few of Qt's options: UsageError judges the command line.
  parser.parse(arguments);
  if (const auto answered = AnswerHelpOrVersion(parser, options)) return *answered;
  if (const auto error = UsageError({argv + std::min(argc, 1), argv + argc})) {
    return UsageFailure(*error);
  }
  if (!HasDisplay(parser, options)) {
    std::cerr << "KTW52: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under "
                 "xvfb-run, or with QT_QPA_PLATFORM=offscreen to run it unseen.\n";
    return kExitNoDisplay;
  }

  StartNoSessionBus();
  std::optional<TStartUpMessages> start_up(DisplayNamed(parser, options));
  forms::TApplication application(argc, argv);
  start_up.reset();
  // What Qt leaves is not for the platform it runs on, such as an X11 option
  // on the offscreen platform.
  for (const std::string& left : application.Arguments()) {
    if (!IsLauncherOption(left)) return UsageFailure("unknown argument '" + left + "'");
  }
  application.SetIcon(":/ktw52/KTW52.svg");
  application.SetDesktopEntry(KTW52_APP_ID);
  application.CreateForm(KTW52u1::KTW52f1);
  application.Run();
  return EXIT_SUCCESS;
}
