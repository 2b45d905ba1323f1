// The runtime's range and I/O errors and the mapping of system errors onto them.
// SPDX-License-Identifier: MIT
#include "RuntimeErrors.h"

#include <cerrno>

namespace scrambled {

RangeError::RangeError() : std::runtime_error("Range check error") {}

InOutError::InOutError(int code) : InOutError(code, MessageFor(code)) {}

InOutError::InOutError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

std::string InOutError::MessageFor(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kInvalidFilename:
      return "Invalid filename";
    case kTooManyOpenFiles:
      return "Too many open files";
    case kFileAccessDenied:
      return "File access denied";
    case kReadBeyondEndOfFile:
      return "Read beyond end of file";
    case kFileTooLarge:
      return "File too large: a data file holds at most " +
             std::to_string(kMaxDataFileBytes >> 20) + " MiB";
    default:
      return "I/O error " + std::to_string(code);
  }
}

InOutError InOutError::FromSystemError(int error_number, bool directory_exists) {
  switch (error_number) {
    case ENOENT:
      // The same errno stands for "no such file" and "no such directory on
      // the way"; the runtime tells the two apart.
      return InOutError(directory_exists ? kFileNotFound : kInvalidFilename);
    case ENOTDIR:
    case ENAMETOOLONG:
      return InOutError(kInvalidFilename);
    case EMFILE:
    case ENFILE:
      return InOutError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
      return InOutError(kFileAccessDenied);
    default:
      return InOutError(error_number, "I/O error " + std::to_string(error_number));
  }
}

}  // namespace scrambled
