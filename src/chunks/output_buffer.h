#pragma once

#include <string>
#include <string_view>

// Collects output bytes and hands them to a file descriptor in large blocks.
// Without a descriptor it keeps everything in memory, which is what tests
// read back. A failed write is remembered; later writes are then dropped.
// The bytes put are those of a CRLF listing; with LF line ends asked for,
// each CR LF among them is written as LF.
class OutputBuffer {
 public:
  OutputBuffer() = default;
  explicit OutputBuffer(int fd) : fd_(fd) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Put(std::string_view bytes);
  void Put(char byte) { Put(std::string_view(&byte, 1)); }
  void PutRepeated(std::string_view bytes, int times);
  void PutDecimal(long long value);
  void PutHex(unsigned long long value);
  // Ends the current line with CRLF unless nothing was put yet or the last
  // byte put was LF. A listing's last line may lack its line end; when a
  // chunk that ends so is followed by more, it must not swallow that.
  void EndLine();

  // From now on, write each CR LF as LF.
  void UseLfLineEnds() { lfLineEnds_ = true; }

  // Writes out what is buffered. False when any write so far has failed.
  bool Flush();
  bool failed() const { return failed_; }
  // Bytes put so far, written or not.
  unsigned long long total() const { return total_; }
  // The bytes kept in memory (everything, when there is no descriptor).
  const std::string& contents() const { return buffer_; }

 private:
  void WriteOut(bool final);

  int fd_ = -1;
  bool lfLineEnds_ = false;
  bool failed_ = false;
  unsigned long long total_ = 0;
  char last_ = '\n';
  std::string buffer_;
};
