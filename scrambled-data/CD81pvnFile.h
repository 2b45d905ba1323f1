// The file access of CD81pvn's reader, apart from its tables and decoder:
// one file at a time, opened or adopted, read ahead and refilled by POSIX
// calls into a buffer held at module level, then closed.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace CD81pvn::detail {

// Opens file_name for reading and reads ahead into a buffer of buffer_size
// bytes (at least 1). Never waits for a FIFO's writer; anything but a
// regular file is refused as "File access denied" before a byte of it is
// read. Throws scrambled::InOutError, with the file then closed again, when
// the open, the check or the first read fails.
void OpenForReading(const std::string& file_name, std::size_t buffer_size);

// The same for a descriptor the caller has opened, which may also be a pipe;
// the reader never closes it.
void AdoptForReading(int fd, std::size_t buffer_size);

// The size of the file the last OpenForReading opened, in bytes.
std::uint64_t OpenedFileSize();

// The read-ahead buffer and how many bytes the open put into it.
std::uint8_t* ReadAheadBuffer();
std::size_t ReadAheadLength();

// Reads the next piece of the file into the buffer, from its start, and
// returns its length, 0 when the file has no byte left. Retries a read that a
// signal interrupted; throws scrambled::InOutError when a read fails.
std::size_t FillBuffer();

// Lets go of the file after an error: closes it if the reader opened it, and
// ignores a failing close, since an error is already on its way.
void Release();

// Lets go of the file after a whole read: closes it if the reader opened it,
// and throws scrambled::InOutError when that close fails.
void Close();

}  // namespace CD81pvn::detail
