#include "listing/read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenReadable(const std::string& path, int flags = 0) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return -1;
  struct stat info;
  bool statted = ::fstat(fd, &info) == 0;
  if (!statted || S_ISDIR(info.st_mode)) {
    int error = statted ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

bool CanOpenForReading(const std::string& path) {
  // Without blocking, so that checking a named pipe does not wait for a writer.
  int fd = OpenReadable(path, O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool RegularFileBeginsWith(const std::string& path, std::string_view prefix) {
  int fd = OpenReadable(path, O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  std::string first(prefix.size(), '\0');
  bool begins = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                ::read(fd, first.data(), first.size()) == static_cast<ssize_t>(first.size()) && first == prefix;
  ::close(fd);
  return begins;
}

std::optional<ByteBuffer> ReadWholeFile(const std::string& path) {
  int fd = OpenReadable(path);
  if (fd < 0) return std::nullopt;
  ByteBuffer contents;
  struct stat info;
  // A regular file is mapped. Otherwise, or where mapping fails, the bytes
  // are read; a known size (plus one byte, to see the end without growing)
  // usually takes them in a single read.
  size_t expected = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
  if (expected > 0 && contents.MapFile(fd, expected)) {
    ::close(fd);
    return contents;
  }
  contents.Reserve(expected + 1);
  while (true) {
    if (contents.spareSize() == 0) contents.Reserve(2 * contents.size());
    ssize_t n = ::read(fd, contents.spare(), contents.spareSize());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    contents.Grow(static_cast<size_t>(n));
  }
  ::close(fd);
  return contents;
}
