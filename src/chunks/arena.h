#pragma once

#include <cstddef>

// Memory for the many small objects of a run (chunks and the bytes of built
// texts) that live until the process ends. It comes in large blocks backed by
// huge pages where the system offers them, so that building the trees of
// three large listings costs a few dozen page faults rather than thousands.
// Nothing is given back to the system before the process ends. Each thread
// allocates from blocks of its own, so that listings read side by side take
// no lock.
namespace arena {

// `size` bytes aligned for any object.
void* Allocate(size_t size);

// `size` bytes for a text, with room to grow in place to `room` bytes.
char* AllocateText(size_t size, size_t room);

// Grows the most recent allocation in place by `more` bytes when it ends at
// `end` and there is room after it.
bool Extend(const char* end, size_t more);

}  // namespace arena
