#include "chunks/output_buffer.h"

#include <cerrno>
#include <charconv>
#include <unistd.h>

namespace {
constexpr size_t kBlockSize = 1 << 20;
}

void OutputBuffer::Put(std::string_view bytes) {
  if (bytes.empty()) return;
  total_ += bytes.size();
  last_ = bytes.back();
  if (failed_) return;
  buffer_.append(bytes);
  if (fd_ >= 0 && buffer_.size() >= kBlockSize) Flush();
}

void OutputBuffer::EndLine() {
  if (last_ != '\n') Put("\r\n");
}

void OutputBuffer::PutRepeated(std::string_view bytes, int times) {
  for (int i = 0; i < times; ++i) Put(bytes);
}

void OutputBuffer::PutDecimal(long long value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  Put(std::string_view(digits, result.ptr - digits));
}

void OutputBuffer::PutHex(unsigned long long value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
  Put(std::string_view(digits, result.ptr - digits));
}

bool OutputBuffer::Flush() {
  if (fd_ < 0 || failed_) return !failed_;
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return !failed_;
}
