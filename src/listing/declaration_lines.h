#pragma once

// The plain lines of a class body or of the assembly block that declare
// something of their own: ".custom" (with the deeper lines that a long blob
// runs on over), ".pack", ".size", ".permissionset", ".override",
// ".param type" and ".interfaceimpl" with the attributes below them, and in
// the assembly block ".ver", ".hash" and the like. Each is a line at the
// list's column with the deeper lines that continue it; after ".param" and
// ".interfaceimpl" also the ".custom" lines at that column, which are the
// parameter's or the interface's, not the class's.

#include <string>
#include <string_view>
#include <vector>

#include "chunks/container_chunk.h"
#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"

// Where declaration lines stand: the chunks of `container` after `open` (its
// first chunk when absent) and before `close` (to its end when absent), at
// `column`.
struct DeclarationPlace {
  const ContainerChunk* container = nullptr;
  Chunk* open = nullptr;
  Chunk* close = nullptr;
  size_t column = 0;
};

// A class body: between its braces.
DeclarationPlace BodyOf(const ClassChunk& cls);
// The block of the ".assembly" declaration (not a reference), between its
// brace lines; absent (no container) when the listing has none.
DeclarationPlace AssemblyBlockOf(const DocumentChunk& document);

struct DeclarationLines {
  Chunk* first;
  Chunk* last;
  // Every line, verbatim.
  std::string text;
  // What names the declaration, so that a changed one is known for the same:
  // the directive of one that a place holds once (".pack", ".ver"), an
  // attribute's constructor, a permission set's action, the method that an
  // ".override" overrides, else the first line.
  std::string_view key;
  // A ".param" or ".interfaceimpl" declaration: attributes below it are its
  // own.
  bool ownsAttributesBelow;
};

// The declarations of a place, in list order.
std::vector<DeclarationLines> FindDeclarationLines(const DeclarationPlace& place);

// Whether two classes hold the same plain lines in their bodies, in the same
// order, blank lines aside.
bool SameBodyLines(const ClassChunk& x, const ClassChunk& y);
