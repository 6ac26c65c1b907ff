#include "reader/read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenReadable(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool CanOpenForReading(const std::string& path) {
  int fd = OpenReadable(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

// Reads until `buffer` is full or the input ends; the number of bytes read, or -1.
ssize_t ReadFully(int fd, char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  int fd = OpenReadable(path);
  if (fd < 0) return std::nullopt;
  std::string contents;
  struct stat info;
  // A regular file is read in one go into a buffer of its size; anything
  // else (or a file that grew meanwhile) in blocks.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    contents.resize(static_cast<size_t>(info.st_size));
    ssize_t n = ReadFully(fd, contents.data(), contents.size());
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    contents.resize(static_cast<size_t>(n));
  }
  char block[1 << 16];
  while (true) {
    ssize_t n = ReadFully(fd, block, sizeof block);
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    contents.append(block, static_cast<size_t>(n));
  }
  ::close(fd);
  return contents;
}
