#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Collects output bytes and hands them to a file descriptor in blocks of a
// fixed size; a large piece that needs no conversion is written straight
// through. Without a descriptor it keeps everything in memory, which is what
// tests read back. A failed write is remembered; later writes are then dropped.
// The bytes put are those of a CRLF listing; with LF line ends asked for,
// each CR LF among them is written as LF.
class OutputBuffer {
 public:
  // The buffer's fixed size when writing to a descriptor: large enough that a
  // listing goes out in few writes, small enough that writing adds little to
  // the process's memory.
  static constexpr size_t kCapacity = size_t{256} << 10;

  OutputBuffer() = default;
  explicit OutputBuffer(int fd);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Put(std::string_view bytes);
  void Put(char byte) { Put(std::string_view(&byte, 1)); }
  void PutRepeated(std::string_view bytes, uint64_t times);
  void PutDecimal(long long value);
  void PutHex(unsigned long long value);
  // Ends the current line with CRLF unless nothing was put yet or the last
  // byte put was LF. A listing's last line may lack its line end; when a
  // chunk that ends so is followed by more, it must not swallow that.
  void EndLine();

  // Starts a buffer without a descriptor afresh, as if nothing was put.
  void Reset();

  // From now on, write each CR LF as LF.
  void UseLfLineEnds() { lfLineEnds_ = true; }

  // Writes out what is buffered. False when any write so far has failed.
  bool Flush();
  bool failed() const { return failed_; }
  // The system's error number of the failed write.
  int error() const { return error_; }
  // Bytes put so far, written or not.
  unsigned long long total() const { return total_; }
  // The bytes kept in memory (everything, when there is no descriptor).
  const std::string& contents() const { return buffer_; }

 private:
  void WriteOut(bool final);
  void WriteAll(std::string_view bytes);

  int fd_ = -1;
  bool lfLineEnds_ = false;
  bool failed_ = false;
  int error_ = 0;
  unsigned long long total_ = 0;
  char last_ = '\n';
  std::string buffer_;
};
