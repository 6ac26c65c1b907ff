#include "chunks/arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace arena {
namespace {

constexpr size_t kBlockSize = size_t{32} << 20;
// The arena's first bytes are left to ordinary pages: a small run may need
// no more than these, and a huge page would cost it the whole 2 MB at its
// first touch. Larger runs have huge pages for all the rest.
constexpr size_t kPlainBytes = size_t{2} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

// A block outlives the thread that filled it, as everything in it does.
thread_local char* next = nullptr;
thread_local size_t left = 0;

// A new current block of at least `size` bytes. Pages are only backed when
// first touched, so a block that stays half empty costs little.
void NewBlock(size_t size) {
  size_t bytes = size > kBlockSize ? size : kBlockSize;
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  thread_local bool first = true;
  size_t plain = first ? std::min(bytes, kPlainBytes) : 0;
  first = false;
  if (plain < bytes) ::madvise(static_cast<char*>(block) + plain, bytes - plain, MADV_HUGEPAGE);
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

#ifndef ILGRAFT_PLAIN_HEAP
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
#else
// Sanitizer builds give every text a heap block of its own, so that reading
// past a text's room is caught; the blocks stay reachable until the end.
namespace {
std::mutex textBlocksLock;
std::vector<std::unique_ptr<char[]>>& TextBlocks() {
  static std::vector<std::unique_ptr<char[]>> blocks;
  return blocks;
}
thread_local char* lastEnd = nullptr;
thread_local size_t lastLeft = 0;
}  // namespace

char* AllocateText(size_t size, size_t room) {
  char* bytes = new char[room > 0 ? room : 1];
  {
    std::lock_guard<std::mutex> hold(textBlocksLock);
    TextBlocks().emplace_back(bytes);
  }
  lastEnd = bytes + size;
  lastLeft = room - size;
  return bytes;
}

bool Extend(const char* end, size_t more) {
  if (end != lastEnd || more > lastLeft) return false;
  lastEnd += more;
  lastLeft -= more;
  return true;
}
#endif

}  // namespace arena
