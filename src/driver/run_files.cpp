#include "driver/run_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string_view>

namespace {

struct Slot {
  char path[PATH_MAX];
  volatile sig_atomic_t used;
};

// The temporary files of the log, the reject file, the diff file and the
// output.
Slot slots[4];
Slot lockSlot;

volatile sig_atomic_t finishing = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

constexpr std::string_view kRunFilePrefix = ".ilgraft-";
constexpr std::string_view kRunFileSuffix = ".tmp";

void OnStop(int signal) {
  if (finishing) return;
  RemoveRunFiles();
  // Ends the process once the handler returns and the signal is no longer
  // blocked, so that the shell sees the status the signal gives.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The process that made a run file of this name; 0 when the name is not one.
pid_t RunFileOwner(std::string_view name) {
  if (!name.starts_with(kRunFilePrefix) || !name.ends_with(kRunFileSuffix)) return 0;
  name.remove_prefix(kRunFilePrefix.size());
  name.remove_suffix(kRunFileSuffix.size());
  size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
  for (char c : name.substr(dash + 1)) {
    if (c < '0' || c > '9') return 0;
  }
  pid_t pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  if (error != std::errc() || end != name.data() + dash || pid <= 0) return 0;
  return pid;
}

void Remove(Slot& slot) {
  if (!slot.used) return;
  ::unlink(slot.path);
  slot.used = 0;
}

void Fill(Slot& slot, const std::string& path) {
  // A longer path cannot name a file that was created.
  if (path.size() >= PATH_MAX) return;
  std::memcpy(slot.path, path.c_str(), path.size() + 1);
  // The path is complete before a handler may see the slot in use.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  slot.used = 1;
}

}  // namespace

int CreateRunFile(const std::string& folder, std::string& path) {
  static unsigned serial = 0;
  std::string stem = folder + "/" + std::string(kRunFilePrefix) + std::to_string(::getpid()) + "-";
  // A name may be taken by a file that an earlier process of this number left.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem + std::to_string(serial++) + std::string(kRunFileSuffix);
    StopSignalsHeld held;
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    TrackRunFile(name);
    path = name;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

void TrackRunFile(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.used) continue;
    Fill(slot, path);
    return;
  }
}

void TrackLockFile(const std::string& path) { Fill(lockSlot, path); }

void RemoveLockFile() { Remove(lockSlot); }

void RemoveRunFile(const std::string& path) {
  for (Slot& slot : slots) {
    if (!slot.used || path != slot.path) continue;
    slot.used = 0;
    ::unlink(path.c_str());
  }
}

void RemoveRunFiles() {
  for (Slot& slot : slots) Remove(slot);
  Remove(lockSlot);
}

void KeepRunFiles() {
  for (Slot& slot : slots) slot.used = 0;
}

void RemoveStaleRunFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  pid_t self = ::getpid();
  while (dirent* entry = ::readdir(dir)) {
    pid_t owner = RunFileOwner(entry->d_name);
    if (owner == 0 || owner == self) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

void RemoveRunFilesWhenStopped() {
  finishing = 0;
  for (int signal : kStopSignals) {
    struct sigaction action = {};
    ::sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_IGN) continue;
    action.sa_handler = OnStop;
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    for (int other : kStopSignals) sigaddset(&action.sa_mask, other);
    ::sigaction(signal, &action, nullptr);
  }
  ::signal(SIGXFSZ, SIG_IGN);
}

void FinishRunDespiteStops() { finishing = 1; }

StopSignalsHeld::StopSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kStopSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

StopSignalsHeld::~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
