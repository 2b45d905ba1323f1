// ktw52-data pack: plain text source to scrambled line file. The source is
// read, checked and encoded in large blocks, and the packed bytes go out as
// they come, so memory stays the same whatever the size of the source.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "CD81pvn.h"
#include "Commands.h"
#include "LineFileWriter.h"
#include "ReplacingFile.h"
#include "SourceFile.h"

namespace ktw52data {
namespace {

// How many packed bytes are gathered before they are written out.
constexpr std::size_t kWriteBlock = 1024 * 1024;

// Stops a pack where the source holds what the format cannot; the message
// names the source, the line and the column.
class TSourceProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The packed file on standard output. Bytes written cannot be taken back,
// so a source found faulty part way leaves what came before it there.
class TStandardOutput {
 public:
  explicit TStandardOutput(std::ostream& out) : out_(out) {}
  void Write(std::string_view bytes) {
    if (!out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
      ThrowLastError("cannot write ", kName);
  }
  void Commit() {
    if (!out_.flush()) ThrowLastError("cannot write ", kName);
  }

 private:
  inline static const std::string kName = "standard output";
  std::ostream& out_;
};

// A character of a body line is one the reader gives back as it is; CR and LF
// would make a line end of it.
bool IsBodyChar(unsigned char c) { return c != '\r' && c != '\n' && CD81pvn::IsTextChar(c); }

// Checks and encodes the source as its blocks come: its first line is the
// header line, the rest are body lines; a last line without a line end gets
// one. What the format cannot hold stops the pack at the line and column
// where it stands: the reader stores a header only from its second character
// on as a full key selector, drops a CR in it, and turns a body character
// outside TAB and 32..126 into an asterisk. The first decoding step always
// runs, so a file needs at least one body line.
class TPackStream {
 public:
  TPackStream(std::string source_name, std::uint32_t seed)
      : source_name_(std::move(source_name)), seed_(seed) {}

  void Feed(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t end = std::min(bytes.find('\n'), bytes.size());
      if (writer_) {
        AddBodyChars(bytes.substr(0, end));
      } else {
        header_.append(bytes.substr(0, end));
      }
      if (end == bytes.size()) return;
      if (writer_) {
        writer_->AddLineEnd();
        ++line_;
        column_ = 0;
      } else {
        StartBody();
      }
      bytes.remove_prefix(end + 1);
    }
  }

  // The end of the source.
  void Finish() {
    if (!writer_) CheckHeader();
    if (!writer_ || (line_ == 2 && column_ == 0)) {
      throw Problem(2, 1, "the file needs at least one body line");
    }
    if (column_ > 0) writer_->AddLineEnd();
  }

  // The packed bytes not yet taken.
  std::size_t Pending() const { return writer_ ? writer_->Bytes().size() : 0; }
  template <typename TOutput>
  void MoveTo(TOutput& output) {
    if (!writer_) return;
    output.Write(writer_->Bytes());
    writer_->ClearBytes();
  }

 private:
  TSourceProblem Problem(std::size_t line, std::size_t column, const std::string& what) const {
    return TSourceProblem(source_name_ + ":" + std::to_string(line) + ":" + std::to_string(column) +
                          ": " + what);
  }

  void CheckHeader() const {
    if (header_.size() < 2) {
      throw Problem(1, 1,
                    "the header line needs at least 2 characters (its last two select the key)");
    }
    if (const auto cr = header_.find('\r'); cr != std::string::npos) {
      throw Problem(1, cr + 1, "a CR cannot stand in the header line");
    }
  }

  void StartBody() {
    CheckHeader();
    writer_.emplace(header_,
                    TLineFileWriter::Options{.seed = seed_, .length_byte = {}, .raw_header = {}});
  }

  void AddBodyChars(std::string_view chars) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const auto c = static_cast<unsigned char>(chars[i]);
      if (!IsBodyChar(c)) {
        throw Problem(
            line_, column_ + i + 1,
            "character " + ByteText(c) + " cannot stand in a body line (TAB and 32 to 126 only)");
      }
    }
    chars_.assign(chars);
    writer_->AddChars(chars_);
    column_ += chars.size();
  }

  std::string source_name_;
  std::uint32_t seed_;
  std::string header_;
  std::optional<TLineFileWriter> writer_;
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

void PackFile(const std::string& source_name, const std::string& out_name, std::uint32_t seed,
              std::ostream& out) {
  TSource source(source_name);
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
  std::vector<std::string> files;
  std::uint32_t seed = TLineFileWriter::kDefaultSeed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed") {
      const auto parsed = i + 1 < args.size() ? ParseSeed(args[i + 1]) : std::nullopt;
      if (!parsed) {
        err << "ktw52-data: --seed needs a number from 0 to 4294967295\n" << usage;
        return kExitError;
      }
      seed = *parsed;
      ++i;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    err << usage;
    return kExitError;
  }
  try {
    PackFile(files[0], files[1], seed, out);
  } catch (const TSourceProblem& problem) {
    err << problem.what() << '\n';
    return kExitError;
  } catch (const std::system_error& failure) {
    err << "ktw52-data: " << failure.what() << " (error " << failure.code().value() << ")\n";
    return kExitError;
  }
  return kExitOk;
}

}  // namespace ktw52data
