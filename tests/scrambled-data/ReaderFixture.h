// A small fixture over real files in a private temporary folder: write bytes,
// read them back with FillMemoFromFile, look at lines, status and messages.
// Every read runs a second time on another thread, through TBackgroundFill,
// and the two reads must agree.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CD81pvn.h"
#include "RuntimeErrors.h"
#include "TempFolder.h"

struct TReadResult {
  std::vector<std::string> lines;
  std::uint16_t status = 0;
  std::vector<std::string> messages;
  std::optional<int> error_code;
};

class ReaderTest : public testing::Test {
 protected:
  // A background read holds its messages for the thread that finishes it.
  void SetUp() override {
    CD81pvn::SetMessageSink([this](const std::string& text) {
      EXPECT_EQ(std::this_thread::get_id(), test_thread_) << "a message from another thread";
      messages_.push_back(text);
    });
  }
  void TearDown() override { CD81pvn::SetMessageSink(nullptr); }

  std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }

  std::string WriteFile(const std::string& bytes, const std::string& name = "data.bin") {
    return folder_.Write(name, bytes);
  }

  // Reads path into a store that starts with one line of its own, so a test
  // can tell a store that was cleared from one that was not.
  TReadResult Read(const std::string& path) {
    scrambled::TStringLineStore store({"earlier line"});
    TReadResult result =
        ReadInto(store, [&path](scrambled::TLineStore& into, std::uint16_t& status) {
          CD81pvn::FillMemoFromFile(into, path, status);
        });
    result.lines = store.Lines();
    ExpectTheSameInTheBackground(path, result, store);
    return result;
  }

  TReadResult ReadBytes(const std::string& bytes) { return Read(WriteFile(bytes)); }

  // The messages shown since the last read or ClearMessages.
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 private:
  template <typename TStore, typename TFill>
  TReadResult ReadInto(TStore& store, TFill fill) {
    TReadResult result;
    messages_.clear();
    try {
      fill(store, result.status);
    } catch (const scrambled::InOutError& error) {
      result.error_code = error.Code();
    }
    result.messages = messages_;
    return result;
  }

  void ExpectTheSameInTheBackground(const std::string& path, const TReadResult& in_place,
                                    const scrambled::TLineStore& in_place_store) {
    scrambled::TBlockLineStore store;
    store.Add("earlier line");
    CD81pvn::TBackgroundFill fill(path);
    TReadResult result =
        ReadInto(store, [&fill](scrambled::TBlockLineStore& into, std::uint16_t& status) {
          fill.Finish(into, status);
        });
    EXPECT_EQ(StoredLines(store), StoredLines(in_place_store)) << "read in the background";
    EXPECT_EQ(result.status, in_place.status) << "read in the background";
    EXPECT_EQ(result.messages, in_place.messages) << "read in the background";
    EXPECT_EQ(result.error_code, in_place.error_code) << "read in the background";
    messages_ = in_place.messages;
  }

  // The lines as a store gives them back.
  static std::vector<std::string> StoredLines(const scrambled::TLineStore& store) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < store.Count(); ++i) lines.push_back(store.Line(i));
    return lines;
  }

  const std::thread::id test_thread_ = std::this_thread::get_id();
  TTempFolder folder_;
  std::vector<std::string> messages_;
};
