#pragma once

#include <cstddef>
#include <string_view>

// A block of bytes: a regular file mapped read-only, or memory that is not
// zero-filled when made, so that reading a large file into it touches each
// byte once. Large blocks are mapped with huge pages where the system offers
// them: a listing of tens of megabytes then costs a few dozen page faults
// instead of thousands.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::string_view bytes);
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ~ByteBuffer();

  std::string_view view() const { return {data_, size_}; }
  size_t size() const { return size_; }

  // Room for at least `capacity` bytes, keeping the current ones.
  void Reserve(size_t capacity);
  // Maps `size` bytes of a regular file, read-only, instead of copying
  // them: the file's cached pages are used as they are. Touching a page that
  // the file no longer has (it was cut short meanwhile) raises SIGBUS.
  bool MapFile(int fd, size_t size);
  // Lets the system take back the pages that lie wholly inside `bytes`, a
  // part of a mapped file that is not needed for a while; touched again,
  // they are read from the file once more. Other buffers keep their pages.
  void ForgetPages(std::string_view bytes) const;
  // Spare room after the current bytes; `Grow` counts bytes written there.
  char* spare() { return data_ + size_; }
  size_t spareSize() const { return capacity_ - size_; }
  void Grow(size_t written) { size_ += written; }

 private:
  void Release();

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool mapped_ = false;
  bool fromFile_ = false;
};
