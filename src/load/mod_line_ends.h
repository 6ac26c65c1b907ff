#pragma once

#include <memory>

#include "chunks/document_chunk.h"

// A mod whose lines end mostly in CR LF but some in LF alone, made from an
// original none of whose lines (as read) end in LF alone: those lines are the
// modder's editor's. The mod is read again as its conversion to CR LF, so
// that those lines compare as the original's do, and the output, which takes
// the release's kind of line end, keeps one kind and reads back as it was
// written. Any other mod stays as it was read.
void ReadModInLineEndsOfTheOriginal(const DocumentChunk& original, std::unique_ptr<DocumentChunk>& mod);
