#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "listing/read_children.h"

// Reads a listing held in memory into a document. Throws ReadError on
// malformed input. `classRead` sees each top-level class as it is read.
std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents,
                                             const ClassRead& classRead = {});

// Reads the listing file at `path` into a document. Throws ReadError when the
// file cannot be opened or the listing is malformed.
std::unique_ptr<DocumentChunk> LoadDocument(const std::string& path, const ClassRead& classRead = {});
