#pragma once

#include <cstddef>
#include <functional>

// Work on a large input in parts at once, one thread per part. The parts of
// one input touch different pages; on a system that makes the first touch of
// each page of a process costly, this is where most of a pass over the
// input goes, and the processors share it.

// How many parts `bytes` bytes are worth: one per processor, none smaller
// than `leastPartBytes`, and at least one.
size_t PartsFor(size_t bytes, size_t leastPartBytes);

// Calls work(0) to work(count - 1), each but the first on a thread of its
// own, and returns once all have returned. `work` must not throw. The
// threads take no signals sent to the process: those stay with the thread
// that handles them.
// Where a thread cannot be started, its part is done on the caller's thread.
// `stackBytes`, when not 0, is the stack size of each thread started: work
// that recurses deeply needs more than the default (the caller's thread must
// have as much for part 0).
void RunSideBySide(size_t count, const std::function<void(size_t)>& work, size_t stackBytes = 0);

// The stack size to give a thread that recurses deeply and wants `wanted`
// bytes: under a limit of the address space (ulimit -v), where a stack's
// reserved size counts in full though only the pages used are backed, at
// most an eighth of that limit, so that the heap keeps room; never below
// what the reader's deepest nesting needs.
size_t StackBytesWithinLimits(size_t wanted);
