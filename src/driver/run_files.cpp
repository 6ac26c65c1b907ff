#include "driver/run_files.h"

#include <climits>
#include <cstring>
#include <unistd.h>

#include <atomic>

namespace {

struct Slot {
  char path[PATH_MAX];
  volatile sig_atomic_t used;
};

// The temporary files of the log, the reject file, the diff file and the output.
Slot slots[4];

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnStop(int signal) {
  RemoveRunFiles();
  // Ends the process once the handler returns and the signal is no longer
  // blocked, so that the shell sees the status the signal gives.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void TrackRunFile(const std::string& path) {
  // A longer path cannot name a file that was created.
  if (path.size() >= PATH_MAX) return;
  for (Slot& slot : slots) {
    if (slot.used) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    // The path is complete before a handler may see the slot in use.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.used = 1;
    return;
  }
}

void RemoveRunFile(const std::string& path) {
  for (Slot& slot : slots) {
    if (!slot.used || path != slot.path) continue;
    slot.used = 0;
    ::unlink(path.c_str());
  }
}

void RemoveRunFiles() {
  for (Slot& slot : slots) {
    if (!slot.used) continue;
    ::unlink(slot.path);
    slot.used = 0;
  }
}

void KeepRunFiles() {
  for (Slot& slot : slots) slot.used = 0;
}

void RemoveRunFilesWhenStopped() {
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

StopSignalsHeld::StopSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kStopSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

StopSignalsHeld::~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
