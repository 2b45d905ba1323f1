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

// Writes a new file beside the file that name leads to (made at the first
// Write) and puts it in that file's place in Commit. When name is a symbolic
// link, the link stays and the file it leads to, through any chain of links,
// is replaced, as "sed -i --follow-symlinks" does. The new file keeps the
// mode of the file it replaces; a new name gets 0644 less the umask.
//
// The new file is made without a name (O_TMPFILE) where the file system
// allows it, so nothing of it is left if the process dies, by SIGKILL
// included; Commit links it to a temporary name and renames that over the
// file at once, so a stray name can exist only between those two calls.
// Where the file system has no unnamed files, or the process cannot reach
// its own descriptors as files (see SetDescriptorFolder), it is made under a
// temporary name beside the file from the start. A temporary name is hidden
// and no longer than the name of the file it replaces (or 7 characters beside
// a shorter one), so any name the folder takes can be replaced.
//
// Every failing call throws std::system_error with its error number and what
// it was doing to name, and a temporary name is removed: by the destructor
// when Commit has not succeeded, and by a handler when SIGINT, SIGTERM, SIGHUP
// or SIGQUIT ends the process, which then ends by that signal as it would have
// without the handler. While the object lives SIGXFSZ is ignored, so going
// past a file-size limit fails the write instead of ending the process. One
// object at a time per process; the destructor puts the signal actions back.
// Where the process's open descriptors are files, each named by its number,
// for linking an unnamed file into place: the kernel's /proc/self/fd. Where
// it is missing, as in a chroot without /proc, every new file is named from
// the start. A test points it elsewhere to take that path on a file system
// that has unnamed files. Gives the folder it replaces.
std::string SetDescriptorFolder(std::string folder);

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
  void LinkUnnamed();
  // The path by which fd_ is linked into place.
  std::string DescriptorPath() const;
  void Forget();
  mode_t ModeForName() const;
  void SyncFolder() const;

  // name_ as the user gave it, for the messages; target_ the file that it
  // leads to, the one replaced.
  std::string name_;
  std::string target_;
  std::string temp_name_;
  int fd_ = -1;
  // Whether fd_ is a file without a name.
  bool unnamed_ = false;
  std::array<struct sigaction, 5> saved_actions_{};
};

}  // namespace ktw52data
