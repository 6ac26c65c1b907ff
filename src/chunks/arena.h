#pragma once

#include <cstddef>

// Memory for the many small objects of a run (chunks and the bytes of built
// texts) that live until the process ends. It comes in large blocks backed by
// huge pages where the system offers them, so that building the trees of
// three large listings costs a few dozen page faults rather than thousands.
// Nothing is given back to the system before the process ends, but the most
// recent allocations can be taken back and their memory used again.
//
// Taking memory back is safe only when nothing allocated after the mark is
// still in use. Three places do it, each keeping that rule its own way:
// - The reader marks where each chunk's memory begins (`ChunkSource`); a
//   filter that throws away the chunk it was just handed rewinds to that
//   mark, since nothing was allocated after that chunk.
// - A class marks its body's memory as it is read; `ClassChunk::DropBody`
//   takes it back only when the arena has not moved on since, and only once.
// - `RunMembers` reads a run's members for as long as it lives and takes
//   their memory back at its end: no chunk that must outlive them may be
//   made meanwhile.
namespace arena {

// `size` bytes aligned for any object.
void* Allocate(size_t size);

// `size` bytes for a text, with room to grow in place to `room` bytes.
char* AllocateText(size_t size, size_t room);

// Grows the most recent allocation in place by `more` bytes when it ends at
// `end` and there is room after it.
bool Extend(const char* end, size_t more);

// The place of the next allocation.
const char* Mark();

// Takes back everything allocated since `mark`, so that the memory is used
// again. Allocations made before the mark stay; in a new block taken since
// the mark, reuse starts at the block's beginning.
void Rewind(const char* mark);

}  // namespace arena
