// ktw52-data check: the content rules of the question set and the word-button
// captions, applied to the packed files exactly as the quiz reads them.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "Arguments.h"
#include "CD81pvn.h"
#include "Commands.h"
#include "LoadedFile.h"
#include "QuizRules.h"
#include "Remarks.h"

namespace ktw52data {
namespace {

// The buttons must build at least this share of the answers; the user types
// the words of the rest, so a question can still be asked when its words
// would cost buttons that serve many other answers.
constexpr std::size_t kMinBuildablePercent = 80;

// One file's lines, header first, as the store keeps them, with the length
// of each in the file and whether the last one had its line end.
struct TCheckedFile {
  std::vector<std::string> lines;
  std::vector<std::size_t> lengths;
  bool last_line_ended;
};

// The file, or nothing when the load failed or left a problem status: a file
// the quiz cannot read cleanly is not worth checking.
std::optional<TCheckedFile> Load(const std::string& raw_name, std::ostream& err) {
  const TLoadedFile load = LoadLineFile(raw_name);
  const std::string file_name = QuotedName(raw_name);
  for (const std::string& message : load.messages) err << file_name << ": " << message << '\n';
  if (load.error) {
    err << file_name << ": " << IoErrorText(*load.error) << '\n';
    return std::nullopt;
  }
  if (load.status != CD81pvn::kStatusClean) {
    err << file_name << ": load status " << load.status << '\n';
    return std::nullopt;
  }
  return TCheckedFile{load.store.Lines(), load.lengths, load.last_line_ended};
}

bool IsLowerCaseWord(std::string_view word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsControl(unsigned char code) { return code < 32 || code == 127; }

// The first byte of text that is_wanted picks, or nothing.
template <typename TPredicate>
std::optional<unsigned char> FirstByte(std::string_view text, TPredicate is_wanted) {
  for (const char c : text) {
    if (is_wanted(static_cast<unsigned char>(c))) return static_cast<unsigned char>(c);
  }
  return std::nullopt;
}

// The quiz's labels and buttons show the characters 32 to 126 as they are;
// a control byte or one above 126 shows as a box, a blank or nothing. With
// controls false, only the bytes above 126 count.
std::optional<unsigned char> FirstUnshowable(std::string_view text, bool controls = true) {
  return FirstByte(
      text, [controls](unsigned char code) { return (controls && IsControl(code)) || code > 126; });
}

// A control character the user cannot enter: TAB moves the focus and the
// box takes no line end.
std::optional<unsigned char> FirstControl(std::string_view text) {
  return FirstByte(text, IsControl);
}

// The reader's mark of a byte it could not decode. A body line holds it
// only where the file was damaged; the header line is not decoded.
constexpr char kUndecodableMark = '*';

// What a rule about a whole line shows of it: its start.
std::string LineStart(const std::string& line) {
  constexpr std::size_t kShown = 32;
  return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

class TChecker {
 public:
  TChecker(std::string questions_name, std::string captions_name, std::ostream& err)
      : questions_name_(std::move(questions_name)),
        captions_name_(std::move(captions_name)),
        err_(err) {}

  void CheckCaptions(const std::vector<std::string>& captions) {
    if (captions.size() != QuizRules::kWordButtonCount) {
      const std::size_t line = std::min(captions.size(), QuizRules::kWordButtonCount);
      Fail(captions_name_, line, line < captions.size() ? captions[line] : "", "caption-count",
           "the file has " + std::to_string(captions.size()) + " captions, the grid " +
               std::to_string(QuizRules::kWordButtonCount) + " buttons");
    }
    // Lines past the grid are loaded but shown nowhere, so they build nothing.
    shown_captions_.assign(
        captions.begin(),
        captions.begin() + std::min(captions.size(), QuizRules::kWordButtonCount));
    for (std::size_t line = 0; line < shown_captions_.size(); ++line) {
      const std::string& caption = shown_captions_[line];
      if (!IsLowerCaseWord(caption)) {
        Fail(captions_name_, line, caption, "caption-word",
             "a caption is one word of lower-case letters a to z");
      }
      if (const int width = QuizRules::CaptionWidth(caption); width > QuizRules::kCaptionRoom) {
        Fail(captions_name_, line, LineStart(caption), "caption-fits",
             "the caption is " + std::to_string(width) +
                 " pixels wide; its 75 x 25 button has room for " +
                 std::to_string(QuizRules::kCaptionRoom));
      }
      if (const auto [earlier, is_new] = caption_lines_.emplace(caption, line); !is_new) {
        Fail(captions_name_, line, caption, "caption-distinct",
             "line " + std::to_string(earlier->second) + " has the same caption");
      }
    }
  }

  void CheckQuestions(const std::vector<std::string>& questions) {
    std::map<std::string, std::size_t> code_lines;
    for (std::size_t line = 0; line < questions.size(); ++line) {
      const std::string& text = questions[line];
      const QuizRules::TQuestionLine parts = QuizRules::SplitQuestionLine(text);
      if (!parts.has_separator) {
        Fail(questions_name_, line, text, "separator",
             "a question line is the code, a backslash, then the answer");
        continue;
      }
      const std::string code(parts.question);
      const std::string answer(parts.answer);
      // The header line is checked whole, with the file's limits.
      if (line > 0) CheckShowable(questions_name_, line, code, "the code", false);
      CheckEnterable(line, code, answer, questions.size());
      if (code.empty()) {
        Fail(questions_name_, line, text, "code", "the code before the backslash is empty");
      } else if (QuizRules::Trim(code).empty()) {
        Fail(questions_name_, line, code, "code-blank", "the code is blanks only");
      } else if (const auto [first, is_new] = code_lines.emplace(code, line); !is_new) {
        Fail(questions_name_, line, code, "code-unique",
             "line " + std::to_string(first->second) + " has the same code");
      }
      if (answer.empty()) {
        Fail(questions_name_, line, text, "answer", "the answer after the backslash is empty");
        continue;
      }
      CheckAnswer(line, answer);
      CheckReading(line, code, answer);
    }
  }

  // The codes that are not one group the remark reader reads, on out: each
  // such line says in the source why it is asked all the same.
  void ListUnreadCodes(std::ostream& out) const {
    for (const auto& [line, code] : unread_codes_) {
      out << Where(questions_name_, line) << ": \"" << code
          << "\": note: the remark reader does not read it as one group\n";
    }
  }

  // Lists the answers the buttons cannot build with the words to type, on
  // out, and fails when they leave fewer than kMinBuildablePercent built.
  void CheckBuildableShare(std::ostream& out) {
    for (const TUnbuilt& unbuilt : unbuilt_) {
      out << Where(questions_name_, unbuilt.line) << ": \"" << unbuilt.answer
          << "\": typed: " << Joined(unbuilt.lacking) << '\n';
    }
    if (BuildableAnswers() * 100 < answers_ * kMinBuildablePercent) {
      err_ << questions_name_ << ": warning: buildable: " << BuildableAnswers() << " of "
           << answers_ << " answers build from the buttons, fewer than " << kMinBuildablePercent
           << " %; the others are listed with the words they lack\n";
      ++warnings_;
    }
  }

  // The limits of the reader and the store, in either file: a line longer
  // than the store gives back, a header line with a byte the quiz cannot
  // show, and a last line without its line end.
  void CheckReaderLimits(const std::string& file_name, const TCheckedFile& file) {
    const std::vector<std::string>& lines = file.lines;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      if (file.lengths[line] > scrambled::TLineStore::kMaxLineRead) {
        Fail(file_name, line, LineStart(lines[line]), "line-length",
             "the line has " + std::to_string(file.lengths[line]) +
                 " characters; the quiz gets only the first " +
                 std::to_string(scrambled::TLineStore::kMaxLineRead));
      }
    }
    if (!lines.empty()) CheckShowable(file_name, 0, lines[0], "the header line");
    if (!file.last_line_ended) {
      Fail(file_name, lines.size() - 1, LineStart(lines.back()), "line-end", kCutShortWarning);
    }
  }

  // In line order, each caption once, at the line that bears it first.
  void CheckEveryCaptionUsed() {
    for (std::size_t line = 0; line < shown_captions_.size(); ++line) {
      const std::string& caption = shown_captions_[line];
      if (caption_lines_.at(caption) == line && !used_captions_.contains(caption)) {
        Warn(captions_name_, line, caption, "caption-used", "no answer needs this caption");
      }
    }
  }

  std::size_t Failures() const { return failures_; }
  std::size_t Warnings() const { return warnings_; }
  std::size_t UsedCaptions() const { return used_captions_.size(); }
  std::size_t Answers() const { return answers_; }
  std::size_t BuildableAnswers() const { return answers_ - unbuilt_.size(); }

 private:
  // An answer that needs typing, and the words it needs.
  struct TUnbuilt {
    std::size_t line;
    std::string answer;
    std::vector<std::string> lacking;
  };

  void CheckShowable(const std::string& file_name, std::size_t line, const std::string& text,
                     const std::string& what, bool controls = true) {
    if (const auto byte = FirstUnshowable(text, controls)) {
      Fail(file_name, line, LineStart(text), "showable",
           what + " holds byte " + ByteText(*byte) +
               ", which the quiz cannot show (32 to 126 only)");
    }
  }

  // What the window shows of a question and what the user can type or
  // build: a code that fits beside the compass ring, an answer that "Cheat"
  // shows clear of the widest index of a set of line_count lines, and a code
  // and an answer without control characters or the mark of an undecodable
  // byte.
  void CheckEnterable(std::size_t line, const std::string& code, const std::string& answer,
                      std::size_t line_count) {
    if (code.size() > QuizRules::kMaxCodeLength) {
      Fail(questions_name_, line, LineStart(code), "code-fits",
           "the code has " + std::to_string(code.size()) +
               " characters; the question label beside the compass ring shows " +
               std::to_string(QuizRules::kMaxCodeLength));
    }
    // An answer shows beside its own line's index, but it is held to the
    // widest index of the set: lines move as others are added, removed or
    // sorted, and an answer should not fit only while it stands early on.
    if (const int width = QuizRules::AnswerWidth(answer), room = QuizRules::AnswerRoom(line_count);
        width > room) {
      Fail(questions_name_, line, LineStart(answer), "answer-fits",
           "the answer is " + std::to_string(width) + " pixels wide; beside the index of a " +
               std::to_string(line_count) + "-line set the label has room for " +
               std::to_string(room));
    }
    for (const auto& [what, text] : {std::pair{"the code", &code}, {"the answer", &answer}}) {
      if (const auto byte = FirstControl(*text)) {
        Fail(questions_name_, line, LineStart(*text), "control-character",
             std::string(what) + " holds control character " + ByteText(*byte) +
                 ", which the quiz cannot show or the user enter");
      }
      if (line > 0 && text->find(kUndecodableMark) != std::string::npos) {
        Fail(questions_name_, line, LineStart(*text), "undecodable",
             std::string(what) +
                 " holds '*', the reader's mark of a byte it could not decode: the file is "
                 "damaged there");
      }
    }
  }

  void CheckAnswer(std::size_t line, const std::string& answer) {
    // Answers are entered trimmed, so a blank at either end is a slip of the
    // source; a doubled space cannot match single-spaced buttons.
    if (QuizRules::IsBlank(answer.front()) || QuizRules::IsBlank(answer.back())) {
      Fail(questions_name_, line, answer, "blanks", "the answer begins or ends with a blank");
    }
    if (answer.find("  ") != std::string::npos) {
      Fail(questions_name_, line, answer, "blanks", "the answer holds a doubled space");
    }
    std::vector<std::string> lacking;
    for (const std::string& word : QuizRules::CaptionWordsOf(answer)) {
      if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        Fail(questions_name_, line, word, "lower-case",
             "answers are lower case; the check compares case-exact");
      }
      if (caption_lines_.contains(word)) {
        used_captions_.insert(word);
      } else if (std::find(lacking.begin(), lacking.end(), word) == lacking.end()) {
        lacking.push_back(word);
      }
    }
    ++answers_;
    if (!lacking.empty()) unbuilt_.push_back({line, answer, std::move(lacking)});
  }

  // A code the reader reads as one group must have the reader's reading as
  // its answer, so the set teaches what real reports mean, values included.
  void CheckReading(std::size_t line, const std::string& code, const std::string& answer) {
    const std::vector<Remarks::TGroup> groups = Remarks::Read(code);
    if (groups.size() != 1 || groups[0].text != code || groups[0].reading == Remarks::kUnread) {
      unread_codes_.emplace_back(line, code);
      return;
    }
    if (answer != groups[0].reading) {
      Fail(questions_name_, line, code, "reading",
           "the answer \"" + answer + "\" is not the reader's reading \"" + groups[0].reading +
               "\"");
    }
  }

  // Line numbers are the quiz's own (the header is line 0, as the question
  // index shows it); the source line in the text file is one more.
  static std::string Where(const std::string& file_name, std::size_t line) {
    return file_name + " line " + std::to_string(line) + " (source line " +
           std::to_string(line + 1) + ")";
  }

  void Fail(const std::string& file_name, std::size_t line, const std::string& token,
            std::string_view rule, const std::string& why) {
    err_ << Where(file_name, line) << ": \"" << token << "\": " << rule << ": " << why << '\n';
    ++failures_;
  }

  // Advice on how well the set uses its captions: the quiz reads the set
  // all the same, so it is told but fails nothing.
  void Warn(const std::string& file_name, std::size_t line, const std::string& token,
            std::string_view rule, const std::string& why) {
    err_ << Where(file_name, line) << ": \"" << token << "\": warning: " << rule << ": " << why
         << '\n';
    ++warnings_;
  }

  std::string questions_name_;
  std::string captions_name_;
  std::ostream& err_;
  std::vector<std::string> shown_captions_;
  // Each caption and the first line that bears it.
  std::map<std::string, std::size_t> caption_lines_;
  std::set<std::string> used_captions_;
  std::size_t answers_ = 0;
  std::vector<TUnbuilt> unbuilt_;
  std::vector<std::pair<std::size_t, std::string>> unread_codes_;
  std::size_t failures_ = 0;
  std::size_t warnings_ = 0;
};

}  // namespace

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = std::string("usage: ") + kCheckSynopsis + "\n";
  const TArguments parsed = ParseArguments(args, {});
  if (const auto answer = AnswerFirst(parsed, kCheckSynopsis, out, err)) return *answer;
  const std::vector<std::string>& files = parsed.operands;
  if (files.size() != 2) {
    err << usage;
    return kExitError;
  }
  const auto questions = Load(files[0], err);
  const auto captions = Load(files[1], err);
  if (!questions || !captions) return kExitError;

