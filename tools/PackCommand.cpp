// ktw52-data pack: plain text source to scrambled line file. The source is
// read, checked and encoded in large blocks, and the packed bytes go out as
// they come, so memory stays the same whatever the size of the source or the
// length of any of its lines.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>

#include "Arguments.h"
#include "CD81pvn.h"
#include "Commands.h"
#include "LineFileWriter.h"
#include "ReplacingFile.h"
#include "RuntimeErrors.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// How many packed bytes are gathered before they are written out.
constexpr std::size_t kWriteBlock = 1024 * 1024;

// The packed file on standard output. Bytes written cannot be taken back,
// so a source found faulty part way leaves what came before it there.
class TStandardOutput {
 public:
  explicit TStandardOutput(std::ostream& out) : out_(out) {}
  void Write(std::string_view bytes) {
    if (!out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
      ThrowLastError("cannot write ", kStandardOutputName);
  }
  void Commit() { FinishOutput(out_); }

 private:
  std::ostream& out_;
};

// Checks and encodes the source as its blocks come: its first line is the
// header line, the rest are body lines. No line is held whole: the header
// goes out as it comes, and only its last two characters, which select the
// key, are kept for the preamble that follows it; a body line is encoded
// piece by piece. What the format or the quiz cannot take stops the pack at
// the line and column where it stands: the reader stores a header only from
// its second character on as a full key selector, drops a CR in it, and turns
// a body character outside TAB and 32..126 into an asterisk; the first
// decoding step always runs, so a file needs at least one body line; the quiz
// reads no file past its bound; and a question whose answer is empty can
// never be answered. A last line without its line end is what a source cut
// short looks like (a writer killed while it wrote), so it is refused rather
// than packed as a set that lacks the rest.
class TPackStream {
 public:
  TPackStream(std::string source_name, std::uint32_t seed)
      : source_name_(std::move(source_name)), seed_(seed) {}

  void Feed(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t end = std::min(bytes.find('\n'), bytes.size());
      const std::string_view chars = bytes.substr(0, end);
      if (writer_) {
        AddBodyChars(chars);
      } else {
        AddHeaderChars(chars);
      }
      FollowAnswer(chars);
      if (end < bytes.size()) EndLine();
      CheckBound();
      bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
  }

  // The end of the source.
  void Finish() {
    if (!writer_) CheckHeader();
    if (!writer_ || (line_ == 2 && column_ == 0)) {
      throw Problem(2, 1, "the file needs at least one body line");
    }
    if (column_ > 0) {
      throw ProblemHere(
          "the last line has no line end, so the source may have been cut short (as "
          "a drill or a copy stopped part way leaves it); for a file made by hand, "
          "end its last line with a line end");
    }
  }

  // The packed bytes not yet taken.
  std::size_t Pending() const {
    return header_bytes_.size() + (writer_ ? writer_->Bytes().size() : 0);
  }
  template <typename TOutput>
  void MoveTo(TOutput& output) {
    taken_ += Pending();
    if (!header_bytes_.empty()) {
      output.Write(header_bytes_);
      header_bytes_.clear();
    }
    if (!writer_) return;
    output.Write(writer_->Bytes());
    writer_->ClearBytes();
  }

 private:
  TSourceProblem Problem(std::size_t line, std::size_t column, const std::string& what) const {
    return ProblemAt(source_name_, line, column, what);
  }
  // A problem where the next character of the source would stand.
  TSourceProblem ProblemHere(const std::string& what) const {
    return writer_ ? Problem(line_, column_ + 1, what) : Problem(1, header_length_ + 1, what);
  }

  // The line's line end: the header's starts the body.
  void EndLine() {
    if (backslash_seen_ && answer_length_ == 0) {
      throw ProblemHere(
          "the answer after the backslash is empty, so the question can never be answered");
    }
    backslash_seen_ = false;
    answer_length_ = 0;
    if (!writer_) return StartBody();
    writer_->AddLineEnd();
    ++line_;
    column_ = 0;
  }

  // A line that holds a backslash is a question, its answer what follows the
  // first one.
  void FollowAnswer(std::string_view chars) {
    if (!backslash_seen_) {
      const std::size_t backslash = chars.find('\\');
      if (backslash == std::string_view::npos) return;
      backslash_seen_ = true;
      chars.remove_prefix(backslash + 1);
    }
    answer_length_ += chars.size();
  }

  // The file the quiz reads is at most its bound, so a source whose packed
  // bytes pass it stops where they do.
  void CheckBound() const {
    if (taken_ + Pending() > scrambled::kMaxDataFileBytes) {
      throw ProblemHere("packed, the set would pass " +
                        std::to_string(scrambled::kMaxDataFileBytes >> 20) +
                        " MiB, the largest data file the quiz reads");
    }
  }

  void CheckHeader() const {
    if (header_length_ < 2) {
      throw Problem(1, 1,
                    "the header line needs at least 2 characters (its last two select the key)");
    }
  }

