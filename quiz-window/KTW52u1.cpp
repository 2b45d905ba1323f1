// The quiz window: layout, start-up, word buttons, answer keys, question cycle.
// SPDX-License-Identifier: MIT
#include "KTW52u1.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "Application.h"
#include "CD66pvn.h"
#include "CD81pvn.h"
#include "Dialogs.h"
#include "Graphics.h"
#include "QuizRules.h"

namespace KTW52u1 {

TKTW52f1* KTW52f1 = nullptr;
std::array<forms::TButton*, kWordButtonCount> WordButtons{};

namespace {

// The program's pseudo-random generator, seeded by start-up.
std::mt19937 RandomGenerator;

constexpr forms::TColor kConfirmGreen{51, 204, 0};

constexpr int kWordButtonRows = 8;
constexpr int kWordButtonColumns = 7;
static_assert(static_cast<std::size_t>(kWordButtonRows * kWordButtonColumns) == kWordButtonCount,
              "the grid holds every word button, each in a cell of its own");

constexpr const char* kLoadFailedMessage = "Call of FillMemoFromFile failed, error: ";
constexpr const char* kUnknownWordButtonMessage = "Problem. Tell programmer: Error 20080214a";

// Where the player's guide may lie, from the program's own folder, in the
// order they are tried: an installed tree's documents' folder, its data
// folder (on a system that leaves the documents out), the build's data
// folder. The build gives each relative path.
constexpr std::array<std::string_view, 3> kGuidesFromProgram = {
    KTW52_GUIDE_INSTALLED, KTW52_GUIDE_BESIDE_DATA, KTW52_GUIDE_IN_BUILD};

// The first line of the help box: the player's guide that is there, by its
// full path, wherever the tree lies, and the manual.
std::string GuideLine() {
  const std::filesystem::path folder = forms::TApplication::ProgramFolder();
  for (const std::string_view guide : kGuidesFromProgram) {
    std::error_code error;
    const std::filesystem::path path = (folder / guide).lexically_normal();
    if (std::filesystem::is_regular_file(path, error)) {
      return "The player's guide is " + path.string() + "; man 6 KTW52 tells how to play.";
    }
  }
  return "The player's guide is the ReadMe.txt that came with the program; man 6 KTW52 tells "
         "how to play.";
}

// The help box's lines after the first; a carriage return starts each new
// line of the box. They are the box as designed.
constexpr std::array<std::string_view, 6> kHelpLines = {
    "This is version 16 Feb 09 of KTW52MR",
    "",
    "Please see the ReadMe.txt file that came",
    "with the program.",
    "",
    "KTW52 is written and kept up by the KTW52 authors.",
};

std::string HelpText() {
  std::string text = GuideLine();
  for (const std::string_view line : kHelpLines) {
    text += '\r';
    text += line;
  }
  return text;
}

void ReportLoadStatus(std::uint16_t status) {
  if (status != 0) forms::ShowMessage(kLoadFailedMessage + std::to_string(status));
}

}  // namespace

TKTW52f1::TKTW52f1()
    : TForm("KTW52f1"),
      laQuestion(*this, "laQuestion"),
      eAns(*this, "eAns"),
      Memo1(*this, "Memo1"),
      buQuit(*this, "buQuit"),
      buBS(*this, "buBS"),
      buClearWord(*this, "buClearWord"),
      mButtonLabels(*this, "mButtonLabels"),
      laWhich(*this, "laWhich"),
      buD0(*this, "buD0"),
      buD1(*this, "buD1"),
      buD2(*this, "buD2"),
      buD3(*this, "buD3"),
      buD4(*this, "buD4"),
      buD5(*this, "buD5"),
      buD6(*this, "buD6"),
      buD7(*this, "buD7"),
      laDirectionsTxt(*this, "laDirectionsTxt"),
      buCheat(*this, "buCheat"),
      laAns(*this, "laAns"),
      buDig0(*this, "buDig0"),
      buDig4(*this, "buDig4"),
      buSpace(*this, "buSpace"),
      buDig5(*this, "buDig5"),
      buDig6(*this, "buDig6"),
      buDig7(*this, "buDig7"),
      buDig8(*this, "buDig8"),
      buDig9(*this, "buDig9"),
      buDig1(*this, "buDig1"),
      buDig2(*this, "buDig2"),
      buDig3(*this, "buDig3"),
      laConfirmRight(*this, "laConfirmRight"),
      buStroke(*this, "buStroke"),
      buAuto(*this, "buAuto"),
      buHelp(*this, "buHelp"),
      laQTxt(*this, "laQTxt"),
      compass_keys_{{{&buD0, QuizRules::kCompassWords[0]},
                     {&buD1, QuizRules::kCompassWords[1]},
                     {&buD2, QuizRules::kCompassWords[2]},
                     {&buD3, QuizRules::kCompassWords[3]},
                     {&buD4, QuizRules::kCompassWords[4]},
                     {&buD5, QuizRules::kCompassWords[5]},
                     {&buD6, QuizRules::kCompassWords[6]},
                     {&buD7, QuizRules::kCompassWords[7]}}},
      single_char_keys_{{{&buDig0, '0'},
                         {&buDig1, '1'},
                         {&buDig2, '2'},
                         {&buDig3, '3'},
                         {&buDig4, '4'},
                         {&buDig5, '5'},
                         {&buDig6, '6'},
                         {&buDig7, '7'},
                         {&buDig8, '8'},
                         {&buDig9, '9'},
                         {&buStroke, '/'},
                         {&buSpace, ' '}}} {
  SetDesignedProperties();
  BindEvents();
  PlaceControls();
  DoCreate();
}

// The window, then each control that has more than its place, in the order of
// declaration.
void TKTW52f1::SetDesignedProperties() {
  SetCaption("filled in oncreate");
  SetLeft(225);
  SetTop(114);
  SetClientSize(690, 546);

  laQuestion.SetFont({"Courier New", 19, true, false});
  laQuestion.SetFontColor(forms::kBlue);
  laQuestion.SetCaption("laQuestion");
  eAns.SetText("eAns");
  Memo1.SetReadOnly(true);
  Memo1.SetWordWrap(false);
  Memo1.Add("Memo1");
  buQuit.SetCaption("&Quit");
  buBS.SetCaption("<");
  buClearWord.SetCaption("<<");
  mButtonLabels.SetReadOnly(true);
  mButtonLabels.SetWordWrap(false);
  for (char c = 'a'; c <= 'z'; ++c) mButtonLabels.Add(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) mButtonLabels.Add(std::string(1, c));
  laWhich.SetAlignment(forms::TAlignment::Right);
  laWhich.SetCaption("laWhich");
  // The compass keys are read out by their direction word; the tooltip shows
  // it to the eye.
  for (const auto& [button, word] : compass_keys_) {
    button->SetCaption("+");
    button->SetHint(std::string(word));
    button->SetAccessibleName(std::string(word));
    button->SetAccessibleDescription("Compass key");
  }
  laDirectionsTxt.SetAutoSize(false);
  laDirectionsTxt.SetAlignment(forms::TAlignment::Center);
  laDirectionsTxt.SetCaption("Directions");
  buCheat.SetCaption("Cheat");
  laAns.SetAutoSize(false);
  laAns.SetCaption("laAns");
  // Revealed by "Cheat": a screen reader reads it out as it shows.
  laAns.SetAnnounced(true);
  // Each single-character key shows the character it appends, the space key
  // its name.
  for (const auto& [button, character] : single_char_keys_) {
    button->SetCaption(character == ' ' ? "space" : std::string(1, character));
  }
  laConfirmRight.SetAutoSize(false);
  laConfirmRight.SetAlignment(forms::TAlignment::Center);
  laConfirmRight.SetFont({"MS Sans Serif", 19, true, true});
  laConfirmRight.SetFontColor(forms::kBlack);
  laConfirmRight.SetCaption("Yes !");
  laConfirmRight.SetAnnounced(true);
  buAuto.SetCaption("Auto-answer");
  buAuto.Disable();
  buHelp.SetCaption("&Help");
  laQTxt.SetFont({"MS Sans Serif", 11, false, false});
  laQTxt.SetFontColor(forms::kBlue);
  laQTxt.SetCaption("What does the following stand for in a METAR remark?");
  laQTxt.SetLabelFor(eAns);
}

// One line per event: each handler is told which control sent it, and the
// handlers shared by several keys tell them apart by that sender.
void TKTW52f1::BindEvents() {
  OnCreate = [this] { FormCreate(*this); };
  eAns.OnChange = [this] { eAnsChange(eAns); };
  buQuit.OnClick = [this] { buQuitClick(buQuit); };
  buBS.OnClick = [this] { buCharClick(buBS); };
  buClearWord.OnClick = [this] { buClearWordClick(buClearWord); };
  buCheat.OnClick = [this] { buCheatClick(buCheat); };
  buAuto.OnClick = [this] { buAutoClick(buAuto); };
  buHelp.OnClick = [this] { buHelpClick(buHelp); };
  // A structured binding is captured by copy, which every compiler takes.
  for (const auto& [button, word] : compass_keys_) {
    button->OnClick = [this, key = button] { buDClick(*key); };
  }
  for (const auto& [button, character] : single_char_keys_) {
    button->OnClick = [this, key = button] { buSingleCharClick(*key); };
  }
  // The keys that desktop programs use for help and quit, beside the designed
  // access keys Alt+H and Alt+Q.
  buHelp.AddShortcut("F1");
  buQuit.AddShortcut("Ctrl+Q");
  // The data-file reader's own messages (a bad key selector, a short key)
  // appear in the same modal message box as the window's.
  CD81pvn::SetMessageSink([](const std::string& text) { forms::ShowMessage(text); });
}

// Placement, and what assistive technology reads out for each control where
// its caption or text would not do: one row per designed control, in the
// order of declaration. An empty name leaves a control read out by its
// caption or text (a content label by what it shows), or by the name set
// above. The tab order needs no row of its own: each control that takes
// the focus joins the end of the tab order as it is created, and the
// members are created in the order of declaration, which is the order of
// this table.
void TKTW52f1::PlaceControls() {
  struct TPlace {
    forms::TControl& control;
    int left, top, width, height;
    std::string_view spoken_name;
    std::string_view spoken_description;
  };
  const TPlace layout[] = {
      {laQuestion, 304, 32, 110, 22, "", "Question"},
      {eAns, 32, 64, 448, 21, "Answer", ""},
      {Memo1, 88, 224, 137, 193, "Question store", ""},
      {buQuit, 408, 120, 73, 25, "", ""},
      {buBS, 32, 120, 27, 25, "Remove last word", ""},
      {buClearWord, 64, 120, 27, 25, "Clear answer", ""},
      {mButtonLabels, 280, 224, 129, 193, "Word button labels", ""},
      {laWhich, 440, 96, 39, 13, "", "Question number"},
      {buD0, 568, 32, 27, 25, "", ""},
      {buD1, 608, 48, 27, 25, "", ""},
      {buD2, 624, 88, 27, 25, "", ""},
      {buD3, 608, 128, 27, 25, "", ""},
      {buD4, 568, 144, 27, 25, "", ""},
      {buD5, 528, 128, 27, 25, "", ""},
      {buD6, 512, 88, 27, 25, "", ""},
      {buD7, 528, 48, 27, 25, "", ""},
      {laDirectionsTxt, 544, 96, 73, 13, "", ""},
      {buCheat, 128, 120, 75, 25, "", ""},
      {laAns, 32, 96, 449, 13, "", "Expected answer"},
      {buDig0, 32, 152, 27, 25, "", ""},
      {buDig4, 171, 152, 27, 25, "", ""},
      {buSpace, 422, 152, 59, 25, "", ""},
      {buDig5, 206, 152, 27, 25, "", ""},
      {buDig6, 241, 152, 27, 25, "", ""},
      {buDig7, 275, 152, 27, 25, "", ""},
      {buDig8, 310, 152, 27, 25, "", ""},
      {buDig9, 345, 152, 27, 25, "", ""},
      {buDig1, 67, 152, 27, 25, "", ""},
      {buDig2, 102, 152, 27, 25, "", ""},
      {buDig3, 136, 152, 27, 25, "", ""},
      {laConfirmRight, 48, 92, 73, 20, "", ""},
      {buStroke, 385, 152, 27, 25, "stroke", ""},
      {buAuto, 224, 120, 75, 25, "", ""},
      {buHelp, 320, 120, 75, 25, "", ""},
      {laQTxt, 32, 36, 260, 13, "", ""},
  };
  for (const TPlace& place : layout) {
    place.control.SetBounds(place.left, place.top, place.width, place.height);
    if (!place.spoken_name.empty()) place.control.SetAccessibleName(std::string(place.spoken_name));
    if (!place.spoken_description.empty()) {
      place.control.SetAccessibleDescription(std::string(place.spoken_description));
    }
  }
}

TKTW52f1::~TKTW52f1() {
  // The table is the unit's; it must not keep pointing at buttons that go
  // with this window.
  for (forms::TButton*& button : WordButtons) {
    if (button && &button->Owner() == this) button = nullptr;
  }
  if (KTW52f1 == this) KTW52f1 = nullptr;
}

void TKTW52f1::FormCreate(forms::TComponent& /*sender*/) {
  // The read began as the window was made; its messages come before the
  // captions' read begins, in the order of start-up.
  const auto LoadQuestions = [this] {
    question_read_.Finish(Memo1, LoadStatus);
    ReportLoadStatus(LoadStatus);
  };

  const auto BuildWordButtons = [this] {
    for (std::size_t i = 0; i < kWordButtonCount; ++i) {
      forms::TButton& button = CreateControl<forms::TButton>("WordButton" + std::to_string(i));
      WordButtons[i] = &button;
      button.OnClick = [this, &button] { WordButtonClick(button); };
    }
    for (int row = 0; row < kWordButtonRows; ++row) {
      for (int column = 0; column < kWordButtonColumns; ++column) {
        const int index = kWordButtonColumns * row + column;
        WordButtons[index]->SetBounds(32 + 91 * column, 200 + 34 * row, 75, 25);
      }
    }
    // Each button is captioned once, before the window shows: by its index
    // when an I/O error cuts the load short, else by its line of the file.
    try {
      CD81pvn::FillMemoFromFile(mButtonLabels, "ButtonText.bin", LoadStatus);
    } catch (...) {
      for (std::size_t i = 0; i < kWordButtonCount; ++i) {
        WordButtons[i]->SetCaption(std::to_string(i));
      }
      throw;
    }
    ReportLoadStatus(LoadStatus);
    for (std::size_t j = 0; j < kWordButtonCount; ++j) {
      WordButtons[j]->SetCaption(mButtonLabels.Line(j));
    }
  };

  // Seeded from the clock, so that each run asks in another order.
  RandomGenerator.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  // Before the box is emptied: the check that the emptying runs must not
  // find the empty box equal to an empty Answer and draw from an empty store.
  Answer = kPlaceholderAnswer;
  // The designed text goes; the check that this runs finds no match.
  eAns.SetText("");
  // The stores stay out of sight for the whole run, the answer and the
  // confirmation until the question cycle shows them.
  Memo1.Hide();
  mButtonLabels.Hide();
  laAns.Hide();
  laConfirmRight.Hide();
  // Nothing to fill in before "Cheat".
  buAuto.Disable();
  // The window opens at 10, 10 whatever its designed position.
  SetTop(10);
  SetLeft(10);
  // Whatever Descramble returns is the caption, its error text included.
  SetCaption(CD66pvn::Descramble(std::string(CaptionKey), std::string(ScrambledCaption)));
  // An I/O error in either load ends start-up here.
  LoadQuestions();
  BuildWordButtons();
  // No line has this index, so the first draw may yield any line.
  LastQuestion = kNoQuestion;
  PickQuestion();
  // Last, so that a start-up cut short by an error leaves it black.
  laConfirmRight.SetFontColor(kConfirmGreen);
}

void TKTW52f1::buCharClick(forms::TComponent& /*sender*/) {
  WorkText = eAns.Text();
  // An empty box is left alone, so no answer check runs.
  if (WorkText.empty()) return;
  eAns.SetText(QuizRules::WithoutLastWord(WorkText));
}

void TKTW52f1::buClearWordClick(forms::TComponent& /*sender*/) { eAns.SetText(""); }

void TKTW52f1::buQuitClick(forms::TComponent& /*sender*/) { Close(); }

void TKTW52f1::eAnsChange(forms::TComponent& /*sender*/) {
  laConfirmRight.Hide();
  // Both sides trimmed alike, so that an answer with a blank at either end
  // can be matched too, and "Auto-answer" always moves on.
  if (!QuizRules::AnswerMatches(eAns.Text(), Answer)) return;
  // Emptying the box runs this check again, nested. For most answers the
  // empty box does not match and the nested check only hides "Yes !". A blank
  // answer matches the empty box too: then the nested check draws a question
  // of its own before this one goes on to draw another.
  eAns.SetText("");
  PickQuestion();
  laAns.Hide();
  laConfirmRight.Show();
  buAuto.Disable();
}

void TKTW52f1::buDClick(forms::TComponent& sender) {
  for (const auto& [button, word] : compass_keys_) {
    if (button == &sender) eAns.SetText(AppendDirection(eAns.Text(), std::string(word)));
  }
}

void TKTW52f1::buCheatClick(forms::TComponent& /*sender*/) {
  laConfirmRight.Hide();
  laAns.Show();
  buAuto.Enable();
}

void TKTW52f1::buSingleCharClick(forms::TComponent& sender) {
  for (const auto& [button, character] : single_char_keys_) {
    if (button != &sender) continue;
    // The focus first, for the reason WordButtonClick gives.
    eAns.SetFocus();
    eAns.SetText(eAns.Text() + character);
    // Read again: the check that the change ran may have emptied the box.
    eAns.PlaceCaret(eAns.Text().size());
  }
}

void TKTW52f1::buAutoClick(forms::TComponent& /*sender*/) { eAns.SetText(Answer); }

void TKTW52f1::buHelpClick(forms::TComponent& /*sender*/) { forms::ShowMessage(HelpText()); }

void TKTW52f1::WordButtonClick(forms::TComponent& sender) {
  std::size_t index = 0;
  while (index < kWordButtonCount && WordButtons[index] != &sender) ++index;
  if (index == kWordButtonCount) {
    // There is no caption to append without a button of the table.
    forms::ShowMessage(kUnknownWordButtonMessage);
    return;
  }
  // The compass keys' separator rule, and a space after the word as well.
  WorkText = AppendDirection(eAns.Text(), WordButtons[index]->Caption()) + ' ';
  // The box takes the focus before its text changes, not after: a screen
  // reader (Orca) that meets the text change of a box that is focused by the
  // time it looks takes that for the focus move and then stays silent at the
  // focus event, so the code would not be read. Where the focus and the text
  // end up is the same either way.
  eAns.SetFocus();
  eAns.SetText(WorkText);
  // Read again: the check that the change ran may have emptied the box.
  eAns.PlaceCaret(eAns.Text().size());
}

// The code of line, as the question label shows it.
std::string TKTW52f1::CodeOf(std::size_t line) {
  return std::string(QuizRules::SplitQuestionLine(Memo1.Line(line)).question);
}

std::size_t TKTW52f1::DrawOtherQuestion(std::size_t count) {
  std::uniform_int_distribution<std::size_t> draw(0, count - 1);
  std::size_t drawn = draw(RandomGenerator);
  // A single line can only come again; with two or more the draw never
  // repeats the line before.
  while (count > 1 && drawn == LastQuestion) drawn = draw(RandomGenerator);
  if (count == 1 || LastQuestion >= count) return drawn;
  // Nor the code before, as long as some line has another: a few draws
  // find one unless nearly every line has that code, and then a count of
  // the lines that have another gives one of them just as likely.
  const std::string last_code = CodeOf(LastQuestion);
  for (int tries = 0; tries < kDrawsBeforeCount; ++tries) {
    if (CodeOf(drawn) != last_code) return drawn;
    do {
      drawn = draw(RandomGenerator);
    } while (drawn == LastQuestion);
  }
  std::vector<std::size_t> others;
  for (std::size_t line = 0; line < count; ++line) {
    if (CodeOf(line) != last_code) others.push_back(line);
  }
  if (others.empty()) return drawn;
  return others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(RandomGenerator)];
}

void TKTW52f1::PickQuestion() {
  const std::size_t count = Memo1.Count();
  if (count == 0) return;
  const std::size_t drawn = DrawOtherQuestion(count);
  LastQuestion = drawn;
  WorkText = Memo1.Line(drawn);
  const QuizRules::TQuestionLine line = QuizRules::SplitQuestionLine(WorkText);
  laQuestion.SetCaption(std::string(line.question));
  TellQuestion(std::string(line.question));
  Answer = line.answer;
  laAns.SetCaption(Answer);
  laWhich.SetCaption(std::to_string(drawn));
}

// The answer box keeps the focus while questions come and go, and a screen
// reader reads a focused box's description each time the box gets the focus:
// the code goes there. A change of it is not read out, so "Yes !", which is
// read out as it shows after a right answer, names the next code too.
void TKTW52f1::TellQuestion(const std::string& question) {
  eAns.SetAccessibleDescription(question);
  laConfirmRight.SetAccessibleName(laConfirmRight.Caption() + " Next: " + question);
}

std::string TKTW52f1::AppendDirection(const std::string& text, const std::string& word) {
  return QuizRules::AppendWord(text, word);
}

}  // namespace KTW52u1
