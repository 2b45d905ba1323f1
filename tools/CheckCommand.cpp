// ktw52-data check: the content rules of the question set and the word-button
// captions, applied to the packed files exactly as the quiz reads them.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "Arguments.h"
#include "CD81pvn.h"
#include "Commands.h"
#include "DistinctStrings.h"
#include "LoadedFile.h"
#include "QuizRules.h"
#include "Remarks.h"

namespace ktw52data {
namespace {

// The buttons must build at least this share of the answers; the user types
// the words of the rest, so a question can still be asked when its words
// would cost buttons that serve many other answers.
constexpr std::size_t kMinBuildablePercent = 80;

// What a first read of a file leaves for the rules that look at it whole:
// its load, its number of lines, the header line and the last line as the
// store keeps them, the lines too long for the store (a file the reader
// takes has at most 4096 of them), and, for the captions, the lines the
// rules look at one by one. The other lines are looked at as a later read
// brings them, so no more of a file is held however many lines it has.
struct TFileFacts {
  struct TLongLine {
    std::size_t line;
    std::string start;
    std::size_t length;
  };
  TStreamedLoad load;
  std::size_t line_count = 0;
  std::string header;
  std::string last_line;
  std::vector<TLongLine> long_lines;
  std::vector<std::string> first_lines;
};

// What a rule about a whole line shows of it: its start.
std::string LineStart(const std::string& line) {
  constexpr std::size_t kShown = 32;
  return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

// The first read of file, keeping its first kept_lines lines whole.
TFileFacts FirstRead(TDataFile& file, std::size_t kept_lines) {
  TFileFacts facts;
  TStoredLines lines([&facts, kept_lines](const std::string& line, std::size_t length) {
    if (facts.line_count == 0) facts.header = line;
    if (facts.line_count < kept_lines) facts.first_lines.push_back(line);
    if (length > scrambled::TLineStore::kMaxLineRead) {
      facts.long_lines.push_back({facts.line_count, LineStart(line), length});
    }
    facts.last_line = line;
    ++facts.line_count;
  });
  facts.load = file.Stream(lines);
  return facts;
}

// Whether the load is clean; otherwise says why on err, for a file the quiz
// cannot read cleanly is not worth checking. The reader's messages come
// first either way.
bool LoadedCleanly(const std::string& file_name, const TStreamedLoad& load, std::ostream& err) {
  for (const std::string& message : load.messages) err << file_name << ": " << message << '\n';
  if (load.error) {
    err << file_name << ": " << IoErrorText(*load.error) << '\n';
    return false;
  }
  if (load.status != CD81pvn::kStatusClean) {
    err << file_name << ": load status " << load.status << '\n';
    return false;
  }
  return true;
}

// Reads the file again, from its start, handing each line to
// on_line(line, text). A read that fails, or finds another number of lines
// than the first, says so on err and gives false: the file has changed
// under the check, whose findings then hold for neither file.
template <typename TOnLine>
bool ReadAgain(TDataFile& file, const std::string& file_name, std::size_t line_count,
               std::ostream& err, TOnLine on_line) {
  std::size_t line = 0;
  TStoredLines lines([&](const std::string& text, std::size_t) {
    if (line < line_count) on_line(line, text);
    ++line;
  });
  const TStreamedLoad load = file.Stream(lines);
  if (load.error) {
    err << file_name << ": " << IoErrorText(*load.error) << '\n';
    return false;
  }
  if (line != line_count) {
    err << file_name << ": the file changed while it was checked\n";
    return false;
  }
  return true;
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

class TChecker {
 public:
  // The file names as messages show them; question_lines is the number of
  // lines of the question set, the header included.
  TChecker(std::string questions_name, std::string captions_name, std::size_t question_lines,
           std::ostream& err)
      : questions_name_(std::move(questions_name)),
        captions_name_(std::move(captions_name)),
        question_lines_(question_lines),
        typed_(question_lines),
        unread_(question_lines),
        err_(err) {}

  // The captions file's first lines, the grid's and the one after it, and
  // how many the file has.
  void CheckCaptions(const std::vector<std::string>& first_lines, std::size_t count) {
    if (count != QuizRules::kWordButtonCount) {
      const std::size_t line = std::min(count, QuizRules::kWordButtonCount);
      Fail(captions_name_, line, line < count ? first_lines[line] : "", "caption-count",
           "the file has " + std::to_string(count) + " captions, the grid " +
               std::to_string(QuizRules::kWordButtonCount) + " buttons");
    }
    // Lines past the grid are loaded but shown nowhere, so they build nothing.
    shown_captions_.assign(
        first_lines.begin(),
        first_lines.begin() + std::min(first_lines.size(), QuizRules::kWordButtonCount));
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

  // One line of the question set, in line order, after the captions.
  void CheckQuestion(std::size_t line, const std::string& text) {
    const QuizRules::TQuestionLine parts = QuizRules::SplitQuestionLine(text);
    if (!parts.has_separator) {
      Fail(questions_name_, line, text, "separator",
           "a question line is the code, a backslash, then the answer");
      return;
    }
    const std::string code(parts.question);
    const std::string answer(parts.answer);
    // The header line is checked whole, with the file's limits.
    if (line > 0) CheckShowable(questions_name_, line, code, "the code", false);
    CheckEnterable(line, code, answer);
    if (code.empty()) {
      Fail(questions_name_, line, text, "code", "the code before the backslash is empty");
    } else if (QuizRules::Trim(code).empty()) {
      Fail(questions_name_, line, code, "code-blank", "the code is blanks only");
    } else if (const auto [number, is_new] = codes_.Insert(code); is_new) {
      code_lines_.push_back(static_cast<std::uint32_t>(line));
      code_answers_.push_back(answers_seen_.Insert(answer).first);
    } else if (answers_seen_.Text(code_answers_[number]) != answer) {
      Fail(
          questions_name_, line, code, "code-answer",
          "line " + std::to_string(code_lines_[number]) + " has the same code with another answer");
    }
    if (answer.empty()) {
      Fail(questions_name_, line, text, "answer", "the answer after the backslash is empty");
      return;
    }
    CheckAnswer(line, answer);
    CheckReading(line, code, answer);
  }

  // Whether some answer needs typing, or some code is not one group the
  // reader reads: each has its line on out, in a read of its own.
  bool AnyTyped() const { return answers_ > BuildableAnswers(); }
  bool AnyUnread() const { return unread_count_ > 0; }

  // A line whose code is not one group the remark reader reads, on out: each
  // such line says in the source why it is asked all the same.
  void ListUnreadCode(std::size_t line, const std::string& text, std::ostream& out) const {
    if (!unread_[line]) return;
    out << Where(questions_name_, line) << ": "
        << QuotedText(QuizRules::SplitQuestionLine(text).question)
        << ": note: the remark reader does not read it as one group\n";
  }

  // A line whose answer the buttons cannot build, with the words to type, on
  // out.
  void ListTypedAnswer(std::size_t line, const std::string& text, std::ostream& out) const {
    if (!typed_[line]) return;
    const std::string_view answer = QuizRules::SplitQuestionLine(text).answer;
    out << Where(questions_name_, line) << ": " << QuotedText(answer)
        << ": typed: " << Joined(LackingWords(answer)) << '\n';
  }

  // Warns when the buttons build fewer than kMinBuildablePercent of the
  // answers; the others are listed with the words they lack.
  void CheckBuildableShare() {
    if (BuildableAnswers() * 100 < answers_ * kMinBuildablePercent) {
      Say(questions_name_ + ": warning: buildable: " + std::to_string(BuildableAnswers()) + " of " +
          std::to_string(answers_) + " answers build from the buttons, fewer than " +
          std::to_string(kMinBuildablePercent) +
          " %; the others are listed with the words they lack\n");
      FlushMessages();
      ++warnings_;
    }
  }

  // The limits of the reader and the store, in either file: a line longer
  // than the store gives back, a header line with a byte the quiz cannot
  // show, and a last line without its line end.
  void CheckReaderLimits(const std::string& file_name, const TFileFacts& file) {
    for (const TFileFacts::TLongLine& long_line : file.long_lines) {
      Fail(file_name, long_line.line, long_line.start, "line-length",
           "the line has " + std::to_string(long_line.length) +
               " characters; the quiz gets only the first " +
               std::to_string(scrambled::TLineStore::kMaxLineRead));
    }
    if (file.line_count > 0) CheckShowable(file_name, 0, file.header, "the header line");
    if (!file.load.last_line_ended) {
      Fail(file_name, file.line_count - 1, LineStart(file.last_line), "line-end", kCutShortWarning);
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

  // Hands on the messages gathered, before anything else is written.
  void FlushMessages() {
    err_ << said_;
    said_.clear();
  }

  std::size_t Failures() const { return failures_; }
  std::size_t Warnings() const { return warnings_; }
  std::size_t UsedCaptions() const { return used_captions_.size(); }
  std::size_t Answers() const { return answers_; }
  std::size_t BuildableAnswers() const { return answers_ - typed_count_; }

 private:
  // The words of answer that no caption bears, each once, in their order.
  std::vector<std::string> LackingWords(std::string_view answer) const {
    std::vector<std::string> lacking;
    for (std::string& word : QuizRules::CaptionWordsOf(answer)) {
      if (!caption_lines_.contains(word) &&
          std::find(lacking.begin(), lacking.end(), word) == lacking.end()) {
        lacking.push_back(std::move(word));
      }
    }
    return lacking;
  }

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
  void CheckEnterable(std::size_t line, const std::string& code, const std::string& answer) {
    const std::size_t line_count = question_lines_;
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
    bool lacks_a_caption = false;
    for (const std::string& word : QuizRules::CaptionWordsOf(answer)) {
      if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        Fail(questions_name_, line, word, "lower-case",
             "answers are lower case; the check compares case-exact");
      }
      if (caption_lines_.contains(word)) {
        used_captions_.insert(word);
      } else {
        lacks_a_caption = true;
      }
    }
    ++answers_;
    if (lacks_a_caption) {
      typed_[line] = true;
      ++typed_count_;
    }
  }

  // A code the reader reads as one group must have the reader's reading as
  // its answer, so the set teaches what real reports mean, values included.
  void CheckReading(std::size_t line, const std::string& code, const std::string& answer) {
    const auto group = Remarks::ReadOneGroup(code);
    if (!group || group->reading == Remarks::kUnread) {
      unread_[line] = true;
      ++unread_count_;
      return;
    }
    if (answer != group->reading) {
      Fail(questions_name_, line, code, "reading",
           "the answer " + QuotedText(answer) + " is not the reader's reading " +
               QuotedText(group->reading));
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
    Say(Where(file_name, line) + ": " + QuotedText(token) + ": " + std::string(rule) + ": " + why +
        '\n');
    ++failures_;
  }

  // Advice on how well the set uses its captions: the quiz reads the set
  // all the same, so it is told but fails nothing.
  void Warn(const std::string& file_name, std::size_t line, const std::string& token,
            std::string_view rule, const std::string& why) {
    Say(Where(file_name, line) + ": " + QuotedText(token) + ": warning: " + std::string(rule) +
        ": " + why + '\n');
    ++warnings_;
  }

  // A set of millions of lines may break a rule on each, and standard error
  // takes each write at once: the messages go out in blocks instead.
  void Say(const std::string& message) {
    said_ += message;
    if (said_.size() >= kSaidBlock) FlushMessages();
  }

  std::string questions_name_;
  std::string captions_name_;
  std::size_t question_lines_;
  // Each code met and the line that bears it first.
  TDistinctStrings codes_;
  // The first line of each code, and its answer, by the code's number: a
  // code may come again only with that answer.
  std::deque<std::uint32_t> code_lines_;
  TDistinctStrings answers_seen_;
  std::deque<std::uint32_t> code_answers_;
  // Which lines have an answer that needs typing, and which a code the
  // reader does not read as one group: a bit each, listed in reads of their
  // own.
  std::vector<bool> typed_;
  std::vector<bool> unread_;
  std::size_t typed_count_ = 0;
  std::size_t unread_count_ = 0;
  std::ostream& err_;
  static constexpr std::size_t kSaidBlock = 1 << 16;
  std::string said_;
  std::vector<std::string> shown_captions_;
  // Each caption and the first line that bears it.
  std::map<std::string, std::size_t, std::less<>> caption_lines_;
  std::set<std::string> used_captions_;
  std::size_t answers_ = 0;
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
  TDataFile questions(files[0]);
  TDataFile captions(files[1]);
  const std::string questions_name = QuotedName(files[0]);
  const std::string captions_name = QuotedName(files[1]);
  // The captions' lines past the grid are counted, and the first of them
  // named when there are too many.
  const TFileFacts question_facts = FirstRead(questions, 0);
  const TFileFacts caption_facts = FirstRead(captions, QuizRules::kWordButtonCount + 1);
  const bool questions_clean = LoadedCleanly(questions_name, question_facts.load, err);
  if (!LoadedCleanly(captions_name, caption_facts.load, err) || !questions_clean) {
    return kExitError;
  }

  const std::size_t question_lines = question_facts.line_count;
  const std::size_t caption_lines = caption_facts.line_count;
  TChecker checker(questions_name, captions_name, question_lines, err);
  checker.CheckReaderLimits(questions_name, question_facts);
  checker.CheckReaderLimits(captions_name, caption_facts);
  checker.CheckCaptions(caption_facts.first_lines, caption_lines);
  const auto read_questions_again = [&](auto on_line) {
    return ReadAgain(questions, questions_name, question_lines, err, on_line);
  };
  const bool questions_read = read_questions_again(
      [&](std::size_t line, const std::string& text) { checker.CheckQuestion(line, text); });
  if (questions_read) checker.CheckEveryCaptionUsed();
  checker.FlushMessages();
  if (!questions_read) return kExitError;
  bool read_again = true;
  const int written = RunReportingFailures(err, [&] {
    if (checker.AnyTyped()) {
      read_again = read_questions_again([&](std::size_t line, const std::string& text) {
        checker.ListTypedAnswer(line, text, out);
      });
    }
    checker.CheckBuildableShare();
    if (read_again && checker.AnyUnread()) {
      read_again = read_questions_again([&](std::size_t line, const std::string& text) {
        checker.ListUnreadCode(line, text, out);
      });
    }
    if (read_again && checker.Failures() == 0) {
      // Clean content has at least one answer: the header line's.
      out << "ktw52-data check: clean: " << question_lines << " questions, " << caption_lines
          << " captions, " << checker.BuildableAnswers() << " of " << checker.Answers()
          << " answers buildable (" << checker.BuildableAnswers() * 100 / checker.Answers()
          << " %), " << checker.UsedCaptions() << " of " << caption_lines << " captions used\n";
    }
    FinishOutput(out);
    return read_again ? kExitOk : kExitError;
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
