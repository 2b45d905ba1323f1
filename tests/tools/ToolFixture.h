// A fixture for the data tool's commands: a private temporary folder, files
// in it, and a way to run a command in-process and see what it printed.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "TempFolder.h"

struct TRun {
  int exit_status;
  std::string out;
  std::string err;
};

class ToolTest : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    return folder_.Write(name, bytes);
  }
  std::string ReadFile(const std::string& name) const { return folder_.Read(name); }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  using TCommand = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  TRun Run(TCommand command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
  }
  TRun Pack(const std::vector<std::string>& args) { return Run(ktw52data::Pack, args); }
  TRun Unpack(const std::vector<std::string>& args) { return Run(ktw52data::Unpack, args); }

 private:
  TTempFolder folder_;
};
