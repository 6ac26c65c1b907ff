#pragma once

#include <chrono>
#include <string>

// One run per output at a time: a run holds an exclusive lock (flock) on
// the file "<output>.lock" beside its output from before it reads until its
// files are in place, and removes that file while it still holds it. A run
// that finds the lock held waits for it, up to a bounded time.
class OutputLock {
 public:
  OutputLock() = default;
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;
  // Removes the lock file and lets the lock go.
  ~OutputLock();

  // Takes the lock of the output at `target`. Answers 0, EWOULDBLOCK when
  // another run held it for all of `wait`, or why the lock file could not be
  // made.
  int Take(const std::string& target, std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
};
