"""What a screen reader meets in the real quiz, read through AT-SPI as Orca
reads it: the focused answer box, the events of a right answer and of
"Cheat", and that nothing hidden gives an answer away.

Usage: screen_reader_test.py PROGRAM DATA_TOOL BUTTONS_FILE [unittest options]
"""
# SPDX-License-Identifier: MIT

import os
import shutil
import subprocess
import sys
import unittest

import desktop

PROMPT = "What does the following stand for in a METAR remark?"
CAPTION = "KTW52 - METAR remarks trainer: build what each code means"

# Every answer is unlike any caption of the window, so that finding one in
# the tree or in an event can only mean that it leaked. The first line is the
# file's header; its last two characters select the file key.
QUESTIONS = [
    ("AO2", "automated station with precipitation discriminator"),
    ("RAE05", "rain ended at 05"),
    ("SLPNO", "sea level pressure not available"),
    ("FZRANO", "freezing rain sensor not available"),
    ("PK WND 09033/44", "peak wind from east at 33 knots at 44"),
]
ANSWERS = dict(QUESTIONS)

TAB = 0xFF09
SHIFT_TAB = 0xFE20  # ISO_Left_Tab: Tab with Shift held
SPACE = 0x20

TEXT_EVENTS = ("object:text-changed", "object:text-caret-moved")

PROGRAM, DATA_TOOL, BUTTONS_FILE = None, None, None


def setUpModule():
    global DESKTOP, DATA_FOLDER
    DESKTOP = desktop.Desktop()
    DESKTOP.start()
    DATA_FOLDER = os.path.join(DESKTOP.folder, "data")
    os.mkdir(DATA_FOLDER)
    source = os.path.join(DESKTOP.folder, "questions.txt")
    with open(source, "w") as lines:
        lines.writelines("%s\\%s\n" % pair for pair in QUESTIONS)
    subprocess.run([DATA_TOOL, "pack", source, os.path.join(DATA_FOLDER, "QSet.bin")], check=True)
    shutil.copy(BUTTONS_FILE, os.path.join(DATA_FOLDER, "ButtonText.bin"))


def tearDownModule():
    DESKTOP.stop()


def is_showing_notification(told):
    return (told.type == "object:state-changed:showing" and told.detail1 == 1
            and told.role == "notification")


def is_focus_gained(told):
    return told.type == "object:state-changed:focused" and told.detail1 == 1


class QuizTestCase(unittest.TestCase):
    def setUp(self):
        self.quiz = desktop.Quiz(PROGRAM, DATA_FOLDER)
        self.addCleanup(self.quiz.stop)
        self.quiz.start()
        self.box = self.quiz.find("text", "Answer")

    def code(self):
        """The code asked, as the question label shows it."""
        labels = [accessible.get_name() for accessible in self.quiz.objects()
                  if accessible.get_role_name() == "label"
                  and accessible.get_name() in ANSWERS]
        self.assertEqual(len(labels), 1, labels)
        return labels[0]

    def answer_right(self):
        """Types the answer to the code asked; returns the event that made
        "Yes !" show, and the index of the first event the typing caused."""
        since = self.quiz.mark()
        self.quiz.type(ANSWERS[self.code()])
        return self.quiz.wait_for(is_showing_notification, since), since

    def tab_to(self, role, name, key=TAB):
        """Presses key until the focus is on the object named name."""
        for _ in range(100):
            since = self.quiz.mark()
            self.quiz.press(key)
            told = self.quiz.wait_for(is_focus_gained, since)
            if told.role == role and told.name == name:
                return told
        self.fail("the focus never reached %s %r" % (role, name))


class AnswerBoxTest(QuizTestCase):
    def assert_box_tells_the_code(self, told):
        self.assertEqual(told.path, self.box.path)
        self.assertEqual(told.role, "text")
        self.assertEqual(told.description, self.code())

    def test_the_focused_box_is_labelled_by_the_prompt_and_described_by_the_code(self):
        self.assertEqual(self.quiz.focused().path, self.box.path)
        relations = {relation.get_relation_type(): relation for relation in self.box.get_relation_set()}
        labelled_by = relations[desktop.Atspi.RelationType.LABELLED_BY]
        self.assertEqual([labelled_by.get_target(i).get_name()
                          for i in range(labelled_by.get_n_targets())], [PROMPT])
        first_focus = next(told for told in self.quiz.told if is_focus_gained(told))
        self.assert_box_tells_the_code(first_focus)

    def back_tab_to_the_last_word_button(self):
        since = self.quiz.mark()
        self.quiz.press(SHIFT_TAB)
        self.assertEqual(self.quiz.wait_for(is_focus_gained, since).role, "push button")

    def test_each_way_back_to_the_box_tells_the_code(self):
        ways = [
            ("Shift+Tab, then Tab", self.back_tab_to_the_last_word_button, TAB),
            ("a word button", self.back_tab_to_the_last_word_button, SPACE),
            ("a digit key", lambda: self.tab_to("push button", "0"), SPACE),
        ]
        for name, leave, back in ways:
            with self.subTest(name):
                leave()
                since = self.quiz.mark()
                self.quiz.press(back)
                focus = self.quiz.wait_for(is_focus_gained, since)
                self.assert_box_tells_the_code(focus)
                # Orca takes a text change or caret move of a box that is
                # focused when it looks for the focus move itself, and is
                # silent at the focus event that follows: none may come first.
                earlier = self.quiz.told[since:self.quiz.told.index(focus)]
                self.assertEqual([told for told in earlier if told.path == self.box.path
                                  and told.type.startswith(TEXT_EVENTS)], [])

    def test_the_box_tells_the_new_code_after_a_right_answer(self):
        for _ in range(3):
            before = self.code()
            self.answer_right()
            self.assertNotEqual(self.code(), before)
            self.assertEqual(self.box.get_description(), self.code())


