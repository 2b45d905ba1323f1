// The two errors of the runtime that the data-file units raise: the range
// error of checked arithmetic and the I/O error of checked file input.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace scrambled {

// Raised where a checked arithmetic step leaves its range. It always carries
// the same message, "Range check error".
class RangeError final : public std::runtime_error {
 public:
  RangeError();
};

// Raised by every failing file request. Code is the runtime's error number:
// 2 to 5 for the operating system's "not found", "invalid name", "no handle"
// and "access denied", 100 for a read past the end, 27 for a data file past
// the largest the reader takes, otherwise the operating system's own error
// number; the message is the fixed text for that code.
class InOutError final : public std::runtime_error {
 public:
  // The error of one of the runtime's own codes, with its fixed message.
  explicit InOutError(int code);

  // The error for a failed open, read or close that set errno to
  // error_number. A missing file is 2, a missing or unusable directory on the
  // way 3. A number the runtime does not map keeps its own "I/O error N"
  // message even where it equals one of the runtime's codes (EIO is 5 on
  // Linux, but a failing disk is not a refused permission).
  static InOutError FromSystemError(int error_number, bool directory_exists);

  int Code() const { return code_; }

  // The message the runtime gives for an error code.
  static std::string MessageFor(int code);

 private:
  InOutError(int code, const std::string& message);

  int code_;
};

// The most bytes the reader reads of one data file. No real set comes near
// it (the 30,000 questions the quiz was measured with take 2 MB), and the
// quiz reads it in a small part of a second, so a hostile file, sparse or
// endless, costs no more before the window shows.
inline constexpr std::uint64_t kMaxDataFileBytes = std::uint64_t{16} << 20;

// Runtime error numbers that the reader raises itself.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kReadBeyondEndOfFile = 100;
// A data file longer than any the quiz reads (kMaxFileBytes of CD81pvn): the
// operating system's own number for a file too large.
inline constexpr int kFileTooLarge = 27;

}  // namespace scrambled
