#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "listing/parse_document.h"

// Reads the contents of a listing file as a user hands it over: a compiled
// assembly and UTF-16 text are refused (ReadError), and a listing whose lines end mostly in LF
// alone is read as its conversion to CR LF line ends.
std::unique_ptr<DocumentChunk> ParseListingFile(std::string path, ByteBuffer contents);

// Whether the file at `path` holds a compiled assembly rather than a listing.
bool HoldsCompiledAssembly(const std::string& path);

// Reads the listing file at `path` into a document. Throws ReadError when the
// file cannot be opened, is no listing or the listing is malformed.
std::unique_ptr<DocumentChunk> LoadDocument(const std::string& path);