  TChecker checker(QuotedName(files[0]), QuotedName(files[1]), err);
  checker.CheckReaderLimits(QuotedName(files[0]), *questions);
  checker.CheckReaderLimits(QuotedName(files[1]), *captions);
  checker.CheckCaptions(captions->lines);
  checker.CheckQuestions(questions->lines);
  checker.CheckEveryCaptionUsed();
  const int written = RunReportingFailures(err, [&] {
    checker.CheckBuildableShare(out);
    checker.ListUnreadCodes(out);
    if (checker.Failures() == 0) {
      // Clean content has at least one answer: the header line's.
      out << "ktw52-data check: clean: " << questions->lines.size() << " questions, "
          << captions->lines.size() << " captions, " << checker.BuildableAnswers() << " of "
          << checker.Answers() << " answers buildable ("
          << checker.BuildableAnswers() * 100 / checker.Answers() << " %), "
          << checker.UsedCaptions() << " of " << captions->lines.size() << " captions used\n";
    }
    FinishOutput(out);
    return kExitOk;
  });
  if (written != kExitOk) return written;
  if (checker.Warnings() > 0) {
    err << "ktw52-data check: " << checker.Warnings() << " warning"
        << (checker.Warnings() == 1 ? "" : "s") << '\n';
  }
  if (checker.Failures() > 0) {
    err << "ktw52-data check: " << checker.Failures() << " problem"
        << (checker.Failures() == 1 ? "" : "s") << '\n';
    return kExitProblem;
  }
  return kExitOk;
}

}  // namespace ktw52data