  // The header line's bytes are the file's first, as they are.
  void AddHeaderChars(std::string_view chars) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const std::string unfit = UnfitCharacter(true, static_cast<unsigned char>(chars[i]));
      if (!unfit.empty()) throw Problem(1, header_length_ + i + 1, unfit);
    }
    header_bytes_.append(chars);
    header_length_ += chars.size();
    key_selector_.append(chars.substr(chars.size() - std::min(chars.size(), std::size_t{2})));
    key_selector_ = scrambled::format::KeySelectorOf(key_selector_);
  }

  // The writer is given the key selector as the header, which selects the
  // same key and preamble, and writes only the line end of the header whose
  // bytes have already gone out.
  void StartBody() {
    CheckHeader();
    writer_.emplace(
        key_selector_,
        TLineFileWriter::Options{
            .seed = seed_, .length_byte = {}, .raw_header = scrambled::format::kHeaderLineEnd});
  }

  void AddBodyChars(std::string_view chars) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const std::string unfit = UnfitCharacter(false, static_cast<unsigned char>(chars[i]));
      if (!unfit.empty()) throw Problem(line_, column_ + i + 1, unfit);
    }
    chars_.assign(chars);
    writer_->AddChars(chars_);
    column_ += chars.size();
  }

  std::string source_name_;
  std::uint32_t seed_;
  // The header's bytes not yet taken, how many it has had, and its last two.
  std::string header_bytes_;
  std::size_t header_length_ = 0;
  std::string key_selector_;
  std::optional<TLineFileWriter> writer_;
  // The packed bytes handed to the output so far.
  std::uint64_t taken_ = 0;
  // Whether the line so far holds a backslash, and how many characters
  // have followed its first.
  bool backslash_seen_ = false;
  std::size_t answer_length_ = 0;
  // The body line being read, by its number in the source, and how many of
  // its characters have come so far.
  std::size_t line_ = 2;
  std::size_t column_ = 0;
  std::string chars_;
};

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  std::uint32_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

template <typename TOutput>
void PackInto(TSource& source, TPackStream& stream, TOutput& output) {
  for (std::string_view block = source.Next(); !block.empty(); block = source.Next()) {
    stream.Feed(block);
    if (stream.Pending() >= kWriteBlock) stream.MoveTo(output);
  }
  stream.Finish();
  stream.MoveTo(output);
  output.Commit();
}

// The file that out_name, or standard output for "-", is now, if any. Taken
// before the source is opened, which might get a closed standard output's
// descriptor.
std::optional<struct stat> OutputFile(const std::string& out_name) {
  struct stat status {};
  const bool exists = out_name == kStandardStream ? fstat(STDOUT_FILENO, &status) == 0
                                                  : stat(out_name.c_str(), &status) == 0;
  return exists ? std::optional(status) : std::nullopt;
}

// A pack into its own source would replace the source with the scrambled
// file, or read on into what it writes; standard input and output count by
// the file they are.
void RefuseOwnSource(const TSource& source, const std::string& out_name,
                     const std::optional<struct stat>& out_status) {
  const bool to_standard_output = out_name == kStandardStream;
  if (out_status && source.IsFile(*out_status)) {
    throw TSourceProblem(
        "ktw52-data: " +
        (to_standard_output ? std::string(kStandardOutputName) : QuotedName(out_name)) +
        " is the same file as the source " + source.Name() + "; it is left as it is");
  }
}

void PackFile(const std::string& source_name, const std::string& out_name, std::uint32_t seed,
              std::ostream& out) {
  const std::optional<struct stat> out_status = OutputFile(out_name);
  TSource source(source_name);
  RefuseOwnSource(source, out_name, out_status);
  TPackStream stream(source.Name(), seed);
  if (out_name == kStandardStream) {
    TStandardOutput output(out);
    PackInto(source, stream, output);
  } else {
    TReplacingFile output(out_name);
    PackInto(source, stream, output);
  }
}

}  // namespace

int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = std::string("usage: ") + kPackSynopsis + "\n";
  const TArguments parsed = ParseArguments(args, {{"--seed", true}});
  if (const auto answer = AnswerFirst(parsed, kPackSynopsis, out, err)) return *answer;
  std::uint32_t seed = TLineFileWriter::kDefaultSeed;
  if (const auto given = parsed.options.find("--seed"); given != parsed.options.end()) {
    const auto number = ParseSeed(given->second);
    if (!number) {
      err << "ktw52-data: --seed needs a number from 0 to 4294967295\n" << usage;
      return kExitError;
    }
    seed = *number;
  }
  const std::vector<std::string>& files = parsed.operands;
  if (files.size() != 2) {
    err << usage;
    return kExitError;
  }
  return RunReportingFailures(err, [&] {
    PackFile(files[0], files[1], seed, out);
    return kExitOk;
  });
}

}  // namespace ktw52data
