#include "chunks/byte_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <cstring>
#include <new>
#include <utility>

namespace {
constexpr size_t kMapThreshold = size_t{2} << 20;
}

ByteBuffer::ByteBuffer(std::string_view bytes) {
  Reserve(bytes.size());
  if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
  size_ = bytes.size();
}

// The member initialisers have already set null and zero, so the Release inside the assignment
// finds nothing to free.
ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept { *this = std::move(other); }

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
    fromFile_ = std::exchange(other.fromFile_, false);
  }
  return *this;
}

ByteBuffer::~ByteBuffer() { Release(); }

void ByteBuffer::Release() {
  if (mapped_) {
    ::munmap(data_, capacity_);
  } else {
    delete[] data_;
  }
  data_ = nullptr;
  size_ = capacity_ = 0;
  mapped_ = fromFile_ = false;
}

void ByteBuffer::Reserve(size_t capacity) {
  if (capacity <= capacity_) return;
  char* larger = nullptr;
  // A request of exactly 2097152 bytes is mapped; one byte less comes from the heap.
  bool mapped = capacity >= kMapThreshold;
  if (mapped) {
    void* block = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    ::madvise(block, capacity, MADV_HUGEPAGE);
    larger = static_cast<char*>(block);
  } else {
    larger = new char[capacity];
  }
  if (size_ > 0) std::memcpy(larger, data_, size_);
  // Release zeroes `size_`, so the count is kept aside until the new block is in place.
  size_t size = size_;
  Release();
  data_ = larger;
  size_ = size;
  capacity_ = capacity;
  mapped_ = mapped;
}

bool ByteBuffer::MapFile(int fd, size_t size) {
  // mmap refuses a length of zero, so an empty file answers false and the buffer keeps its old
  // block.
  void* block = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (block == MAP_FAILED) return false;
  Release();
  data_ = static_cast<char*>(block);
  size_ = capacity_ = size;
  mapped_ = fromFile_ = true;
  return true;
}

namespace {

// The whole pages inside `bytes`, as a start and a length; none if empty.
std::pair<void*, size_t> WholePages(std::string_view bytes) {
  auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  // The start rounds up and the end down, which leaves out pages shared with neighbouring bytes.
  // With 4096-byte pages, addresses 5000 to 13000 give 8192 to 12288, one page; 5000 to 8000 give
  // a start of 8192 above an end of 4096, hence length 0.
  uintptr_t start = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
  uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  return {reinterpret_cast<void*>(start), start < end ? end - start : 0};
}

}  // namespace

void ByteBuffer::ForgetPages(std::string_view bytes) const {
  if (!fromFile_) return;
  auto [start, size] = WholePages(bytes);
  if (size > 0) ::madvise(start, size, MADV_DONTNEED);
}
