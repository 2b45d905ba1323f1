// What assistive technology learns of the quiz window: the names of its
// controls, what the labels read out, the announcements of a right answer and
// of "Cheat", and what stays out of the accessible tree.
// SPDX-License-Identifier: MIT
#include "QuizWindowFixture.h"

namespace quiz_window_test {
namespace {

TEST_F(QuizWindowTest, EveryShownControlHasAnAccessibleNameAndTheCompassKeysTheirDirection) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // Only direct children are walked, and hidden ones are skipped because a hidden control has no
  // place in the accessible tree; a control nested inside another widget is not checked here.
  for (QWidget* widget : window.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!widget->isVisible()) continue;
    // The object name goes into the trace so that a failure says which control lacks a name.
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty());
  }
  // The keys run clockwise from north: buD0 is north, buD2 east, buD4 south and buD6 west.
  const std::pair<forms::TButton*, const char*> kCompass[] = {
      {&window.buD0, "north"},     {&window.buD1, "northeast"}, {&window.buD2, "east"},
      {&window.buD3, "southeast"}, {&window.buD4, "south"},     {&window.buD5, "southwest"},
      {&window.buD6, "west"},      {&window.buD7, "northwest"},
  };
  for (const auto& [button, direction] : kCompass) {
    SCOPED_TRACE(direction);
    // All eight keys show the same "+", so only the tooltip and the accessible name tell one
    // direction from another.
    EXPECT_EQ(button->Caption(), "+");
    EXPECT_EQ(button->Widget()->toolTip().toStdString(), direction);
    const QAccessibleInterface* key = QAccessible::queryAccessibleInterface(button->Widget());
    EXPECT_EQ(key->text(QAccessible::Name).toStdString(), direction);
    // The tooltip repeats the direction; it must not be read out twice.
    const QString description = key->text(QAccessible::Description);
    EXPECT_FALSE(description.contains(QString::fromLatin1(direction))) << description.toStdString();
  }
}

// Each row starts a window, takes one step (none, a click on Cheat, or a right answer), then reads
// the name, description and role of one label.
TEST_F(QuizWindowTest, ContentLabelsAreReadOutByWhatTheyShowAndHiddenOnesTellNothing) {
  enum class TStep { None, Cheat, RightAnswer };
  struct Case {
    const char* name;
    TStep step;
    // A pointer to member lets one table cover four labels; window.*row.label picks that label on
    // the window just started.
    forms::TLabel TKTW52f1::*label;
    std::function<std::string(const TKTW52f1&)> told;  // the name, empty while hidden
    const char* description;
    QAccessible::Role role;
  };
  // The expected name is computed from the window after the step, because the drawn question and
  // LastQuestion are known only then.
  const auto question = [](const TKTW52f1& window) { return DrawnQuestion(window); };
  const auto number = [](const TKTW52f1& window) { return std::to_string(window.LastQuestion); };
  const auto answer = [](const TKTW52f1&) { return std::string("peak wind shift"); };
  // The confirmation carries the code drawn after the right answer, not the one just answered.
  const auto yes = [](const TKTW52f1& window) { return "Yes ! Next: " + DrawnQuestion(window); };
  const auto nothing = [](const TKTW52f1&) { return std::string(); };
  // The question and number labels are static text; the answer and confirmation labels are
  // notifications, so their changes are announced.
  constexpr auto kLabel = QAccessible::StaticText;
  constexpr auto kNotification = QAccessible::Notification;
  const Case kCases[] = {
      {"question at start-up", TStep::None, &TKTW52f1::laQuestion, question, "Question", kLabel},
      {"question after a right answer", TStep::RightAnswer, &TKTW52f1::laQuestion, question,
       "Question", kLabel},
      {"number at start-up", TStep::None, &TKTW52f1::laWhich, number, "Question number", kLabel},
      {"number after a right answer", TStep::RightAnswer, &TKTW52f1::laWhich, number,
       "Question number", kLabel},
      {"answer at start-up", TStep::None, &TKTW52f1::laAns, nothing, "", kNotification},
      {"answer after a right answer", TStep::RightAnswer, &TKTW52f1::laAns, nothing, "",
       kNotification},
      {"answer after Cheat", TStep::Cheat, &TKTW52f1::laAns, answer, "Expected answer",
       kNotification},
      {"confirmation at start-up", TStep::None, &TKTW52f1::laConfirmRight, nothing, "",
       kNotification},
      {"confirmation after a right answer", TStep::RightAnswer, &TKTW52f1::laConfirmRight, yes, "",
       kNotification},
      {"confirmation after Cheat", TStep::Cheat, &TKTW52f1::laConfirmRight, nothing, "",
       kNotification},
  };
  // The files are written once, and Start is called anew for every row.
  WriteStandardFiles();
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    TKTW52f1& window = Start();
    if (row.step == TStep::Cheat) Click(window.buCheat);
    if (row.step == TStep::RightAnswer) AnswerRight();
    const QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface((window.*row.label).Widget());
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), row.told(window));
    EXPECT_EQ(told->text(QAccessible::Description).toStdString(), row.description);
    EXPECT_EQ(told->role(), row.role);
  }
}

