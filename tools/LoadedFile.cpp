// One data file as the reader leaves it.
// SPDX-License-Identifier: MIT
#include "LoadedFile.h"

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