class RightAnswerTest(QuizTestCase):
    def test_five_right_answers_in_a_row_announce_yes_and_the_next_code(self):
        for round_number in range(5):
            with self.subTest(round_number):
                shown, since = self.answer_right()
                self.assertEqual(shown.name, "Yes ! Next: " + self.code())
                # The focus stays in the box: no object gained it.
                self.assertEqual([told for told in self.quiz.told[since:] if is_focus_gained(told)], [])
                self.assertEqual(self.quiz.focused().path, self.box.path)

    def test_each_caption_change_tells_its_name_change_once(self):
        labels = {accessible.get_name(): accessible.path for accessible in self.quiz.objects()
                  if accessible.get_role_name() == "label"}
        question_label = labels[self.code()]
        shown, since = self.answer_right()
        index_label = next(path for name, path in labels.items() if name.isdigit())
        name_changes = [told.path for told in self.quiz.told[since:]
                        if told.type == "object:property-change:accessible-name"]
        self.assertEqual(name_changes.count(question_label), 1)
        self.assertEqual(name_changes.count(index_label), 1)

    def test_the_window_is_a_frame_named_by_its_caption(self):
        frame = self.quiz.frame()
        self.assertEqual(frame.get_role_name(), "frame")
        self.assertEqual(frame.get_name(), CAPTION)
        activated = next(told for told in self.quiz.told if told.type == "window:activate")
        self.assertEqual((activated.role, activated.name), ("frame", CAPTION))


class CheatTest(QuizTestCase):
    def test_cheat_announces_the_answer_once_and_nothing_told_it_before(self):
        answer = ANSWERS[self.code()]
        self.tab_to("push button", "Cheat")
        since = self.quiz.mark()
        self.quiz.press(SPACE)
        shown = self.quiz.wait_for(is_showing_notification, since)
        self.assertEqual((shown.name, shown.description), (answer, "Expected answer"))
        # Every event that Cheat caused has come once the next key's focus
        # event is in: the program sends them in order.
        self.tab_to("push button", "4")
        announced = [told for told in self.quiz.told[since:] if is_showing_notification(told)]
        self.assertEqual(len(announced), 1, announced)
        for told in self.quiz.told[:since]:
            self.assertFalse(any(answer in text for text in told.strings()), told)


class NothingHiddenLeaksTest(QuizTestCase):
    def assert_nothing_hidden_tells_an_answer(self):
        for accessible in self.quiz.objects():
            if accessible.get_state_set().contains(desktop.Atspi.StateType.SHOWING):
                continue
            told = [accessible.get_name() or "", accessible.get_description() or ""]
            if "Text" in accessible.get_interfaces():
                told.append(desktop.Atspi.Text.get_text(accessible, 0, -1) or "")
            role = accessible.get_role_name()
            with self.subTest(role=role, told=told):
                if role in ("label", "notification"):
                    self.assertEqual(told, ["", ""])
                for answer in ANSWERS.values():
                    self.assertFalse(any(answer in text for text in told))

    def test_no_hidden_object_and_no_event_tells_an_answer_before_cheat(self):
        self.assert_nothing_hidden_tells_an_answer()
        for _ in range(4):
            self.answer_right()
            self.assert_nothing_hidden_tells_an_answer()
        for told in self.quiz.told:
            # What the user typed comes back in the box's own text events.
            if told.path == self.box.path and told.type.startswith("object:text-changed"):
                continue
            for answer in ANSWERS.values():
                self.assertFalse(any(answer in text for text in told.strings()), told)


if __name__ == "__main__":
    PROGRAM, DATA_TOOL, BUTTONS_FILE = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