TEST_F(QuizWindowTest, EachRightAnswerIsAnnouncedWithTheNextCode) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  TAccessibleEventRecorder events;
  const QWidget* yes = window.laConfirmRight.Widget();
  // "peak wind" is only the start of the answer, so neither it nor Cheat may raise a name change
  // on the confirmation.
  Type("peak wind");
  Click(window.buCheat);
  EXPECT_EQ(events.Count(yes, QAccessible::NameChanged), 0);
  std::vector<std::string> expected;
  // After Cheat, a click on buAuto counts as a right answer and is announced with the newly drawn
  // code.
  Click(window.buAuto);
  expected.push_back("Yes ! Next: " + DrawnQuestion(window));
  // The next change of the box hides it again, and it tells so.
  Type("p");
  // Hiding is told as a change to an empty name.
  expected.push_back("");
  // Clearing the box while the confirmation is already hidden adds no entry to the expected list.
  SetBox("");
  // The prefixes typed on the way announce nothing; only the complete answer adds an entry.
  Type("peak wind shift");
  expected.push_back("Yes ! Next: " + DrawnQuestion(window));
  // The whole sequence is compared in order, so an extra or repeated announcement fails the test.
  EXPECT_EQ(events.Names(yes, QAccessible::NameChanged), expected);
}

TEST_F(QuizWindowTest, CheatAnnouncesTheAnswerOnce) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  TAccessibleEventRecorder events;
  const QWidget* answer = window.laAns.Widget();
  Click(window.buCheat);
  // The second click leaves the label's name unchanged, so exactly one announcement is expected.
  Click(window.buCheat);
  EXPECT_EQ(events.Names(answer, QAccessible::NameChanged),
            std::vector<std::string>{"peak wind shift"});
}

TEST_F(QuizWindowTest, ThePromptLabelsTheAnswerBoxAndTheCodeDescribesIt) {
  WriteStandardFiles();
  TKTW52f1& window = Start();
  QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(window.laQTxt.Widget());
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.eAns.Widget());
  EXPECT_EQ(prompt->text(QAccessible::Name).toStdString(),
            "What does the following stand for in a METAR remark?");
  // Each side names the other: the box is labelled by the prompt, which is
  // the box's label.
  const auto labelled = prompt->relations(QAccessible::Labelled);
  // ASSERT stops the test before front() is read from an empty list.
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first, box);
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first, prompt);
  // The box's name stays "Answer"; the code being asked lives in its description.
  EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Answer");
  // The code asked follows each draw.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(box->text(QAccessible::Description).toStdString(), DrawnQuestion(window));
    Type("peak wind shift");
  }
}

TEST_F(QuizWindowTest, WhatIsHiddenIsNotInTheAccessibleTree) {
  struct Case {
    const char* control;
    bool before_cheat, after_cheat;  // present and visible to assistive technology
  };
  // laAns is the only control that changes with Cheat; laConfirmRight stays hidden because Cheat
  // is not a right answer.
  constexpr Case kCases[] = {
      {"Memo1", false, false},          {"mButtonLabels", false, false}, {"laAns", false, true},
      {"laConfirmRight", false, false}, {"laQuestion", true, true},      {"buAuto", true, true},
  };
  WriteStandardFiles();
  TKTW52f1& window = Start();
  // Only the window's own children are searched, by object name; a control missing from that list
  // counts as not exposed, the same as one marked invisible.
  const auto exposed = [&window](const char* name) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window.Widget());
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* child = tree->child(i);
      if (child->object()->objectName() == QLatin1String(name)) return !child->state().invisible;
    }
    return false;
  };
  // Both passes use one window, so the second pass sees the state left by a single click on Cheat.
  for (const bool cheated : {false, true}) {
    if (cheated) Click(window.buCheat);
    for (const Case& row : kCases) {
      SCOPED_TRACE(std::string(row.control) + (cheated ? " after Cheat" : " before Cheat"));
      EXPECT_EQ(exposed(row.control), cheated ? row.after_cheat : row.before_cheat);
    }
  }
}

}  // namespace
}  // namespace quiz_window_test
