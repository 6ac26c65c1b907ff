#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"

// Reads a listing held in memory into a document, its bytes exactly as they
// are. Throws ReadError on malformed input.
std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents);
