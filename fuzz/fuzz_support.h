#pragma once

#include <string>
#include <string_view>

#include "chunks/document_chunk.h"

// Reports a broken invariant and aborts, so that the fuzzer (or the corpus
// replay) stops on this input.
[[noreturn]] void FuzzFail(std::string_view what, std::string_view detail);

// The document in listing form, as the output file would receive it.
std::string WriteListing(const DocumentChunk& document);

// The shape of the chunk tree: every chunk's depth, kind, blank-line count
// and lookup key, in listing order. Two readings of one listing agree on it.
std::string DescribeTree(const ContainerChunk& container);

// Whether every class in the tree ends with its close brace. A listing may
// end inside a class body; such a class takes whatever is spliced after its
// last child, so a tree with one does not read back into the same shape.
bool AllClassesClosed(const ContainerChunk& container);
