#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "listing/read_children.h"

// Reads a listing held in memory into a document, its bytes exactly as they
// are. Throws ReadError on malformed input. `classRead` sees each top-level
// class as it is read, `filter` the whole reading.
std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents,
                                             const ClassRead& classRead = {}, ChildFilter* filter = nullptr);
