/*
 * Adapts the shared accessor block code to events by handing it the kind, the keyword, the closing
 * comment and the messages for truncated input.
 */
#include "listing/event_chunk.h"

namespace {
constexpr AccessorBlockTraits kEventTraits = {
    ChunkKind::Event,
    EventChunk::kKeyword,
    "// end of event ",
    "FATAL ERROR: Unexpected end of file reading event data!\n",
    "FATAL ERROR: Unexpected end of file encountered: couldn't read event sig!\n",
    "FATAL ERROR: Unexpected end of file encountered: couldn't find the end of event:\n",
};
}  // namespace

EventChunk::EventChunk() : AccessorBlockChunk(kEventTraits) {}
