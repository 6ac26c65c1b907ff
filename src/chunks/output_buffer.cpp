#include "chunks/output_buffer.h"

#include "chunks/line_end_conversion.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
  if (fd_ >= 0) buffer_.reserve(kCapacity);
}

void OutputBuffer::Put(std::string_view bytes) {
  if (bytes.empty()) return;
  total_ += bytes.size();
  last_ = bytes.back();
  if (failed_) return;
  if (fd_ < 0) {
    buffer_.append(bytes);
    return;
  }
  // A piece of a buffer's size or more goes straight to the descriptor, when
  // it needs no conversion, rather than being copied through the buffer.
  if (!lfLineEnds_ && bytes.size() >= kCapacity) {
    WriteOut(false);
    WriteAll(bytes);
    return;
  }
  // Otherwise fill the buffer, write it out when full and go on. It never
  // grows past its capacity: after a write out at most a held CR is left.
  while (!bytes.empty() && !failed_) {
    size_t take = std::min(kCapacity - buffer_.size(), bytes.size());
    buffer_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (buffer_.size() == kCapacity) WriteOut(false);
  }
}

void OutputBuffer::Reset() {
  buffer_.clear();
  total_ = 0;
  last_ = '\n';
  failed_ = false;
}

void OutputBuffer::EndLine() {
  if (last_ != '\n') Put("\r\n");
}

void OutputBuffer::PutRepeated(std::string_view bytes, uint64_t times) {
  for (uint64_t i = 0; i < times; ++i) Put(bytes);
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
  WriteOut(true);
  return !failed_;
}

void OutputBuffer::WriteOut(bool final) {
  if (fd_ < 0 || failed_) return;
  // With LF line ends, a CR that ends the block stays buffered until the next
  // byte shows whether it begins a CR LF.
  size_t held = 0;
  if (lfLineEnds_) {
    DropCrBeforeLf(buffer_);
    held = !final && !buffer_.empty() && buffer_.back() == '\r';
  }
  size_t size = buffer_.size() - held;
  WriteAll(std::string_view(buffer_.data(), size));
  buffer_.erase(0, size);
}

void OutputBuffer::WriteAll(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size() && !failed_) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      error_ = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
}
