// A file that takes its name only once it is complete and on disk, so that
// whatever stops the writing, the file of that name keeps its old bytes.
// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <array>
#include <string>
#include <string_view>

namespace ktw52data {

// Throws std::system_error with errno, read before anything else can change
// it, and the message doing + name ("cannot write " and the file's name).
[[noreturn]] void ThrowLastError(const char* doing, const std::string& name);

// Writes under a temporary name beside name (made at the first Write) and
// renames the temporary file over name in Commit. The new file keeps the
// mode of the file it replaces; a new name gets 0644 less the umask.
//
// Every failing call throws std::system_error with its error number and what
// it was doing to name, and the temporary file is removed: by the destructor
// when Commit has not succeeded, and by a handler when SIGINT, SIGTERM or
// SIGHUP ends the process, which then ends by that signal as it would have
// without the handler. While the object lives SIGXFSZ is ignored, so going
// past a file-size limit fails the write instead of ending the process. One
// object at a time per process; the destructor puts the signal actions back.
class TReplacingFile {
 public:
  explicit TReplacingFile(std::string name);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  void Write(std::string_view bytes);
  // Sets the mode, syncs the file, renames it over name, then syncs the
  // folder, so the new name survives a power cut.
  void Commit();

 private:
  void Create();
  void Forget();
  mode_t ModeForName() const;
  void SyncFolder() const;

  std::string name_;
  std::string temp_name_;
  int fd_ = -1;
  std::array<struct sigaction, 4> saved_actions_{};
};

}  // namespace ktw52data
