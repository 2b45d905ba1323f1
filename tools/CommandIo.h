// What every command of ktw52-data does with its input and output alike: a
// failed system call raised with what was being done to which file, names
// shown as a terminal can take them, the results' last flush, and the one
// place where a command's failure becomes its message and exit status.
// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace ktw52data {

inline constexpr int kExitOk = 0;
// The command ran and found a problem: a load with a problem status, a
// broken content rule, a remark group that could not be read.
inline constexpr int kExitProblem = 1;
inline constexpr int kExitError = 2;

// The name the commands give standard output in their messages.
inline constexpr char kStandardOutputName[] = "standard output";

// A file name as every message shows it. A name a terminal shows as it is,
// printable UTF-8 included ("Küche.bin"), stays as it is; one that holds a
// control character, a character that is not printable or bytes that are not
// UTF-8 is quoted as coreutils quotes names in its messages: in single quotes,
// with each run of such bytes in $'...' escapes (ESC [31mx becomes
// ''$'\033''[31mx'), so that the message stays on one line, sets off no
// terminal sequence and can be pasted back into a shell. The empty name shows
// as ''.
std::string QuotedName(std::string_view name);

// Content of a file (a header, a code, an answer, a caption) as a message
// shows it: in double quotes when a terminal shows it as it is ("PK WND"),
// else quoted as a name is (see QuotedName), so that no byte of a file can
// set off a terminal sequence while a command reports on it. Where a message
// shows content without quotes, a word or an example, it goes through
// QuotedName itself.
std::string QuotedText(std::string_view text);

// Throws std::system_error with errno, read before anything else can change
// it, and the message doing + the quoted name ("cannot write " and the
// file's name).
[[noreturn]] void ThrowLastError(const char* doing, const std::string& name);

// Flushes out, the command's results, and throws std::system_error ("cannot
// write standard output") when that or an earlier write to it failed.
void FinishOutput(std::ostream& out);

// A fault of a command's input that its message, complete as it stands,
// tells: a source the format cannot hold, a file a command cannot take.
class TSourceProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure as every command tells it, on one line: "ktw52-data: cannot write
// standard output: No space left on device (error 28)". Gives the exit status.
int ReportFailure(const std::system_error& failure, std::ostream& err);

// Runs body, the part of a command that reads and writes, and gives the exit
// status it returns; a TSourceProblem or std::system_error it throws is told
// on err in one line instead, and gives kExitError.
template <typename TBody>
int RunReportingFailures(std::ostream& err, TBody&& body) {
  try {
    return body();
  } catch (const TSourceProblem& problem) {
    err << problem.what() << '\n';
    return kExitError;
  } catch (const std::system_error& failure) {
    return ReportFailure(failure, err);
  }
}

}  // namespace ktw52data
