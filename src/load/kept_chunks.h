#pragma once

#include <memory>

#include "listing/child_filter.h"
#include "listing/class_chunk.h"

// What the reading keeps of the chunks that a filter is handed, where it
// keeps something else than the chunk as read. Each works on the chunk the
// reader just made, whose memory is the last the arena gave.

// Destroys the chunk and takes its memory back.
void Discard(std::unique_ptr<Chunk> chunk, const ChunkSource& source);

// The chunk again, read from a copy of its bytes, so that it holds no views of
// the listing. A class keeps its list (whose chunks came here one by one)
// and copies its header. A chunk made for an empty line views no listing.
std::unique_ptr<Chunk> KeepOwned(ContainerChunk& container, std::unique_ptr<Chunk> chunk, const ChunkSource& source);

// A member that the mod left alone joins the unchanged run right above it,
// or begins one: the chunk to link, or null.
std::unique_ptr<Chunk> JoinRun(ContainerChunk& container, std::unique_ptr<Chunk> member, const ChunkSource& source);

// Makes the class's header texts and prefix copies of their own, so that the
// listing's pages they lie on can go.
void OwnHeaderTexts(ClassChunk& type);
