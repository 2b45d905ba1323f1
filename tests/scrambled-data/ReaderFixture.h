// A small fixture over real files in a private temporary folder: write bytes,
// read them back with FillMemoFromFile, look at lines, status and messages.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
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
  void SetUp() override {
    CD81pvn::SetMessageSink([this](const std::string& text) { messages_.push_back(text); });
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
    TReadResult result;
    messages_.clear();
    try {
      CD81pvn::FillMemoFromFile(store, path, result.status);
    } catch (const scrambled::InOutError& error) {
      result.error_code = error.Code();
    }
    result.lines = store.Lines();
    result.messages = messages_;
    return result;
  }

  TReadResult ReadBytes(const std::string& bytes) { return Read(WriteFile(bytes)); }

  // The messages shown since the last read or ClearMessages.
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 private:
  TTempFolder folder_;
  std::vector<std::string> messages_;
};
