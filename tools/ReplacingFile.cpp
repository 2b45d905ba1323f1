// A file that takes its name only once it is complete and on disk.
// SPDX-License-Identifier: MIT
#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "CommandIo.h"

namespace ktw52data {
namespace {

// The signals a pack is commonly stopped by, which end the process by
// default; SIGXFSZ, last, is ignored instead.
constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};

// The temporary file for the handler to remove. It is set and cleared only
// while the ending signals are held back, together with the file's making
// and its removal or rename, so the handler never removes a file of that
// name that is not ours.
const char* volatile g_temp_name = nullptr;

// Installed to run once: the signal raised again gets its default action
// when the handler returns, so the process ends with the status it would
// have had without the handler.
void RemoveTempAndEnd(int signal_number) {
  if (const char* name = g_temp_name) unlink(name);
  raise(signal_number);
}

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, signal_number);
  return set;
}

class TEndingSignalsHeld {
 public:
  TEndingSignalsHeld() {
    const sigset_t set = EndingSignals();
    sigprocmask(SIG_BLOCK, &set, &saved_);
  }
  ~TEndingSignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  TEndingSignalsHeld(const TEndingSignalsHeld&) = delete;
  TEndingSignalsHeld& operator=(const TEndingSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// The file that name leads to: name itself, or the end of its chain of
// symbolic links, each relative one taken from the folder of the link. A link
// to a file that does not exist yet leads to that new file.
std::string FollowLinks(const std::string& name) {
  std::filesystem::path path = name;
  // As many links as the system follows when it opens a path.
  constexpr int kMaxLinks = 40;
  for (int followed = 0;; ++followed) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path.string();
    if (followed == kMaxLinks) {
      errno = ELOOP;
      ThrowLastError("cannot follow the links of ", name);
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) {
      errno = error.value();
      ThrowLastError("cannot follow the links of ", name);
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Where the process's open descriptors are files, for linking an unnamed
// file into place.
std::string g_descriptor_folder = "/proc/self/fd";

// How many random names are tried before a folder is taken to have no free
// one; each try fails only where a file of that name exists.
constexpr int kTempNameTries = 100;

// A name beside path for the new file, hidden and no longer than path's own
// name, so that any name the folder takes has a temporary one too: a dot,
// path's name less its last seven characters, six random letters, as mkstemp
// makes them. A name shorter than seven gives the seven of the dot and the
// letters alone.
std::string TempNameFor(const std::string& path) {
  static std::mt19937 random(std::random_device{}());
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kRandomLetters = 6;
  const std::filesystem::path whole = path;
  const std::string base = whole.filename().string();
  const std::size_t kept = base.size() > kRandomLetters + 1 ? base.size() - kRandomLetters - 1 : 0;
  std::string name = "." + base.substr(0, kept);
  for (std::size_t i = 0; i < kRandomLetters; ++i) {
    name += kLetters[random() % (sizeof kLetters - 1)];
  }
  return (whole.parent_path() / name).string();
}

}  // namespace

std::string SetDescriptorFolder(std::string folder) {
  return std::exchange(g_descriptor_folder, std::move(folder));
}

TReplacingFile::TReplacingFile(std::string name)
    : name_(std::move(name)), target_(FollowLinks(name_)) {
  struct sigaction remove_temp {};
  remove_temp.sa_handler = RemoveTempAndEnd;
  remove_temp.sa_mask = EndingSignals();
  remove_temp.sa_flags = SA_RESETHAND;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &saved_actions_[i]);
    // A signal the process was started to ignore stays ignored.
    if (saved_actions_[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], kSignals[i] == SIGXFSZ ? &ignore : &remove_temp, nullptr);
  }
}

TReplacingFile::~TReplacingFile() {
  if (fd_ >= 0) close(fd_);
  {
    TEndingSignalsHeld held;
    if (!temp_name_.empty()) unlink(temp_name_.c_str());
    Forget();
  }
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &saved_actions_[i], nullptr);
}

void TReplacingFile::Write(std::string_view bytes) {
  if (fd_ < 0) Create();
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowLastError("cannot write ", name_);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TReplacingFile::Commit() {
  if (fd_ < 0) Create();
  if (fchmod(fd_, ModeForName()) != 0) ThrowLastError("cannot set the mode of ", name_);
  if (fsync(fd_) != 0) ThrowLastError("cannot sync ", name_);
  if (!unnamed_ && close(std::exchange(fd_, -1)) != 0) ThrowLastError("cannot write ", name_);
  {
    TEndingSignalsHeld held;
    if (unnamed_) LinkUnnamed();
    if (std::rename(temp_name_.c_str(), target_.c_str()) != 0)
      ThrowLastError("cannot replace ", name_);
    Forget();
  }
  // The bytes are on disk since the sync; a failing close still says that
  // something went wrong with the file.
  if (unnamed_ && close(std::exchange(fd_, -1)) != 0) ThrowLastError("cannot write ", name_);
  SyncFolder();
}

void TReplacingFile::Create() {
  fd_ = open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    // An unnamed file is linked into place through its descriptor's path;
    // without it (no /proc in a chroot) the file could never get its name,
    // so the named file is made instead, before a byte is written.
    if (access(DescriptorPath().c_str(), F_OK) == 0) {
      unnamed_ = true;
      return;
    }
    close(std::exchange(fd_, -1));
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    // Those are the errors of a file system, or a kernel, without unnamed
    // files; any other error, such as a missing folder, is the caller's.
    ThrowLastError("cannot create a file beside ", name_);
  }
  TEndingSignalsHeld held;
  for (int tries = 0;; ++tries) {
    std::string temp_name = TempNameFor(target_);
    fd_ = open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      temp_name_ = std::move(temp_name);
      g_temp_name = temp_name_.c_str();
      return;
    }
    if (errno != EEXIST || tries == kTempNameTries) {
      ThrowLastError("cannot create a file beside ", name_);
    }
  }
}

// Gives the unnamed file a temporary name beside the file it replaces; called
// with the ending signals held, right before the rename.
void TReplacingFile::LinkUnnamed() {
  const std::string self = DescriptorPath();
  for (int tries = 0;; ++tries) {
    std::string temp_name = TempNameFor(target_);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp_name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp_name_ = std::move(temp_name);
      g_temp_name = temp_name_.c_str();
      return;
    }
    if (errno != EEXIST || tries == kTempNameTries) ThrowLastError("cannot replace ", name_);
  }
}

std::string TReplacingFile::DescriptorPath() const {
  return g_descriptor_folder + "/" + std::to_string(fd_);
}

void TReplacingFile::Forget() {
  g_temp_name = nullptr;
  temp_name_.clear();
}

mode_t TReplacingFile::ModeForName() const {
  struct stat existing {};
  if (stat(target_.c_str(), &existing) == 0) return existing.st_mode & 07777;
  if (errno != ENOENT) ThrowLastError("cannot read the mode of ", name_);
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

void TReplacingFile::SyncFolder() const {
  const int fd = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowLastError("cannot sync the folder of ", name_);
  const int synced = fsync(fd);
  const int error = errno;
  close(fd);
  if (synced != 0) {
    throw std::system_error(error, std::generic_category(),
                            "cannot sync the folder of " + QuotedName(name_));
  }
}

}  // namespace ktw52data
