// The real program KTW52: its exit codes, --help and --version, no display,
// unknown arguments, Qt's own options, its icon and desktop entry.
// SPDX-License-Identifier: MIT
#include "QuizWindowFixture.h"
#include "RealProgram.h"

namespace quiz_window_test {
namespace {

TEST_F(QuizWindowTest, TheProgramEndsWithExitCodeZeroOnQuitAndAltQ) {
  WriteStandardFiles();
  for (const char* quit_by : {"click", "alt-q"}) {
    SCOPED_TRACE(quit_by);
    const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kOffscreen, quit_by);
    EXPECT_TRUE(run.Says(std::string("quit-press: ") + quit_by)) << run.errors;
    EXPECT_EQ(run.exit_code, 0) << run.errors;
  }
}

TEST_F(QuizWindowTest, HelpAndVersionAreAnsweredWithoutADisplay) {
  struct Case {
    const char* argument;
    std::string out_begins;
    std::string out_holds;
  };
  const Case kCases[] = {
      {"--version", "KTW52 " KTW52_VERSION "\n", ""},
      {"-v", "KTW52 " KTW52_VERSION "\n", ""},
      {"--help", "Usage: KTW52 [options]\n", "--style <name>"},
      {"-h", "Usage: KTW52 [options]\n", "man 6 KTW52"},
      {"--help", "Usage: KTW52 [options]\n", "--installed-set      Use the installed question set"},
      {"--help", "Usage: KTW52 [options]\n", "--fresh              Draw a new question set"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.argument);
    const TProgramRun run = RunProgram(folder_.Path(), {row.argument}, TDisplay::kNone);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.out.rfind(row.out_begins, 0), 0u) << run.out;
    EXPECT_NE(run.out.find(row.out_holds), std::string::npos) << run.out;
    EXPECT_EQ(run.errors, "");
  }
}

TEST_F(QuizWindowTest, WithoutADisplayTheProgramSaysInOneLineHowToGetOne) {
  WriteStandardFiles();
  const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kNone);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(run.Says("xvfb-run")) << run.errors;
  EXPECT_TRUE(run.Says("QT_QPA_PLATFORM=offscreen")) << run.errors;
  EXPECT_EQ(run.out, "");
}

// The command line is judged before any display is opened, so a wrong one
// gives the same two lines and status with a display or without one.
TEST_F(QuizWindowTest, AnArgumentNeitherOursNorQtsGetsTheUsageAndStatus2) {
  struct Case {
    QStringList arguments;
    std::string said;
  };
  const Case kCases[] = {
      {{"--bogus"}, "KTW52: unknown argument '--bogus'"},
      {{"-bogus"}, "KTW52: unknown argument '-bogus'"},
      {{"QSet.bin"}, "KTW52: unknown argument 'QSet.bin'"},
      {{"-style", "fusion", "extra"}, "KTW52: unknown argument 'extra'"},
      {{"-"}, "KTW52: unknown argument '-'"},
      {{"--", "-style", "fusion"}, "KTW52: unknown argument '--'"},
      // The launcher knows the option by this one spelling only.
      {{"-installed-set"}, "KTW52: unknown argument '-installed-set'"},
      {{"--installed-set=yes"}, "KTW52: unknown argument '--installed-set=yes'"},
      {{"-fresh"}, "KTW52: unknown argument '-fresh'"},
      // Qt takes the value of -platform as the next argument only.
      {{"-platform=offscreen"}, "KTW52: unknown argument '-platform=offscreen'"},
      {{"--installed-set", "-style"}, "KTW52: option '-style' needs a value"},
      {{"--qwindowtitle"}, "KTW52: option '--qwindowtitle' needs a value"},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    for (const TDisplay display : {TDisplay::kOffscreen, TDisplay::kNone}) {
      SCOPED_TRACE(row.arguments.join(' ').toStdString() +
                   (display == TDisplay::kNone ? ", no display" : ", offscreen"));
      const TProgramRun run = RunProgram(folder_.Path(), row.arguments, display);
      EXPECT_EQ(run.exit_code, 2) << run.errors;
      EXPECT_EQ(run.errors.rfind(row.said + "\nUsage: KTW52 ", 0), 0u) << run.errors;
      EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 2) << run.errors;
      EXPECT_EQ(run.out, "");
    }
  }
}

// A display name that no X server answers: no socket of that number in the
// X folder, where the virtual servers of other tests may be.
QString UnservedDisplay() {
  int number = 4093;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
    ++number;
  }
  return ":" + QString::number(number);
}

