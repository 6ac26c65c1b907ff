#include "driver/output_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "driver/run_files.h"

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links to the path they finally name (which may not exist yet).
std::string ResolveLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // Some file systems report size 0 for a link, hence PATH_MAX. The extra byte shows a link that
    // grew since lstat: it fills the buffer, and the path is returned unresolved.
    std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<size_t>(length) >= target.size()) return path;
    std::string next(target.data(), static_cast<size_t>(length));
    // A relative target counts from the link's own folder: "logs/x" pointing to "../y" becomes
    // "logs/../y".
    path = next.starts_with('/') ? next : DirectoryOf(path) + "/" + next;
  }
  return path;
}

namespace {

mode_t DefaultMode() {
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) RemoveRunFile(temporary_);
}

std::string FolderOf(const std::string& path) { return DirectoryOf(ResolveLinks(path)); }

int FolderError(const std::string& path) {
  if (path.empty()) return ENOENT;
  struct stat info;
  if (::stat(FolderOf(path).c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

bool OutputFile::Open(const std::string& path, Links links) {
  error_ = OpenTarget(path, links);
  return error_ == 0;
}

int OutputFile::OpenTarget(const std::string& path, Links links) {
  target_ = links == Links::Follow ? ResolveLinks(path) : path;
  if (target_.empty()) return ENOENT;
  struct stat info;
  bool exists = (links == Links::Follow ? ::stat(target_.c_str(), &info) : ::lstat(target_.c_str(), &info)) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists && S_ISDIR(info.st_mode)) return EISDIR;
  // A link that is not followed is replaced like a missing file.
  bool replaced = exists && S_ISREG(info.st_mode);
  if (exists && !replaced && !S_ISLNK(info.st_mode)) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) return errno;
    buffer_.emplace(fd_);
    return 0;
  }
  if (replaced && ::access(target_.c_str(), W_OK) != 0) return errno;
  fd_ = CreateRunFile(DirectoryOf(target_), temporary_);
  if (fd_ < 0) return errno;
  if (replaced) {
    // Best effort: keep the replaced file's owner, as writing it in place would.
    [[maybe_unused]] int owned = ::fchown(fd_, info.st_uid, info.st_gid);
    ::fchmod(fd_, info.st_mode & 07777);
  } else {
    ::fchmod(fd_, DefaultMode());
  }
  buffer_.emplace(fd_);
  return 0;
}

bool OutputFile::Close(const OutputBuffer* written) {
  if (!written) written = &*buffer_;
  bool flushed = buffer_->Flush() && !written->failed();
  if (!flushed) error_ = written->failed() ? written->error() : buffer_->error();
  // On the disk before its rename, so that a crash after it cannot leave
  // the target's name on an empty or partial file.
  if (flushed && !temporary_.empty() && ::fsync(fd_) != 0) {
    flushed = false;
    error_ = errno;
  }
  bool closed = ::close(fd_) == 0;
  if (flushed && !closed) error_ = errno;
  fd_ = -1;
  return flushed && closed;
}

Placement OutputFile::ToPlace(bool keep) const { return {temporary_, target_, keep}; }
