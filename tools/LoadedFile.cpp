// One data file as the reader leaves it.
// SPDX-License-Identifier: MIT
#include "LoadedFile.h"

namespace ktw52data {
namespace {

template <typename TSource>
TStreamedLoad Stream(const TSource& source, CD81pvn::TLineSink& sink) {
  TStreamedLoad load;
  CD81pvn::SetMessageSink([&load](const std::string& text) { load.messages.push_back(text); });
  try {
    load.last_line_ended = CD81pvn::ReadLineFile(source, sink, load.status).LastLineEnded;
  } catch (const scrambled::InOutError& error) {
    load.error = error;
  }
  CD81pvn::SetMessageSink(nullptr);
  return load;
}

}  // namespace

TStreamedLoad StreamLineFile(const std::string& file_name, CD81pvn::TLineSink& sink) {
  return Stream(file_name, sink);
}

TStreamedLoad StreamLineFile(int fd, CD81pvn::TLineSink& sink) { return Stream(fd, sink); }

TLoadedFile LoadLineFile(const std::string& file_name) {
  TLoadedFile load;
  CD81pvn::TStoreSink sink(load.store);
  static_cast<TStreamedLoad&>(load) = StreamLineFile(file_name, sink);
  return load;
}

std::string IoErrorText(const scrambled::InOutError& error) {
  const std::string code = "I/O error " + std::to_string(error.Code());
  return error.what() == code ? code : code + ": " + error.what();
}

}  // namespace ktw52data
