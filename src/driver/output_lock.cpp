#include "driver/output_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "driver/run_files.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// Whether the locked file is still the one of that name. The run that held
// it before removes the name before it lets go, so a run that was waiting
// on it holds a file that no later run would lock.
bool StillNamed(int fd, const std::string& path) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

OutputLock::~OutputLock() {
  if (fd_ < 0) return;
  RemoveLockFile();
  ::close(fd_);
}

int OutputLock::Take(const std::string& target, std::chrono::milliseconds wait) {
  std::string path = target + ".lock";
  auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (StillNamed(fd, path)) {
        fd_ = fd;
        TrackLockFile(path);
        return 0;
      }
      ::close(fd);
      continue;
    }
    int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return error;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(kPollInterval);
  }
}
