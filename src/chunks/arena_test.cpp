#include "chunks/arena.h"

#include <gtest/gtest.h>

#ifndef ILGRAFT_PLAIN_HEAP
TEST(Arena, RewindingHandsOutTheSameMemoryAgain) {
  arena::Allocate(16);
  const char* mark = arena::Mark();
  void* taken = arena::Allocate(100);
  arena::Rewind(mark);
  EXPECT_EQ(arena::Allocate(100), taken);

  // A mark in a block before the current one: the current block is used
  // again from its start, the older block's tail is left alone.
  mark = arena::Mark();
  void* large = arena::Allocate(size_t{40} << 20);
  arena::Rewind(mark);
  EXPECT_EQ(arena::Allocate(8), large);
}
#endif
