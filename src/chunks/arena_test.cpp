#include "chunks/arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

// Threads that allocate at once get memory of their own: what each wrote is
// still there when all are done, across several blocks.
TEST(Arena, ThreadsAllocatingAtOnceNeverShareMemory) {
  constexpr int kThreads = 3;
  constexpr size_t kAllocations = 40000;
  constexpr size_t kSize = 1000;  // 40 MB a thread: more than one block
  std::vector<std::vector<char*>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&taken, t] {
      for (size_t i = 0; i < kAllocations; ++i) {
        auto* bytes = static_cast<char*>(arena::Allocate(kSize));
        std::memset(bytes, 'a' + t, kSize);
        taken[t].push_back(bytes);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (char* bytes : taken[t]) {
      ASSERT_EQ(bytes[0], 'a' + t);
      ASSERT_EQ(bytes[kSize - 1], 'a' + t);
    }
  }
}

// A text grows in place only on the thread whose arena it came from.
TEST(Arena, AnotherThreadDoesNotGrowATextInPlace) {
  char* text = arena::AllocateText(4, 8);
  bool grown = true;
  std::thread other([&] { grown = arena::Extend(text + 4, 2); });
  other.join();
  EXPECT_FALSE(grown);
  EXPECT_TRUE(arena::Extend(text + 4, 2));
}