// Every option of Qt's that the program lets through without a display is
// one that Qt takes: offscreen the window opens with it. The X11 platform's
// options ask for a display too, but the offscreen platform leaves them, and
// so they are unknown there.
TEST_F(QuizWindowTest, QtsOptionsAskForADisplayAndAreTakenWhereTheirPlatformRuns) {
  struct Case {
    QStringList arguments;
    int offscreen_exit_code;
  };
  const Case kCases[] = {
      {{"-platformpluginpath", "/nonexistent"}, 0},
      {{"-platformtheme", "none"}, 0},
      {{"-plugin", "none"}, 0},
      {{"-qwindowgeometry", "800x600"}, 0},
      {{"-qwindowicon", "none"}, 0},
      {{"-qwindowtitle", "A title"}, 0},
      {{"-session", "none"}, 0},
      {{"-reverse"}, 0},
      {{"--reverse"}, 0},
      {{"-testability"}, 0},
      {{"-qmljsdebugger", "port:1"}, 0},
      {{"-qmljsdebugger=port:1"}, 0},
      {{"-stylesheet", "QLabel {}"}, 0},
      {{"--stylesheet=QLabel {}"}, 0},
      {{"-style=fusion"}, 0},
      {{"-widgetcount"}, 0},
      {{"-qdevel"}, 0},
      // Named on the command line, a display is a way to one: this one
      // cannot be opened.
      {{"-display", UnservedDisplay()}, 2},
      {{"-geometry", "800x600"}, 2},
      {{"-title", "A title"}, 2},
      {{"-icon", "none"}, 2},
      {{"-name", "ktw52"}, 2},
      {{"-visual", "0x21"}, 2},
      {{"-nograb"}, 2},
      {{"-dograb"}, 2},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.arguments.join(' ').toStdString());
    const TProgramRun none = RunProgram(folder_.Path(), row.arguments, TDisplay::kNone);
    EXPECT_EQ(none.exit_code, 1) << none.errors;
    EXPECT_TRUE(none.Says("xvfb-run")) << none.errors;
    const TProgramRun offscreen = RunProgram(folder_.Path(), row.arguments, TDisplay::kOffscreen);
    EXPECT_EQ(offscreen.exit_code, row.offscreen_exit_code) << offscreen.errors;
    EXPECT_EQ(offscreen.Says("quit-press: click"), row.offscreen_exit_code == 0)
        << offscreen.errors;
  }
}

TEST_F(QuizWindowTest, QtTakesItsOwnOptionsFromTheCommandLine) {
  struct Case {
    QStringList arguments;
    TDisplay display;
    std::string said;
  };
  const Case kCases[] = {
      // Fusion is the offscreen platform's own style.
      {{"-style", "windows"}, TDisplay::kOffscreen, "style: windows\n"},
      {{"--style=Windows"}, TDisplay::kOffscreen, "style: windows\n"},
      {{"-platform", "offscreen"}, TDisplay::kNone, "quit-press: click"},
      {{"--platform", "offscreen"}, TDisplay::kNone, "quit-press: click"},
  };
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.arguments.join(' ').toStdString());
    const TProgramRun run = RunProgram(folder_.Path(), row.arguments, row.display);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_TRUE(run.Says(row.said)) << run.errors;
  }
}

// The launcher chooses the files; the program, given its option, still reads
// those of the folder it runs in, and nothing else changes.
TEST_F(QuizWindowTest, InstalledSetIsTakenAndTheProgramStillReadsTheCurrentFolder) {
  struct Case {
    const char* name;
    bool files;
    QStringList arguments;
    bool error_box;
  };
  // In this order: the rows share the test's folder.
  const Case kCases[] = {
      {"a folder without files", false, {"--installed-set"}, true},
      {"the folder's files", true, {"--installed-set"}, false},
      {"among Qt's options", true, {"-style", "windows", "--installed-set"}, false},
      {"--fresh, the launcher's too", true, {"--installed-set", "--fresh"}, false},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    if (row.files) WriteStandardFiles();
    const TProgramRun run = RunProgram(folder_.Path(), row.arguments, TDisplay::kOffscreen);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_TRUE(run.Says("quit-press: click")) << run.errors;
    EXPECT_EQ(run.Says("start-up driver: error box: "), row.error_box) << run.errors;
  }
}

// Started from the build tree, as make run starts it, the Help box names the
// guide the build wrote, by its full path; the installed tree's are the
// install tests'.
TEST_F(QuizWindowTest, TheHelpBoxNamesTheBuildsGuideFromTheBuildTree) {
  WriteStandardFiles();
  qputenv("KTW52_TEST_HELP", "1");
  const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kOffscreen);
  qunsetenv("KTW52_TEST_HELP");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const std::string said = "start-up driver: help box: The player's guide is ";
  const std::size_t at = run.errors.find(said);
  ASSERT_NE(at, std::string::npos) << run.errors;
  const std::size_t begin = at + said.size();
  const std::string named = run.errors.substr(begin, run.errors.find("; man 6", begin) - begin);
  const std::filesystem::path guide = std::filesystem::path(KTW52_DATA_DIR) / "ReadMe.txt";
  ASSERT_TRUE(std::filesystem::is_regular_file(guide));
  EXPECT_EQ(named, std::filesystem::canonical(guide).string()) << run.errors;
  EXPECT_TRUE(run.Says("quit-press: click")) << run.errors;
}

TEST_F(QuizWindowTest, TheProgramsWindowShowsTheWindSockIconAndNamesItsDesktopEntry) {
  WriteStandardFiles();
  const TProgramRun run = RunProgram(folder_.Path(), {}, TDisplay::kOffscreen);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_TRUE(run.Says("desktop entry: " KTW52_APP_ID "\n")) << run.errors;
  int width = 0, height = 0, orange = 0;
  const std::size_t at = run.errors.find("window icon: ");
  ASSERT_NE(at, std::string::npos) << run.errors;
  ASSERT_EQ(std::sscanf(run.errors.c_str() + at, "window icon: %dx%d, %d orange", &width, &height,
                        &orange),
            3);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 64);
  // The sock's three orange bands cover about 6 per cent of the icon.
  EXPECT_GT(orange, 200);
}

}  // namespace
}  // namespace quiz_window_test
