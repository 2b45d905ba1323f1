// The quiz window: its controls, start-up, the word buttons, the answer keys
// and the question cycle.
// SPDX-License-Identifier: MIT
//
// Classes. TKTW52f1 (this unit) is the one window of the program KTW52; it
// derives from forms::TForm and owns forms::TLabel, forms::TEdit,
// forms::TMemo and forms::TButton controls, the designed ones as members and
// the 56 word buttons made at start-up. forms::TApplication (KTW52.cpp)
// creates it and runs the event loop. CD81pvn::FillMemoFromFile reads the data
// files, the question set on a second thread (CD81pvn::TBackgroundFill), and
// CD66pvn::Descramble recovers the caption (scrambled-data/).
//
// Data, from input to display:
//   "QSet.bin"       -> FillMemoFromFile -> Memo1, the hidden question store,
//                       one "question\answer" line per entry
//                    -> PickQuestion -> laQuestion (the question part),
//                       Answer and laAns (the answer part), laWhich (the index)
//   "ButtonText.bin" -> FillMemoFromFile -> mButtonLabels, the hidden label
//                       store -> BuildWordButtons -> captions of WordButtons
//   typing, the word buttons, the compass, digit, space, stroke, "<" and "<<"
//   keys and "Auto-answer" -> the text of eAns -> its change event
//                    -> eAnsChange: the trimmed box against the trimmed Answer;
//                       on a match the box is emptied, the next question drawn
//                       and laConfirmRight ("Yes !") shown
//   "Cheat" shows laAns and enables "Auto-answer"; a failed load or a status
//   word that is not 0 shows a message box, an I/O error the error box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "Button.h"
#include "CD81pvn.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Memo.h"
#include "QuizRules.h"

namespace KTW52u1 {

inline constexpr std::size_t kWordButtonCount = QuizRules::kWordButtonCount;

// The quiz window. Constructing it creates the designed controls with their
// settings, binds their events, places them, then runs FormCreate: the window
// is then started (or started short after an error box) but not yet shown.
// Message boxes during start-up are modal and come before the window shows.
class TKTW52f1 final : public forms::TForm {
  // Declared first, so that the question set decodes on a second thread while
  // the controls are made; FormCreate takes its lines into Memo1.
  CD81pvn::TBackgroundFill question_read_{"QSet.bin"};

 public:
  TKTW52f1();
  ~TKTW52f1() override;

  // The designed controls, in the order of the design.
  forms::TLabel laQuestion;
  forms::TEdit eAns;
  forms::TMemo Memo1;  // the question store
  forms::TButton buQuit;
  forms::TButton buBS;
  forms::TButton buClearWord;
  forms::TMemo mButtonLabels;  // the label store
  forms::TLabel laWhich;
  forms::TButton buD0;
  forms::TButton buD1;
  forms::TButton buD2;
  forms::TButton buD3;
  forms::TButton buD4;
  forms::TButton buD5;
  forms::TButton buD6;
  forms::TButton buD7;
  forms::TLabel laDirectionsTxt;
  forms::TButton buCheat;
  forms::TLabel laAns;
  forms::TButton buDig0;
  forms::TButton buDig4;
  forms::TButton buSpace;
  forms::TButton buDig5;
  forms::TButton buDig6;
  forms::TButton buDig7;
  forms::TButton buDig8;
  forms::TButton buDig9;
  forms::TButton buDig1;
  forms::TButton buDig2;
  forms::TButton buDig3;
  forms::TLabel laConfirmRight;
  forms::TButton buStroke;
  forms::TButton buAuto;
  forms::TButton buHelp;
  forms::TLabel laQTxt;

  // The event handlers the layout binds; each gets the control that sent it.

