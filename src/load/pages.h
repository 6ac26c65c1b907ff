#pragma once

#include <unordered_set>

#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"

// Lets the pages of a listing go, except those of classes whose body still
// views them. Everything else at the top level gets copies of its texts
// first. The unchanged runs of `compact` classes keep viewing the listing,
// but only a reject record or a splice next to one reads them again: a
// mapped listing's pages then come back from its file. Those of a listing
// that was converted would not, so there compact classes with runs keep
// their pages, and the others are discarded.
void ForgetUnusedPages(DocumentChunk& document, const std::unordered_set<const ClassChunk*>& compact);
