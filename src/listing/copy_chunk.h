#pragma once

#include <memory>

#include "chunks/chunk.h"

// A copy of a chunk without links, for putting into another listing: its
// layout (prefix, blank lines) and all of its content; a class with copies of
// all of its children, each linked to the copied class. Texts share their
// bytes with the original.
std::unique_ptr<Chunk> CopyChunk(const Chunk& source);
