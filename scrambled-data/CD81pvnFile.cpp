// The reader's file access by POSIX calls: open or adopt, read ahead,
// refill, close.
// SPDX-License-Identifier: MIT
#include "CD81pvnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "RuntimeErrors.h"

namespace CD81pvn::detail {

namespace {

// The reader's file, held at module level with its read-ahead buffer.
// Reading ahead is safe because the decoder's end test asks whether every
// byte of the file has been consumed, not where the operating system's file
// position stands.
struct TOpenFile {
  int fd = -1;
  // A descriptor handed in by the caller stays open after the read.
  bool owned = false;
  // Allocated for each file and freed with it, never filled with zeros:
  // only the bytes the reads put in are looked at, and zeros first would
  // have a short file touch every page of the buffer, a page fault each
  // (the quiz's 22 KB question file 10 more than it needs).
  std::unique_ptr<std::uint8_t[]> buffer;
  std::size_t buffer_size = 0;
  // How many bytes the open read ahead into the buffer.
  std::size_t read_ahead = 0;
  // How many bytes of the file have been read, held to kMaxDataFileBytes.
  std::uint64_t bytes_read = 0;
  // The size of an opened regular file, as its open found it.
  std::uint64_t size = 0;
};

TOpenFile open_file;

[[noreturn]] void RaiseForErrno(int error_number, const std::string& file_name) {
  std::error_code ignored;
  const auto directory = std::filesystem::path(file_name).parent_path();
  const bool directory_exists =
      directory.empty() || std::filesystem::is_directory(directory, ignored);
  throw scrambled::InOutError::FromSystemError(error_number, directory_exists);
}

// Makes fd the open file; the reader closes it only if it opened it.
void Hold(int fd, bool owned) {
  open_file.fd = fd;
  open_file.owned = owned;
}

// No file held: neither descriptor nor buffer.
void HoldNone() {
  Hold(-1, false);
  open_file.bytes_read = 0;
  open_file.size = 0;
  open_file.buffer.reset();
  open_file.buffer_size = 0;
}

[[noreturn]] void ReleaseAndRaise(const scrambled::InOutError& error) {
  Release();
  throw error;
}

// A FIFO or a device may never end, or may block the first read until
// another program writes; a folder has no bytes. The reader takes none of
// them, as if access were refused, and reads no byte of them.
void RefuseUnless(bool readable) {
  if (!readable) ReleaseAndRaise(scrambled::InOutError(scrambled::kFileAccessDenied));
}

struct stat StatusOfHeldFile() {
  struct stat info {};
  if (::fstat(open_file.fd, &info) != 0) {
    ReleaseAndRaise(scrambled::InOutError::FromSystemError(errno, true));
  }
  return info;
}

// Reads ahead into a buffer of buffer_size bytes. A read failure here counts
// as a failed open, which leaves the caller's store as it was.
void ReadAhead(std::size_t buffer_size) {
  open_file.buffer_size = std::max<std::size_t>(buffer_size, 1);
  open_file.buffer = std::make_unique_for_overwrite<std::uint8_t[]>(open_file.buffer_size);
  try {
    open_file.read_ahead = FillBuffer();
  } catch (const scrambled::InOutError& error) {
    ReleaseAndRaise(error);
  }
}

}  // namespace

// A pipe or a file that grows while it is read is stopped at the bound as
// it reaches it; a regular file past it is refused at its open.
std::size_t FillBuffer() {
  for (;;) {
    const ssize_t count = ::read(open_file.fd, open_file.buffer.get(), open_file.buffer_size);
    if (count >= 0) {
      open_file.bytes_read += static_cast<std::uint64_t>(count);
      if (open_file.bytes_read > scrambled::kMaxDataFileBytes) {
        throw scrambled::InOutError(scrambled::kFileTooLarge);
      }
      return static_cast<std::size_t>(count);
    }
    if (errno != EINTR) throw scrambled::InOutError::FromSystemError(errno, true);
  }
}

void Release() {
  if (open_file.owned) ::close(open_file.fd);
  HoldNone();
}

void OpenForReading(const std::string& file_name, std::size_t buffer_size) {
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) RaiseForErrno(errno, file_name);
  Hold(fd, true);
  const struct stat info = StatusOfHeldFile();
  RefuseUnless(S_ISREG(info.st_mode));
  // Its size alone tells, so a huge file, sparse or not, costs no read.
  open_file.size = static_cast<std::uint64_t>(info.st_size);
  if (open_file.size > scrambled::kMaxDataFileBytes) {
    ReleaseAndRaise(scrambled::InOutError(scrambled::kFileTooLarge));
  }
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ReleaseAndRaise(scrambled::InOutError::FromSystemError(errno, true));
  }
  ReadAhead(buffer_size);
}

void AdoptForReading(int fd, std::size_t buffer_size) {
  Hold(fd, false);
  const mode_t mode = StatusOfHeldFile().st_mode;
  RefuseUnless(S_ISREG(mode) || S_ISFIFO(mode));
  ReadAhead(buffer_size);
}

void Close() {
  const bool owned = open_file.owned;
  const int fd = open_file.fd;
  HoldNone();
  if (owned && ::close(fd) != 0) throw scrambled::InOutError::FromSystemError(errno, true);
}

std::uint64_t OpenedFileSize() { return open_file.size; }

std::uint8_t* ReadAheadBuffer() { return open_file.buffer.get(); }

std::size_t ReadAheadLength() { return open_file.read_ahead; }

}  // namespace CD81pvn::detail
