#include "chunks/arena.h"

#include <sys/mman.h>

#include <new>

namespace arena {
namespace {

constexpr size_t kBlockSize = size_t{32} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

char* next = nullptr;
size_t left = 0;

// A new current block of at least `size` bytes. Pages are only backed when
// first touched, so a block that stays half empty costs little.
void NewBlock(size_t size) {
  size_t bytes = size > kBlockSize ? size : kBlockSize;
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  ::madvise(block, bytes, MADV_HUGEPAGE);
  next = static_cast<char*>(block);
  left = bytes;
}

}  // namespace

void* Allocate(size_t size) {
  size_t padding = (kAlignment - reinterpret_cast<size_t>(next) % kAlignment) % kAlignment;
  if (padding + size > left) {
    NewBlock(size);
    padding = 0;
  }
  char* bytes = next + padding;
  next = bytes + size;
  left -= padding + size;
  return bytes;
}

char* AllocateText(size_t size, size_t room) {
  if (room > left) NewBlock(room);
  char* bytes = next;
  next += size;
  left -= size;
  return bytes;
}

bool Extend(const char* end, size_t more) {
  if (end != next || more > left) return false;
  next += more;
  left -= more;
  return true;
}

}  // namespace arena
