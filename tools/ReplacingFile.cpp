// A file that takes its name only once it is complete and on disk.
// SPDX-License-Identifier: MIT
#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace ktw52data {
namespace {

// The signals a pack is commonly stopped by, which end the process by
// default; SIGXFSZ, last, is ignored instead.
constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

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
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal_number);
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

}  // namespace

void ThrowLastError(const char* doing, const std::string& name) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), doing + name);
}

TReplacingFile::TReplacingFile(std::string name) : name_(std::move(name)) {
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
  if (close(std::exchange(fd_, -1)) != 0) ThrowLastError("cannot write ", name_);
  {
    TEndingSignalsHeld held;
    if (std::rename(temp_name_.c_str(), name_.c_str()) != 0)
      ThrowLastError("cannot replace ", name_);
    Forget();
  }
  SyncFolder();
}

void TReplacingFile::Create() {
  std::string temp_name = name_ + ".XXXXXX";
  TEndingSignalsHeld held;
  fd_ = mkostemp(temp_name.data(), O_CLOEXEC);
  if (fd_ < 0) ThrowLastError("cannot create a file beside ", name_);
  temp_name_ = std::move(temp_name);
  g_temp_name = temp_name_.c_str();
}

void TReplacingFile::Forget() {
  g_temp_name = nullptr;
  temp_name_.clear();
}

mode_t TReplacingFile::ModeForName() const {
  struct stat existing {};
  if (stat(name_.c_str(), &existing) == 0) return existing.st_mode & 07777;
  if (errno != ENOENT) ThrowLastError("cannot read the mode of ", name_);
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

void TReplacingFile::SyncFolder() const {
  const std::filesystem::path folder = std::filesystem::path(name_).parent_path();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowLastError("cannot sync the folder of ", name_);
  const int synced = fsync(fd);
  const int error = errno;
  close(fd);
  if (synced != 0) {
    throw std::system_error(error, std::generic_category(), "cannot sync the folder of " + name_);
  }
}

}  // namespace ktw52data