  // Start-up: seeds the generator, prepares the answer box and the hidden
  // controls, sets position and caption, loads both data files, builds the
  // word buttons and draws the first question. Throws the reader's
  // scrambled::InOutError (a missing or short data file) and Descramble's
  // scrambled::RangeError; the form's creation shows them.
  void FormCreate(forms::TComponent& sender);
  // "<": removes the last word of the box and at most one space after it.
  void buCharClick(forms::TComponent& sender);
  // "<<": empties the box.
  void buClearWordClick(forms::TComponent& sender);
  void buQuitClick(forms::TComponent& sender);
  // The answer check, run by every change of the box.
  void eAnsChange(forms::TComponent& sender);
  // A compass key: appends its direction word by AppendDirection.
  void buDClick(forms::TComponent& sender);
  void buCheatClick(forms::TComponent& sender);
  // A digit, stroke or space key: gives the box the focus, appends its
  // character and puts the caret at the end.
  void buSingleCharClick(forms::TComponent& sender);
  void buAutoClick(forms::TComponent& sender);
  void buHelpClick(forms::TComponent& sender);

  // Index in Memo1 of the line drawn last. 0 from construction; start-up sets
  // kNoQuestion just before the first draw, so a start-up cut short by an
  // error leaves 0.
  std::size_t LastQuestion = 0;
  // The status word of the last FillMemoFromFile call.
  std::uint16_t LoadStatus = 0;
  // Scratch text of the handlers; nothing carries over between uses.
  std::string WorkText;
  // The expected answer of the current question, as its line holds it.
  std::string Answer;

  // A click on one of WordButtons: gives the box the focus, appends its
  // caption and a space, and puts the caret at the end.
  void WordButtonClick(forms::TComponent& sender);
  // Draws a line of Memo1 at random, never the one drawn last while there are
  // two or more, nor one of the same code while another line has another,
  // and shows it. With no line there is nothing to draw and nothing changes.
  void PickQuestion();
  // The index PickQuestion shows, of a store of count lines, count > 0.
  std::size_t DrawOtherQuestion(std::size_t count);
  std::string CodeOf(std::size_t line);
  // How many lines of the last code the draw may meet in a row before it
  // counts the lines of other codes.
  static constexpr int kDrawsBeforeCount = 64;
  // Gives assistive technology the question just drawn: the answer box's
  // description, and what "Yes !" says when it next shows.
  void TellQuestion(const std::string& question);
  // text, a space unless text is empty or ends in one, then word: the rule
  // QuizRules::AppendWord keeps for the compass keys and the word buttons.
  static std::string AppendDirection(const std::string& text, const std::string& word);

  // The caption is kept scrambled; Descramble(CaptionKey, ScrambledCaption)
  // gives it back.
  static constexpr std::string_view CaptionKey =
      "/a1\342i##-S}^\272lD.c%Ni\317J)lCb)~O\300#}wC_rm^\362gD]0";
  static constexpr std::string_view ScrambledCaption =
      "-e\272~5#:SK$\217.v.Vj<K\3026|l8Ujh>\246u8w&U\\ZC\223_-?%/Gr\306R#f|8c^\250R&|W";
  static_assert(CaptionKey.size() == 42);
  static_assert(ScrambledCaption.size() == 57);

  // What start-up sets LastQuestion to before the first draw: no store can
  // have a line with this index, so the first draw may yield any line.
  static constexpr std::size_t kNoQuestion = std::numeric_limits<std::size_t>::max();

  // Answer from start-up until the first draw; the empty box cannot match it.
  static constexpr std::string_view kPlaceholderAnswer = "TMP TO START";

 private:
  // The three parts of construction, in this order: the designed settings,
  // the event bindings, then the places from the layout table, which is also
  // the order of Tab.
  void SetDesignedProperties();
  void BindEvents();
  void PlaceControls();

  // The keys that buDClick and buSingleCharClick tell apart by their sender.
  const std::array<std::pair<forms::TButton*, std::string_view>, 8> compass_keys_;
  const std::array<std::pair<forms::TButton*, char>, 12> single_char_keys_;
};

// The window, set by the application when it creates it.
extern TKTW52f1* KTW52f1;

// The word buttons by index, 0 top left to 55 bottom right, in rows of seven;
// filled once by start-up.
extern std::array<forms::TButton*, kWordButtonCount> WordButtons;

}  // namespace KTW52u1
