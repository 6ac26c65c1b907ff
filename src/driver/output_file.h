#pragma once

#include <optional>
#include <string>

#include "chunks/output_buffer.h"

// The output listing, written so that a failed run never leaves a partial
// file and never damages the file it was to replace: the bytes go to a new
// temporary file beside the target, which is renamed onto it only after
// everything was written and closed. Devices and pipes are written directly.
// A symbolic link is followed; the link stays and its target is replaced.
// The temporary file is one of the run's files (run_files.h), which a stopped
// or failed run removes.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes the temporary file when the output was not committed.
  ~OutputFile();

  // False when the path cannot be written: a directory, a file that may not
  // be written, or a directory where no temporary file can be made.
  bool Open(const std::string& path);
  OutputBuffer& buffer() { return *buffer_; }
  // Writes out the rest, closes and puts the file in place; from then on
  // the run's files stay (see run_files.h). False on any error.
  bool Commit();

 private:
  int fd_ = -1;
  std::string target_;
  std::string temporary_;  // empty when writing directly
  std::optional<OutputBuffer> buffer_;
};
