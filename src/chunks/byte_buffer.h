#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// A block of bytes on the heap that is not zero-filled when made, so that
// reading a large file into it touches each byte once.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::string_view bytes);

  std::string_view view() const { return {data_.get(), size_}; }
  size_t size() const { return size_; }

  // Room for at least `capacity` bytes, keeping the current ones.
  void Reserve(size_t capacity);
  // Spare room after the current bytes; `Grow` counts bytes written there.
  char* spare() { return data_.get() + size_; }
  size_t spareSize() const { return capacity_ - size_; }
  void Grow(size_t written) { size_ += written; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};
