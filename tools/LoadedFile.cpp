// One data file as the reader leaves it.
// SPDX-License-Identifier: MIT
#include "LoadedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace ktw52data {
namespace {

// The reader's messages go to standard error again however the read ends.
class TMessagesCaught {
 public:
  explicit TMessagesCaught(std::vector<std::string>& messages) {
    CD81pvn::SetMessageSink([&messages](const std::string& text) { messages.push_back(text); });
  }
  ~TMessagesCaught() { CD81pvn::SetMessageSink(nullptr); }
  TMessagesCaught(const TMessagesCaught&) = delete;
  TMessagesCaught& operator=(const TMessagesCaught&) = delete;
};

template <typename TSource>
TStreamedLoad Stream(const TSource& source, CD81pvn::TLineSink& sink) {
  TStreamedLoad load;
  TMessagesCaught caught(load.messages);
  try {
    load.last_line_ended = CD81pvn::ReadLineFile(source, sink, load.status).LastLineEnded;
  } catch (const scrambled::InOutError& error) {
    load.error = error;
  }
  return load;
}

// The store's sink, which also counts each line's characters.
class TMeasuredLines final : public CD81pvn::TLineSink {
 public:
  explicit TMeasuredLines(TLoadedFile& load) : store_(load.store), lengths_(load.lengths) {}
  void AddPart(std::string_view chars) override {
    length_ += chars.size();
    store_.AddPart(chars);
  }
  void Add(const std::string& line) override {
    lengths_.push_back(length_ + line.size());
    length_ = 0;
    store_.Add(line);
  }

 private:
  CD81pvn::TStoreSink store_;
  std::vector<std::size_t>& lengths_;
  std::size_t length_ = 0;
};

}  // namespace

TStreamedLoad StreamLineFile(const std::string& file_name, CD81pvn::TLineSink& sink) {
  return Stream(file_name, sink);
}

TStreamedLoad StreamLineFile(int fd, CD81pvn::TLineSink& sink) { return Stream(fd, sink); }

// The reader tells a missing file from a missing folder on the way, as the
// runtime does; so does this open, the reader's own but for the descriptor
// it leaves open.
TDataFile::TDataFile(const std::string& file_name) {
  const int fd = open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    std::error_code ignored;
    const auto folder = std::filesystem::path(file_name).parent_path();
    open_error_ = scrambled::InOutError::FromSystemError(
        error, folder.empty() || std::filesystem::is_directory(folder, ignored));
    return;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    open_error_ = scrambled::InOutError::FromSystemError(errno, true);
  } else if (!S_ISREG(status.st_mode)) {
    // A FIFO or a device may block or never end, and a folder has no bytes.
    open_error_ = scrambled::InOutError(scrambled::kFileAccessDenied);
  } else if (static_cast<std::uint64_t>(status.st_size) > scrambled::kMaxDataFileBytes) {
    open_error_ = scrambled::InOutError(scrambled::kFileTooLarge);
  } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    open_error_ = scrambled::InOutError::FromSystemError(errno, true);
  } else {
    fd_ = fd;
    return;
  }
  close(fd);
}

TDataFile::~TDataFile() {
  if (fd_ >= 0) close(fd_);
}

TStreamedLoad TDataFile::Stream(CD81pvn::TLineSink& sink) {
  TStreamedLoad load;
  if (open_error_) {
    load.error = open_error_;
  } else if (lseek(fd_, 0, SEEK_SET) != 0) {
    load.error = scrambled::InOutError::FromSystemError(errno, true);
  } else {
    load = StreamLineFile(fd_, sink);
  }
  return load;
}

TLoadedFile LoadLineFile(const std::string& file_name) {
  TLoadedFile load;
  TMeasuredLines sink(load);
  static_cast<TStreamedLoad&>(load) = StreamLineFile(file_name, sink);
  return load;
}

std::string IoErrorText(const scrambled::InOutError& error) {
  const std::string code = "I/O error " + std::to_string(error.Code());
  return error.what() == code ? code : code + ": " + error.what();
}

}  // namespace ktw52data
