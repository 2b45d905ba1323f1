// Fuzz target for the line-file reader: any bytes as a data file.
// Beyond "no crash, no bad read", it checks what every load must leave
// behind, working out the header line from the bytes on its own.
// SPDX-License-Identifier: MIT
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CD81pvn.h"
#include "LineStore.h"
#include "RuntimeErrors.h"

namespace {

// No line the reader stores can hold a CR (the header drops it, the body
// ends its line on it), so this line can only be left from before the load.
constexpr const char* kEarlierLine = "line from\rbefore the load";

// What one call of FillMemoFromFile left behind.
struct TLoad {
  std::vector<std::string> lines;
  std::uint16_t status = 0;
  std::optional<int> error_code;
  std::vector<std::string> messages;

  bool operator==(const TLoad&) const = default;
};

// The header line as the reader must store it, read from the bytes by the
// header rules alone: a CR swallows the byte after it, and only an LF there
// makes a line end; an LF anywhere else is kept and ends the line.
struct THeaderScan {
  std::optional<std::string> header;  // nothing when the bytes end first
  bool bad_line_end = false;          // a CR followed by a byte other than LF
};

THeaderScan ScanHeader(const std::uint8_t* data, std::size_t size) {
  THeaderScan scan;
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t byte = data[i];
    if (byte == '\r') {
      if (++i == size) break;
      byte = data[i];
      if (byte != '\n') scan.bad_line_end = true;
    } else {
      text.push_back(static_cast<char>(byte));
    }
    if (byte == '\n') {
      scan.header = text;
      break;
    }
  }
  return scan;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fill_memo_fuzz: broken: %s\n", what);
  std::abort();
}

bool IsBodyLineChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code == '\t' || code == '\n' || (code >= 32 && code <= 126);
}

// A range error or any other exception is a fault; it is left to end the
// run so that libFuzzer saves the input.
TLoad Load(const std::string& path) {
  TLoad load;
  CD81pvn::SetMessageSink([&load](const std::string& text) { load.messages.push_back(text); });
  scrambled::TStringLineStore store({kEarlierLine});
  try {
    CD81pvn::FillMemoFromFile(store, path, load.status);
  } catch (const scrambled::InOutError& error) {
    load.error_code = error.Code();
  }
  CD81pvn::SetMessageSink(nullptr);
  load.lines = store.Lines();
  return load;
}

// The input goes into an in-memory file, which the reader opens by name
// through /proc like any file on disk; a disk file would spend most of the
// run on truncating.
class TMemoryFile {
 public:
  TMemoryFile() : fd_(memfd_create("fill_memo_fuzz", 0)) {
    Require(fd_ >= 0, "an in-memory file could be made");
  }
  void Write(const std::uint8_t* data, std::size_t size) const {
    // Cut to size after writing, so the file's pages are reused, not freed.
    Require(pwrite(fd_, data, size, 0) == static_cast<ssize_t>(size) &&
                ftruncate(fd_, static_cast<off_t>(size)) == 0,
            "the input could be written to its file");
  }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TMemoryFile file;
  file.Write(data, size);
  const TLoad load = Load(file.Path());
  const THeaderScan scan = ScanHeader(data, size);

  Require(load.status <= 3, "the status word is 0 to 3");
  // The file opened, so the only I/O error left is running out of bytes.
  Require(!load.error_code || *load.error_code == scrambled::kReadBeyondEndOfFile,
          "the only I/O error of a readable regular file is 100");
  Require(!load.lines.empty() || load.error_code, "a load that returns holds its header line");
  Require(load.lines.empty() || load.lines[0] != kEarlierLine, "the store was cleared");

  if (scan.header) {
    Require(!load.lines.empty() && load.lines[0] == *scan.header,
            "line 0 is the header line whenever the header was read");
    // The key selector is the header's last two characters; only a shorter
    // one is reported, and no key of the table is too short.
    const std::vector<std::string> messages =
        scan.header->size() < 2 ? std::vector<std::string>{CD81pvn::kSelectorProblemMessage}
                                : std::vector<std::string>{};
    Require(load.messages == messages, "only a short key selector shows a message");
    // Later problems may overwrite the header's status, never clear it.
    Require(scan.bad_line_end ? load.status != 0 : load.status != 1,
            "status 1 stands for a bad header line end and only for that");
  } else {
    Require(load.error_code.has_value(), "a file without a complete header line raises");
    Require(load.lines.empty(), "a file cut in its header leaves the store empty");
    Require(load.messages.empty(), "no key is set up before the header is read");
    Require(load.status == (scan.bad_line_end ? 1 : 0),
            "a cut header keeps the status its bytes set");
  }
  for (std::size_t i = 1; i < load.lines.size(); ++i) {
    for (const char c : load.lines[i]) {
      Require(IsBodyLineChar(c), "a body line holds only TAB, LF and 32 to 126");
    }
  }

  // The reader keeps its state at module level, and the run's previous input
  // was read just before this one: a second read of the same file must give
  // exactly the same, or something carried over from one file to the next.
  Require(Load(file.Path()) == load, "a second read of the same file gives the same");
  return 0;
}
