#pragma once

#include <optional>
#include <string>

#include "chunks/output_buffer.h"
#include "driver/place_together.h"

// The folder part of a path: "." when it has none.
std::string DirectoryOf(const std::string& path);
// The path that symbolic links at `path` finally lead to (which may not
// exist yet); `path` itself when it is no link.
std::string ResolveLinks(std::string path);
// The folder in which a file at `path` is made, symbolic links followed.
std::string FolderOf(const std::string& path);
// Why no file can be made at `path` because of its folder (missing, or no
// folder), or because the path is empty; 0 when nothing is known against it.
int FolderError(const std::string& path);

// The output listing or a report, written so that a failed run never leaves
// a partial file and never damages the file it was to replace: the bytes go
// to a new temporary file beside the target, which is put onto it only after
// the run's files were all written, flushed and closed (place_together.h).
// Devices and pipes are written directly. The output follows a symbolic
// link: the link stays and its target is replaced. A report does not: its
// link is replaced by the report, and what it pointed at stays as it was.
// The temporary file is one of the run's files (run_files.h), which a
// stopped or failed run removes.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes the temporary file when the output was not committed.
  ~OutputFile();

  enum class Links { Follow, Replace };
  // False when the path cannot be written: a directory, a file that may not
  // be written, or a directory where no temporary file can be made; error()
  // then says why.
  bool Open(const std::string& path, Links links);
  int fd() const { return fd_; }
  OutputBuffer& buffer() { return *buffer_; }
  // Writes out the rest of buffer() and closes the file. False on any error,
  // also one of `written`, a buffer of the caller's that wrote to fd() and
  // was flushed before.
  bool Close(const OutputBuffer* written = nullptr);
  // The system's error number of the failed Open or Close.
  int error() const { return error_; }
  // What is to become of the file when the run succeeds; `keep` false for a
  // report that stayed empty.
  Placement ToPlace(bool keep) const;

 private:
  int OpenTarget(const std::string& path, Links links);

  int fd_ = -1;
  int error_ = 0;
  std::string target_;
  std::string temporary_;  // empty when writing directly
  std::optional<OutputBuffer> buffer_;
};
